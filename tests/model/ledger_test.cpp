/*
 * Checks the list of edits kept beside a working model: undo, redo, replay onto a fresh
 * configuration, descriptions, and writing to an in-process keyboard. The first tests need only a
 * Models object, reached through small helpers that take the model lock for one call each; the
 * tests let go of their own lock before calling them. The fixture tests add a keyboard whose
 * request log shows what was sent and whose queued faults make chosen reports fail. An apply sends
 * the macro image first and then one exchange per profile with entries, and an entry leaves the
 * list once the keyboard has taken it. The last tests follow the journal file that outlives a
 * failed write.
 */
#include "model/ledger.hpp"

#include <gtest/gtest.h>

#include <future>
#include <random>
#include <set>
#include <thread>

#include "device/command_numbers.hpp"
#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/apply.hpp"
#include "model/apply_journal.hpp"
#include "model/keyboard_backup.hpp"
#include "model/ledger_description.hpp"
#include "model/models.hpp"
#include "model_home.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
namespace command = device::command;

constexpr int kRowA = 0x1E;
constexpr int kRowB = 0x30;
constexpr uint16_t kLeftButton = 0x171;
constexpr uint16_t kRightButton = 0x172;
// A key matrix goes out as seven write commands. With begin and end that makes an exchange of
// nine, and the fault counts further down are built from this number.
constexpr int kMatrixWrites = 7;

// Fills the record with identical press actions, since the tests look at the id, the name and the
// count. The count is not checked against the size of the actions array, so callers must keep it
// small; the largest used here is 12.
MacroRecord Macro(uint16_t id, std::u16string_view name, int actions) {
  MacroRecord m{};
  m.id = id;
  m.SetName(name);
  m.actionCount = static_cast<uint16_t>(actions);
  for (int i = 0; i < actions; ++i) m.actions[i] = {10, 0x01E, kActionPress};
  return m;
}

// What an edit can change, for comparing a model with another.
struct Configuration {
  std::array<KeyMatrix, kTableCount> tables;
  std::vector<MacroRecord> macros;
  std::vector<std::optional<std::u16string>> texts;

  friend bool operator==(const Configuration&, const Configuration&) = default;
};

// Copies everything while holding the lock, so the result stays valid and can be compared after
// the lock is released and the model has moved on.
Configuration ConfigurationOf(Models& models) {
  const auto lock = models.LockModel();
  const Model& m = models.Working();
  Configuration c{m.image.tables, m.macros, {}};
  for (int slot = 0; slot < kTextSlotCount; ++slot) c.texts.push_back(m.texts.Text(slot));
  return c;
}

KeyAssignment Record(Models& models, int table, int record) {
  const auto lock = models.LockModel();
  return models.Working().image.tables[table][record];
}

// Counts the entries in effect. An undone edit is not among them: one edit followed by one undo
// gives 0, though a redo is still waiting.
std::size_t Entries(Models& models) {
  const auto lock = models.LockModel();
  return models.Changes().Entries().size();
}

// False means there was nothing left to undo, which is what ends the loops that undo down to the
// start.
bool Undo(Models& models) {
  const auto lock = models.LockModel();
  return models.Changes().Undo(models.Working());
}

bool Redo(Models& models) {
  const auto lock = models.LockModel();
  return models.Changes().Redo(models.Working());
}

// Each case runs its steps on a new model and then checks both keys, the entry count and whether a
// redo is left. In "a reset undone", A becomes 0x171 and B 0x172, the reset puts both back to 0 as
// a third entry, and one undo restores both values and leaves two entries.
TEST(LedgerTest, EditsUndoAndRedoWalkTheListAndANewEditDropsTheRedos) {
  enum Step { EditLeft, EditRight, EditB, UndoOne, RedoOne, ResetProfile };
  const struct {
    const char* name;
    std::vector<Step> steps;
    uint16_t aValue;  // profile 1's A afterwards (0: the default)
    uint16_t bValue;
    std::size_t entries;
    bool redoLeft;
  } cases[] = {
      {"an edit", {EditLeft}, kLeftButton, 0, 1, false},
      {"undone", {EditLeft, UndoOne}, 0, 0, 0, true},
      {"undone and redone", {EditLeft, UndoOne, RedoOne}, kLeftButton, 0, 1, false},
      {"two edits of one key, one undone", {EditLeft, EditRight, UndoOne}, kLeftButton, 0, 1, true},
      {"a new edit drops the redo",
       {EditLeft, EditB, UndoOne, UndoOne, EditRight},
       kRightButton,
       0,
       1,
       false},
      {"undo with nothing left", {UndoOne, UndoOne}, 0, 0, 0, false},
      {"redo with nothing undone", {EditLeft, RedoOne}, kLeftButton, 0, 1, false},
      {"the same value again is no change", {EditLeft, EditLeft}, kLeftButton, 0, 1, false},
      {"a reset is one entry", {EditLeft, EditB, ResetProfile}, 0, 0, 3, false},
      {"a reset undone",
       {EditLeft, EditB, ResetProfile, UndoOne},
       kLeftButton,
       kRightButton,
       2,
       true},
  };
  for (const auto& c : cases) {
    Models models;
    for (const Step step : c.steps) {
      switch (step) {
        case EditLeft:
          SetAssignment(models, 0, kRowA, kKindKey, 0, kLeftButton);
          break;
        case EditRight:
          // Same record as EditLeft, so the two edits stack on one key: undoing this one must
          // bring back 0x171 and not the default.
          SetAssignment(models, 0, kRowA, kKindKey, 0, kRightButton);
          break;
        case EditB:
          SetAssignment(models, 0, kRowB, kKindKey, 0, kRightButton);
          break;
        case UndoOne:
          Undo(models);
          break;
        case RedoOne:
          Redo(models);
          break;
        case ResetProfile: {
          // Both records go in a single call, which is why the reset counts as one entry and one
          // undo brings both keys back.
          const int records[] = {kRowA, kRowB};
          ResetRecords(models, 0, records);
          break;
        }
      }
    }
    EXPECT_EQ(Record(models, 0, kRowA).value, c.aValue) << c.name;
    EXPECT_EQ(Record(models, 0, kRowB).value, c.bValue) << c.name;
    EXPECT_EQ(Entries(models), c.entries) << c.name;
    // Taken only now because Record and Entries above each take the lock for themselves.
    const auto lock = models.LockModel();
    EXPECT_EQ(models.Changes().NextRedo() != nullptr, c.redoLeft) << c.name;
  }
}

// Random edits of every kind the window makes, across the four tables.
void RandomEdits(Models& models, std::mt19937& random, int count) {
  std::uniform_int_distribution<int> table(0, kTableCount - 1);
  std::uniform_int_distribution<int> record(0, kKeyMatrixRecords - 1);
  std::uniform_int_distribution<int> what(0, 9);
  for (int i = 0; i < count; ++i) {
    const int t = table(random);
    const int r = record(random);
    switch (what(random)) {
      case 0:
        SetAssignment(models, t, r, kKindProgram, 0, 0, u"/usr/bin/true");
        break;
      case 1:
        // Lengths run from 1 to 7 characters, so the text is not empty.
        SetAssignment(models, t, r, kKindText, 0, 0, std::u16string(1 + r % 7, u'x'));
        break;
      case 2: {
        // The neighbour wraps from the last record to 0, and kRowA may equal either of the other
        // two, so a reset is also tried with a repeated record.
        const int records[] = {r, (r + 1) % kKeyMatrixRecords, kRowA};
        ResetRecords(models, t, records);
        break;
      }
      case 3:
        EditWorking(models, EditKind::Macros, 0, [&](Model& m) {
          // The list grows to five macros, then alternates between losing its first and gaining a
          // new last one. Ids come from the size, so they can repeat: 1 to 5 loses 1, and the next
          // macro added is a second 5.
          if (m.macros.size() < 5) {
            m.macros.push_back(Macro(static_cast<uint16_t>(m.macros.size() + 1), u"M", r % 9));
          } else {
            m.macros.erase(m.macros.begin());
          }
        });
        break;
      case 4:
        // Ids 1 to 5 are assigned whether or not the model holds such a macro at that moment, so
        // assignments without a matching macro are covered too.
        SetAssignment(models, t, r, kKindMacro, 1, 1 + r % 5);
        break;
      default:
        // The value depends on the record alone, so drawing the same record again while it still
        // holds this value changes nothing.
        SetAssignment(models, t, r, kKindKey, 0, static_cast<uint32_t>(0x100 + r));
        break;
    }
  }
}

TEST(LedgerTest, UndoingAThousandRandomEditsGivesBackTheModelTheyStartedFrom) {
  Models models;
  std::mt19937 random(22);
  // Fifty edits first, so that the starting point differs from a new model and undoing to the
  // default would not pass as undoing to the start.
  RandomEdits(models, random, 50);
  {
    // What the keyboard took: the start of the thousand.
    const auto lock = models.LockModel();
    // Drops the entries but leaves the model as edited. Without this the undo loop would run past
    // the start into the first fifty edits.
    models.Changes().Clear();
  }
  const Configuration start = ConfigurationOf(models);
  RandomEdits(models, random, 1000);
  // Without a real difference the comparison after the undo loop would hold even if undo did
  // nothing.
  ASSERT_NE(ConfigurationOf(models), start);
  const Configuration edited = ConfigurationOf(models);
  while (Undo(models)) {
  }
  EXPECT_EQ(ConfigurationOf(models), start);
  EXPECT_EQ(Entries(models), 0u);
  // The undone entries are still there to redo, because no new edit came in between, and replaying
  // them in order must reach the same end state.
  while (Redo(models)) {
  }
  EXPECT_EQ(ConfigurationOf(models), edited);
}

TEST(LedgerTest, AFreshConfigurationGetsTheEditsOnTopAndUndoingThemGivesItBack) {
  Models models;
  std::mt19937 random(7);
  RandomEdits(models, random, 300);
  const Configuration edited = ConfigurationOf(models);
  std::set<std::pair<int, int>> touched;
  {
    const auto lock = models.LockModel();
    for (const LedgerEntry& e : models.Changes().Entries()) {
      // One entry can hold several records, as a reset does, so the set is gathered per record.
      // Repeated edits of one key fall together in it.
      for (const RecordChange& c : e.records) touched.insert({c.table, c.record});
    }
  }
  // The keyboard as another program left it: one key the user edited and one they did not.
  Model fresh = NewModel();
  fresh.image.tables[1][kRowB] = {kKindDisabled, 0, 0};
  fresh.image.tables[2][kRowA] = {kKindFn, 0, 0};
  Models reference;
  {
    const auto lock = reference.LockModel();
    reference.Working() = fresh;
  }
  {
    const auto lock = models.LockModel();
    // Swapping the model does not touch the ledger, so its entries still describe the old one.
    // Reapply follows under the same lock, so no other holder of the lock can see the fresh model
    // without the edits.
    models.Working() = fresh;
    models.Changes().Reapply(models.Working());
  }
  const Configuration reapplied = ConfigurationOf(models);
  for (int t = 0; t < kTableCount; ++t) {
    for (int r = 0; r < kKeyMatrixRecords; ++r) {
      // An edited record takes the user's final value even where the fresh configuration changed
      // it too; an untouched one keeps what the other program wrote.
      const KeyAssignment expected =
          touched.contains({t, r}) ? edited.tables[t][r] : fresh.image.tables[t][r];
      ASSERT_EQ(reapplied.tables[t][r], expected) << t << " " << r;
    }
  }
  EXPECT_EQ(reapplied.macros, edited.macros);
  while (Undo(models)) {
  }
  // Undo must now lead to the fresh configuration and not to the model the edits were first made
  // on, so Reapply has to renew the old values the entries hold. The reference model lets the
  // texts be compared in the same way.
  EXPECT_EQ(ConfigurationOf(models), ConfigurationOf(reference));
}

// Tables count from 0 and descriptions from 1: table 1 reads as "Profile 2", and record
// kFirstGKeyRecord + 2 as "G3".
TEST(LedgerTest, DescriptionsNameTheProfileTheKeyAndWhatItDoes) {
  const testing::ModelHome home;
  Models models;
  SetAssignment(models, 1, kRowA, kKindKey, 0, 0x138);  // A → Right Alt
  SetAssignment(models, 2, kFirstGKeyRecord + 2, kKindMacro, 1, 7);
  const int records[] = {kRowA};
  ResetRecords(models, 1, records);
  EditWorking(models, EditKind::Macros, 0,
              [](Model& m) { m.macros.push_back(Macro(7, u"Greeting", 12)); });
  // Emptying the list is recorded through the same kind of edit as adding to it; the description
  // tells the deletion from what the list held before.
  EditWorking(models, EditKind::Macros, 0, [](Model& m) { m.macros.clear(); });
  const std::vector<std::string> expected = {
      "Profile 2: A → Key (Right Alt)", "Profile 3: G3 → Macro (Greeting)", "Profile 2: Default",
      "Macro Greeting: 12 actions", "Macro Greeting deleted"};
  const auto lock = models.LockModel();
  // The working model has no macros left at this point, so the name for id 7 has to come from a
  // list passed in.
  const std::vector<MacroRecord> macros = {Macro(7, u"Greeting", 12)};
  std::vector<std::string> described;
  // Entries come oldest first, in the order of the expected texts.
  for (const LedgerEntry& e : models.Changes().Entries()) {
    described.push_back(DescribeEntry(e, macros, 0));
  }
  EXPECT_EQ(described, expected);
}

class LedgerApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running. Reading the facts sends requests
    // of its own, so the log is cleared afterwards and the tests see only the commands they cause.
    ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).defaultMatrixRead);
    kb_.Keyboard().ClearRequestLog();
  }
  ChangesApplied Apply() {
    return ApplyLedger(models_, facts_, kb_.Commands(), ApplyScope::ChangedProfiles);
  }
  KeyAssignment OnKeyboard(int profile, int record) {
    // Asks the keyboard itself and not the model, which adds requests to the log; compare the log
    // before calling this, or clear it afterwards. A failed read gives a placeholder record, so
    // the optional is not dereferenced while empty.
    std::optional<Model> read = ReadKeyboardConfiguration(kb_.Commands(), facts_, 0);
    return read ? read->image.tables[profile][record] : KeyAssignment{0xFFFF};
  }
  // The commands of one exchange writing the macro image (of one write) or a key matrix.
  static std::vector<uint8_t> MacroExchange() {
    return {command::kBegin, command::kWriteMacros, command::kEnd};
  }
  static std::vector<uint8_t> MatrixExchange() {
    std::vector<uint8_t> commands = {command::kBegin};
    commands.insert(commands.end(), kMatrixWrites, command::kWriteKeyMatrix);
    commands.push_back(command::kEnd);
    return commands;
  }

  // Declared first, so it is set up before the keyboard and the models and torn down after them.
  testing::ModelHome home_;
  InProcessKeyboard kb_;
  KeyboardFacts facts_;
  Models models_;
};

TEST_F(LedgerApplyTest, EveryProfileWithEntriesIsWrittenInAnExchangeOfItsOwn) {
  SetAssignment(models_, 0, kRowA, kKindKey, 0, kLeftButton);
  SetAssignment(models_, 2, kRowB, kKindDisabled, 0, 0);

  const ChangesApplied outcome = Apply();

  EXPECT_TRUE(outcome.Ok());
  // The macro exchange is expected although no macro was edited. Two matrices follow, for profiles
  // 1 and 3, so the log holds 3 + 9 + 9 = 21 commands and nothing for profile 2.
  std::vector<uint8_t> expected = MacroExchange();
  for (int i = 0; i < 2; ++i) {
    const std::vector<uint8_t> matrix = MatrixExchange();
    expected.insert(expected.end(), matrix.begin(), matrix.end());
  }
  EXPECT_EQ(kb_.CommandsReceived(), expected);
  EXPECT_EQ(OnKeyboard(0, kRowA).value, kLeftButton);
  EXPECT_EQ(OnKeyboard(2, kRowB).kind, kKindDisabled);
  EXPECT_EQ(Entries(models_), 0u);

  kb_.Keyboard().ClearRequestLog();
  EXPECT_TRUE(Apply().Ok());
  EXPECT_TRUE(kb_.CommandsReceived().empty());  // nothing pending, nothing sent
}

TEST_F(LedgerApplyTest, WhatTheKeyboardRefusesStaysAndTheNextApplyWritesOnlyThat) {
  SetAssignment(models_, 0, kRowA, kKindKey, 0, kLeftButton);
  SetAssignment(models_, 1, kRowA, kKindKey, 0, kRightButton);
  SetAssignment(models_, 2, kRowA, kKindDisabled, 0, 0);
  // The macro exchange and profile 1's go through; profile 2's begin is refused.
  kb_.Keyboard().InjectFault(FaultKind::None,
                             static_cast<int>(MacroExchange().size() + MatrixExchange().size()));
  kb_.Keyboard().InjectFault(FaultKind::RefuseFF, 3);  // and each of its two retries

  const ChangesApplied outcome = Apply();

  EXPECT_FALSE(outcome.Ok());
  EXPECT_EQ(outcome.refused, (std::array<bool, 3>{false, true, false}));
  // One refused profile does not stop the ones after it: profile 3 is still written.
  EXPECT_EQ(outcome.taken, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(OnKeyboard(0, kRowA).value, kLeftButton);
  EXPECT_EQ(OnKeyboard(2, kRowA).kind, kKindDisabled);
  EXPECT_EQ(Entries(models_), 1u);
  {
    const auto lock = models_.LockModel();
    EXPECT_EQ(models_.Changes().ProfilesToWrite(), (std::array<bool, 3>{false, true, false}));
  }

  kb_.Keyboard().ClearRequestLog();
  EXPECT_TRUE(Apply().Ok());
  // The macro image goes out again with the remaining profile, so this apply takes 3 + 9 = 12
  // commands.
  std::vector<uint8_t> expected = MacroExchange();
  const std::vector<uint8_t> matrix = MatrixExchange();
  expected.insert(expected.end(), matrix.begin(), matrix.end());
  EXPECT_EQ(kb_.CommandsReceived(), expected);
  EXPECT_EQ(OnKeyboard(1, kRowA).value, kRightButton);
  EXPECT_EQ(Entries(models_), 0u);
}

TEST_F(LedgerApplyTest, ARefusedMacroImageSendsNothingMoreAndKeepsEverything) {
  SetAssignment(models_, 0, kRowA, kKindKey, 0, kLeftButton);
  EditWorking(models_, EditKind::Macros, 0,
              [](Model& m) { m.macros.push_back(Macro(1, u"Ab", 2)); });
  // The begin passes and the macro write is refused three times, which is the point where the
  // apply gives up.
  kb_.Keyboard().InjectFault(FaultKind::None, 1);
  kb_.Keyboard().InjectFault(FaultKind::RefuseFE, 3);

  const ChangesApplied outcome = Apply();

  EXPECT_EQ(outcome.apply.status, ApplyStatus::WriteFailed);
  EXPECT_FALSE(outcome.macrosTaken);
  EXPECT_EQ(outcome.refused, (std::array<bool, 3>{true, true, true}));  // the macros touch all
  for (const uint8_t sent : kb_.CommandsReceived()) EXPECT_NE(sent, command::kWriteKeyMatrix);
  // Both the key edit and the macro edit stay, so a later apply can still send them.
  EXPECT_EQ(Entries(models_), 2u);
}

TEST_F(LedgerApplyTest, UndoingEveryEntryLeavesTheModelAsTheKeyboardHoldsIt) {
  {
    const auto lock = models_.LockModel();
    // Assigned directly and not through an edit, so the ledger stays empty and undo cannot go back
    // beyond what the keyboard holds.
    models_.Working() = *ReadKeyboardConfiguration(kb_.Commands(), facts_, 0);
  }
  const Configuration keyboard = ConfigurationOf(models_);
  SetAssignment(models_, 0, kRowA, kKindKey, 0, kLeftButton);
  SetAssignment(models_, 1, kRowB, kKindText, 0, 0, u"hello");
  while (Undo(models_)) {
  }
  EXPECT_EQ(ConfigurationOf(models_), keyboard);
  kb_.Keyboard().ClearRequestLog();
  EXPECT_TRUE(Apply().Ok());
  EXPECT_TRUE(kb_.CommandsReceived().empty());
}

TEST_F(LedgerApplyTest, TheWriteIsJournaledFromBeforeItsFirstReportToAfterItsLast) {
  std::filesystem::create_directories(ApplyJournalPath().parent_path());
  SetAssignment(models_, 1, kRowA, kKindKey, 0, kRightButton);
  // Each report is slowed down so that the write is still under way when the test reads the
  // journal below.
  kb_.Host().SetLatency(std::chrono::milliseconds(2));
  // The future waits for the thread when it is destroyed, so even an early return from a failed
  // assertion leaves the fixture alive until the apply has finished.
  auto apply = std::async(std::launch::async, [this] { return Apply(); });
  // Waits up to about two seconds, 2000 rounds of 1 ms, for the first request, so a write that
  // does not start fails the test and does not hang it.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 2000 && kb_.Requests().empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !kb_.Requests().empty();
  }());
  // Once the first report is out, the record holds what is being written.
  const std::optional<Model> recorded = InterruptedWrite();
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->image.tables[1][kRowA].value, kRightButton);
  EXPECT_TRUE(apply.get().Ok());
  EXPECT_FALSE(InterruptedWrite().has_value());
  EXPECT_FALSE(std::filesystem::exists(ApplyJournalPath()));
}


// A write the keyboard did not take whole may have left it part new, part old, as a cut-off one
// may: its record stays for the next start, until a write that the keyboard takes whole.
TEST_F(LedgerApplyTest, TheRecordStaysAfterAWriteTheKeyboardDidNotTakeWhole) {
  std::filesystem::create_directories(ApplyJournalPath().parent_path());
  // 3 + 9 = 12 reports take the write up to the begin of the second profile's matrix. Two more let
  // that begin and one matrix write through, so the silence falls on the second matrix write.
  const int macroAndFirstMatrix = static_cast<int>(MacroExchange().size() + MatrixExchange().size());
  const struct {
    const char* name;
    int answeredFirst;  // reports answered as usual before the fault
    FaultKind fault;
    bool recordKept;
  } cases[] = {
      {"taken whole", 0, FaultKind::None, false},
      {"refused at the first report", 0, FaultKind::RefuseFF, true},
      {"refused part way", macroAndFirstMatrix, FaultKind::RefuseFE, true},
      {"unanswered part way", macroAndFirstMatrix + 2, FaultKind::NoReply, true},
  };
  uint16_t value = kLeftButton;
  for (const auto& c : cases) {
    // Switches between the two buttons so that each round makes a real change. With the same value
    // again there would be no entry, and the apply would send nothing.
    value = value == kLeftButton ? kRightButton : kLeftButton;
    SetAssignment(models_, 0, kRowB, kKindKey, 0, value);
    SetAssignment(models_, 1, kRowA, kKindKey, 0, value);
    if (c.fault != FaultKind::None) {
      if (c.answeredFirst > 0) kb_.Keyboard().InjectFault(FaultKind::None, c.answeredFirst);
      kb_.Keyboard().InjectFault(c.fault, 3);  // and each of its two retries
    }
    EXPECT_EQ(Apply().Ok(), !c.recordKept) << c.name;
    // Leftover faults would otherwise hit the second apply, which has to succeed.
    kb_.Keyboard().ClearFaults();
    const std::optional<Model> recorded = InterruptedWrite();
    ASSERT_EQ(recorded.has_value(), c.recordKept) << c.name;
    if (!recorded) continue;
    // The record covers the write as a whole: this profile is in it even in the cases where the
    // keyboard had already taken it.
    EXPECT_EQ(recorded->image.tables[0][kRowB].value, value) << c.name;
    EXPECT_EQ(recorded->image.tables[1][kRowA].value, value) << c.name;
    // The next apply writes what was not taken, and the keyboard taking it removes the record.
    EXPECT_TRUE(Apply().Ok()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(ApplyJournalPath())) << c.name;
    EXPECT_EQ(OnKeyboard(1, kRowA).value, value) << c.name;
  }
}

// Nothing sent leaves the keyboard as it was: an earlier write's record is neither replaced nor
// removed. A script's whole restore of every profile removes it, since nothing of it would be
// left to write again.
TEST_F(LedgerApplyTest, OnlyAWriteTheKeyboardTakesWholeRemovesAnEarlierRecord) {
  std::filesystem::create_directories(ApplyJournalPath().parent_path());
  SetAssignment(models_, 1, kRowA, kKindKey, 0, kRightButton);
  // The macro exchange's begin passes and its write is refused, so the apply ends there and leaves
  // a record holding the key edit.
  kb_.Keyboard().InjectFault(FaultKind::None, 1);
  kb_.Keyboard().InjectFault(FaultKind::RefuseFF, 3);
  ASSERT_FALSE(Apply().Ok());
  kb_.Keyboard().ClearFaults();

  const int capacity = facts_.MacroCapacity();
  // With no room for macros, the one added next is too long and the apply is turned down before
  // its first report.
  facts_.SetMacroCapacity(0);
  EditWorking(models_, EditKind::Macros, 0,
              [](Model& m) { m.macros.push_back(Macro(1, u"Ab", 2)); });
  kb_.Keyboard().ClearRequestLog();
  EXPECT_EQ(Apply().apply.status, ApplyStatus::MacrosTooLong);
  // Put back because the reads and the final write below use the same facts.
  facts_.SetMacroCapacity(capacity);
  EXPECT_TRUE(kb_.CommandsReceived().empty());
  const std::optional<Model> recorded = InterruptedWrite();
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->image.tables[1][kRowA].value, kRightButton);
  // The macro was added after the failed write, so its absence shows that the old record was not
  // replaced by the rejected apply.
  EXPECT_TRUE(recorded->macros.empty());

  // A second Models with a ledger of its own: the entries still waiting in models_ play no part in
  // removing the record.
  Models script;
  {
    const auto lock = script.LockModel();
    script.Working() = *ReadKeyboardConfiguration(kb_.Commands(), facts_, 0);
  }
  EXPECT_TRUE(CommitAndApply(script, facts_, kb_.Commands(), true).Ok());
  EXPECT_FALSE(std::filesystem::exists(ApplyJournalPath()));
}

}  // namespace
}  // namespace model
