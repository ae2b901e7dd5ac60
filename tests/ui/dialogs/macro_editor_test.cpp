#include "ui/dialogs/macro_editor.hpp"

#include "app/lang_text.hpp"
#include "macro_page_fixture.hpp"
#include "model/key_assignment.hpp"
#include "model/pick_list.hpp"

namespace ui {
namespace {

namespace c = composite;
using model::KeyAssignment;

// kRowA and kRowB equal the fixture's key codes kA and kB, so a record row can be checked against
// KeyboardEntry of the same key.
constexpr int kRowA = 0x1E;
constexpr int kRowB = 0x30;
// G9 in the first bank: the G keys' rows start at 256, so the ninth is 256 + 8.
constexpr int kRowG9 = 264;

// The seven controls that act on the actions of the macro being edited.
constexpr int kActionControls[] = {c::kRecord, c::kDeleteAction, c::kClearActions, c::kMoveToTop,
                                   c::kMoveUp, c::kMoveDown,     c::kMoveToBottom};

using MacroEditorTest = MacroPageTest;

// The existing macro has id 7 on purpose: ids, list positions and keyboard positions then all
// differ, and mixing them up fails the test.
TEST_F(MacroEditorTest, MacrosAreAddedRenamedAndDeletedAndReachTheKeyboardAtApply) {
  h_.AddMacro(7, u"Old", {{100, kA, 0}, {60, kA, 1}});
  h_.OpenMacroEditor(0, [&] {
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Old"}));
    h_.Click(c::kAddMacro);
    h_.Click(c::kAddMacro);
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Old", "Macro 1", "Macro 2"}));
    EXPECT_EQ(MacroList().currentIndex(), 2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(LoopBox().text(), "1");
    // TypeName selects the old text first, so the typed name replaces "Macro 2" instead of being
    // added to it.
    TypeName("Sprint");
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Old", "Macro 1", "Sprint"}));
    PickMacro(1);
    h_.Click(c::kDeleteMacro);  // new: nobody to ask
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Old", "Sprint"}));
    EXPECT_EQ(MacroList().currentIndex(), 0);  // the one before it
    EXPECT_EQ(Rows(), (std::vector<Row>{{kA, 0, 100}, {kA, 1, 60}}));
    h_.Click(c::kOk);
  });
  EXPECT_TRUE(h_.Prompts().AskedSoFar().empty());
  // ModelMacro reads with at(), which throws past the end, so the count has to be asserted before
  // any position is read.
  ASSERT_EQ(ModelMacroCount(), 2u);
  EXPECT_EQ(ModelMacro(0).id, 7);
  EXPECT_EQ(ModelMacro(1).Name(), u"Sprint");
  EXPECT_EQ(ModelMacro(1).id, 2);  // the lowest id free when it was added
  // G9 takes the current macro, the one with id 7, at its position on the keyboard.
  EXPECT_EQ(h_.Record(kRowG9), (KeyAssignment{4, 1, 7}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  const std::vector<model::MacroRecord> stored = h_.KeyboardMacros();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Name(), u"Old");
  EXPECT_EQ(RowsOf(stored[0]), (std::vector<Row>{{kA, 0, 100}, {kA, 1, 60}}));
  EXPECT_EQ(stored[1].Name(), u"Sprint");
  EXPECT_EQ(stored[1].actionCount, 0);
  // The last byte is 0, not 7: "Old" is the first macro stored, and the entry refers to it by that
  // position.
  EXPECT_EQ(h_.KeyboardEntry(model::GKeySlotCode(9)), (std::array<uint8_t, 3>{5, 1, 0}));
}

TEST_F(MacroEditorTest, DeletingTheOnlyMacroLeavesNothingToActOn) {
  h_.AddMacro(1, u"Only", {{10, kA, 0}});
  h_.OpenMacroEditor(0, [&] {
    for (int id : kActionControls) EXPECT_TRUE(Enabled(id)) << id;
    h_.Click(c::kDeleteMacro);
    EXPECT_TRUE(MacroNames().empty());
    EXPECT_EQ(Actions().RowCount(), 0);
    for (int id : kActionControls) EXPECT_FALSE(Enabled(id)) << id;
    h_.Click(c::kOk);
  });
  EXPECT_EQ(ModelMacroCount(), 0u);
  // With no macro left to take, G9's record no longer has the 4 in front that marks a macro in the
  // other tests.
  EXPECT_EQ(h_.Record(kRowG9), (KeyAssignment{0, 0x309, 0}));
}

// Typing is enough to create a macro here; the add button is not clicked. The new one starts with
// id 1, one loop and no actions.
TEST_F(MacroEditorTest, TypingANameIntoAnEmptyListMakesMacroOne) {
  h_.OpenMacroEditor(0, [&] {
    TypeName("Jump");
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Jump"}));
    EXPECT_TRUE(Enabled(c::kRecord));
    h_.Click(c::kOk);
  });
  ASSERT_EQ(ModelMacroCount(), 1u);
  const model::MacroRecord made = ModelMacro(0);
  EXPECT_EQ(made.Name(), u"Jump");
  EXPECT_EQ(made.id, 1);
  EXPECT_EQ(made.loopCount, 1);
  EXPECT_EQ(made.actionCount, 0);
}

// Keys given a macro that the dialog deletes lose it at Apply, in every profile, even when a new
// macro has taken over the freed id meanwhile; Cancel and No keep everything.
TEST_F(MacroEditorTest, KeysLoseADeletedMacroAtApplyAndOnlyThen) {
  h_.AddMacro(1, u"Shared", {{10, kA, 0}});
  h_.AddMacro(5, u"Other", {});
  h_.SetRecord(kRowA, {4, 1, 1}, 0);
  h_.SetRecord(kRowB, {4, 1, 1}, 2);
  const auto deleteShared = [&](platform::PromptAnswer answer) {
    h_.Prompts().AnswerNext(answer);
    PickMacro(0);
    h_.Click(c::kDeleteMacro);
  };

  h_.OpenMacroEditor(0, [&] {
    deleteShared(platform::PromptAnswer::No);
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Shared", "Other"}));
    deleteShared(platform::PromptAnswer::Yes);
    EXPECT_EQ(MacroNames(), (std::vector<std::string>{"Other"}));
    h_.Click(c::kCancel);
  });
  ASSERT_EQ(h_.Prompts().AskedSoFar().size(), 2u);
  EXPECT_EQ(h_.Prompts().AskedSoFar()[0].buttons, platform::PromptButtons::YesNoDefaultNo);
  EXPECT_EQ(h_.Prompts().AskedSoFar()[0].text, app::LangText("MACRO_DELETE_CONFIRM_OF_KEYS", 0));
  EXPECT_EQ(ModelMacroCount(), 2u);
  EXPECT_EQ(h_.Record(kRowA, 0), (KeyAssignment{4, 1, 1}));
  EXPECT_EQ(h_.LedgerEntries(), 0u);

  h_.OpenMacroEditor(0, [&] {
    deleteShared(platform::PromptAnswer::Yes);
    h_.Click(c::kAddMacro);  // takes id 1 again
    h_.Click(c::kApply);
  });
  ASSERT_EQ(ModelMacroCount(), 2u);
  EXPECT_EQ(ModelMacro(1).id, 1);
  EXPECT_EQ(h_.Record(kRowA, 0), (KeyAssignment{0, 1, 1}));
  EXPECT_EQ(h_.Record(kRowB, 2), (KeyAssignment{0, 1, 1}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  EXPECT_EQ(h_.KeyboardEntry(kA), (std::array<uint8_t, 3>{2, 2, 0x04}));
}

TEST_F(MacroEditorTest, CellsAreEditedInPlace) {
  h_.AddMacro(1, u"Cells", {{100, kA, 0}, {50, kA, 1}, {20, kB, 0}});
  h_.OpenMacroEditor(0, [&] {
    // Three delay cases: 40005 is cut to 40000 with a message, 1234 becomes 1230, and an emptied
    // box keeps the old 20. A failed ASSERT inside EditDelay ends only that helper, so the later
    // edits still run.
    EditDelay(0, "40005");
    EXPECT_EQ(h_.Prompts().MessagesSoFar(),
              (std::vector<std::string>{"A delay can be at most 40000 ms."}));
    EditDelay(1, "1234");
    EditDelay(2, "");
    PickInCell(2, kKeyColumn, model::KeyCodeToPick(kS));
    PickInCell(2, kDirectionColumn, model::kActionRelease);
    EXPECT_EQ(Rows(), (std::vector<Row>{{kA, 0, 40000}, {kA, 1, 1230}, {kS, 1, 20}}));
    EXPECT_TRUE(Dialog().Modified());
    h_.Click(c::kOk);
  });
  // The delays are multiples of ten by now, so the model and the keyboard must hold exactly the
  // same rows.
  EXPECT_EQ(RowsOf(ModelMacro(0)), (std::vector<Row>{{kA, 0, 40000}, {kA, 1, 1230}, {kS, 1, 20}}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  EXPECT_EQ(RowsOf(h_.KeyboardMacros().at(0)),
            (std::vector<Row>{{kA, 0, 40000}, {kA, 1, 1230}, {kS, 1, 20}}));
}

TEST_F(MacroEditorTest, ActionsMoveWithTheirDelaysAndAreDeletedOrCleared) {
  h_.AddMacro(1, u"Order", {{10, kA, 0}, {20, kB, 0}, {30, kS, 0}, {40, kA, 1}});
  h_.OpenMacroEditor(0, [&] {
    // Each move starts from the order the one before it left, so the cases cannot be reordered or
    // run alone. From delays 10, 20, 30, 40, moving row 3 to the top gives 40, 10, 20, 30, and
    // moving row 0 down then gives 10, 40, 20, 30.
    const struct {
      int row;
      int button;
      std::vector<model::KeyCode> keys;
      std::vector<uint32_t> delays;
    } moves[] = {
        {3, c::kMoveToTop, {kA, kA, kB, kS}, {40, 10, 20, 30}},
        {0, c::kMoveDown, {kA, kA, kB, kS}, {10, 40, 20, 30}},
        {1, c::kMoveToBottom, {kA, kB, kS, kA}, {10, 20, 30, 40}},
        {2, c::kMoveUp, {kA, kS, kB, kA}, {10, 30, 20, 40}},
    };
    for (const auto& m : moves) {
      SCOPED_TRACE(m.button);
      SelectRow(m.row);
      h_.Click(m.button);
      std::vector<model::KeyCode> keys;
      std::vector<uint32_t> delays;
      for (const Row& r : Rows()) {
        keys.push_back(r.key);
        delays.push_back(r.delay);
      }
      EXPECT_EQ(keys, m.keys);
      // The keys alone would miss a swap of the two kA rows, as in the second move; their delays,
      // 10 and 40, tell them apart.
      EXPECT_EQ(delays, m.delays);
    }
    SelectRow(1);
    h_.Click(c::kDeleteAction);
    EXPECT_EQ(Rows().size(), 3u);
    h_.Prompts().AnswerNext(platform::PromptAnswer::No);
    h_.Click(c::kClearActions);
    EXPECT_EQ(Rows().size(), 3u);
    // Apply commits the three rows left after row 1, the kS action, was deleted. The clearing that
    // follows is dropped by Cancel, so the model must still hold 10, 20 and 40.
    h_.Click(c::kApply);
    h_.Click(c::kClearActions);
    EXPECT_TRUE(Rows().empty());
    h_.Click(c::kCancel);
  });
  EXPECT_EQ(RowsOf(ModelMacro(0)), (std::vector<Row>{{kA, 0, 10}, {kB, 0, 20}, {kA, 1, 40}}));
}

TEST_F(MacroEditorTest, TheLoopCountStaysWithinOneTo255) {
  h_.AddMacro(1, u"Loops", {});
  h_.OpenMacroEditor(0, [&] {
    // "12" comes before "x" so that the final 1 cannot be a value left over from the case before.
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"0", "1"}, {"300", "255"}, {"12", "12"}, {"x", "1"}};
    for (const auto& k : cases) {
      TypeLoopCount(k.typed);
      EXPECT_EQ(LoopBox().text().toStdString(), k.shown) << k.typed;
    }
    TypeLoopCount("255");
    h_.Click(c::kOk);
  });
  EXPECT_EQ(ModelMacro(0).loopCount, 255);
  // The second field of a macro record carries the loop count, here the upper limit of 255, and
  // the third the macro's id.
  EXPECT_EQ(h_.Record(kRowG9), (KeyAssignment{4, 255, 1}));
}

TEST_F(MacroEditorTest, AHundredMacrosAreAsManyAsTheListTakes) {
  // Fills the list exactly to its limit, so the single add in the dialog is the first one refused.
  for (uint16_t id = 1; id <= 100; ++id) h_.AddMacro(id, u"M", {});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kAddMacro);
    EXPECT_EQ(MacroList().count(), 100);
  });
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            (std::vector<std::string>{"You can have at most 100 macros."}));
}

}  // namespace
}  // namespace ui
