#include "ui/dialogs/macro_recorder.hpp"

#include <QCheckBox>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "macro_page_fixture.hpp"
#include "platform/registry_store.hpp"
#include "store/app_settings.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

namespace c = composite;
namespace x11 = zelvor_test::x11;

constexpr model::KeyCode kWin = 0x15B;
constexpr model::KeyCode kMenu = 0x15D;
constexpr model::KeyCode kPrintScreen = 0x137;

class MacroRecorderTest : public MacroPageTest {
 protected:
  bool Recording() { return Dialog().ControlAs<CPngButton>(c::kRecord)->IsChecked(); }
  QString RecordCaption() { return Dialog().ControlAs<CPngButton>(c::kRecord)->Text(); }
  static QString Text(app::TextKey key) { return QString::fromStdString(app::LangText(key, 0)); }
  // The keyboard keeps delays in tens of milliseconds.
  static std::vector<Row> AsKept(std::vector<Row> rows) {
    for (Row& r : rows) r.delay -= r.delay % 10;
    return rows;
  }
};

// A held key gives one press and one release; the Windows and Menu keys are recorded and the
// desktop never sees them; Print Screen, which arrives as a release alone, gives both; a media
// key is left to the desktop. Each row's delay is the time to the next key.
TEST_F(MacroRecorderTest, RecordsEachKeyStrokeOnceWithTheMeasuredPauses) {
  h_.AddMacro(1, u"Recorded", {});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecordDelay);
    h_.Click(c::kRecord);
    EXPECT_TRUE(Recording());
    EXPECT_EQ(RecordCaption(), Text("MACRO_ACTION_STOP_RECORD"));
    for (int id : {c::kMacroList, c::kAddMacro, c::kDeleteMacro}) EXPECT_FALSE(Enabled(id)) << id;
    h_.KeyDown(x11::kA);
    for (int r = 0; r < 5; ++r) h_.KeyDown(x11::kA, true);
    h_.Advance(120);
    h_.KeyUp(x11::kA);
    h_.Advance(180);
    h_.Press(x11::kB);  // B down at 300, up at once
    h_.Advance(100);
    h_.KeyDown(x11::kLeftSuper);
    EXPECT_FALSE(h_.LastKeyPassedOn());
    h_.KeyDown(x11::kLeftSuper, true);
    h_.Advance(100);
    h_.KeyUp(x11::kLeftSuper);
    h_.Advance(40);
    h_.KeyDown(x11::kMenu);
    h_.Advance(40);
    h_.KeyUp(x11::kMenu);
    h_.Advance(200);
    h_.Press(x11::kPrintScreen);
    h_.Advance(30);
    h_.Press(x11::kMute);
    EXPECT_TRUE(h_.LastKeyPassedOn());
    h_.Click(c::kRecord);
    EXPECT_FALSE(Recording());
    EXPECT_EQ(RecordCaption(), Text("MACRO_ACTION_RECORD"));
    for (int id : {c::kMacroList, c::kAddMacro, c::kDeleteMacro}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Dialog().Capturing());
    h_.Click(c::kOk);
  });
  const std::vector<Row> recorded = {
      {kA, 0, 120},  {kA, 1, 180},   {kB, 0, 0},    {kB, 1, 100},           {kWin, 0, 100},
      {kWin, 1, 40}, {kMenu, 0, 40}, {kMenu, 1, 2}, {kPrintScreen, 0, 200}, {kPrintScreen, 1, 0},
  };
  EXPECT_EQ(RowsOf(ModelMacro(0)), recorded);
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  EXPECT_EQ(RowsOf(h_.KeyboardMacros().at(0)), AsKept(recorded));
}

// The capture holds a release back for a moment (it may be the first half of a key that sends
// both at once); one held when the recording stops is still recorded.
TEST_F(MacroRecorderTest, AKeyReleasedJustBeforeTheRecordingStopsKeepsItsRelease) {
  h_.AddMacro(1, u"Recorded", {});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecordDelay);
    h_.Click(c::kRecord);
    // As the X server sends them: with their time, which lets the release be held back.
    const auto send = [&](QEvent::Type type, ulong timestamp) {
      QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, x11::kA, 0, 0, "a");
      event.setTimestamp(timestamp);
      QApplication::sendEvent(Dialog().windowHandle(), &event);
    };
    send(QEvent::KeyPress, 1000);
    h_.Advance(60);
    send(QEvent::KeyRelease, 1060);
    h_.Advance(10);
    h_.Click(c::kRecord);
    h_.Click(c::kOk);
  });
  EXPECT_EQ(RowsOf(ModelMacro(0)), (std::vector<Row>{{kA, 0, 60}, {kA, 1, 0}}));
}

TEST_F(MacroRecorderTest, WithoutMeasuredDelaysEveryPauseIsFiftyButTheLast) {
  h_.AddMacro(1, u"Fixed", {});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecord);
    h_.Advance(700);
    h_.Press(x11::kA);
    h_.Advance(1300);
    h_.Press(x11::kB);
    EXPECT_EQ(Rows(), (std::vector<Row>{{kA, 0, 50}, {kA, 1, 50}, {kB, 0, 50}, {kB, 1, 0}}));
    h_.Click(c::kOk);
  });
  EXPECT_EQ(store::ReadRecordDelay(), 0);
}

// Recorded keys go after the selected row and the rows around them keep their timing; the first
// key after the button waits as long as the user did.
TEST_F(MacroRecorderTest, KeysRecordedAfterASelectedRowKeepTheTimingAroundThem) {
  h_.AddMacro(1, u"Middle", {{10, kA, 0}, {20, kA, 1}, {30, kB, 0}});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecordDelay);
    SelectRow(0);
    h_.Click(c::kRecord);
    h_.Advance(100);
    h_.KeyDown(x11::kS);
    h_.Advance(50);
    h_.KeyUp(x11::kS);
    EXPECT_EQ(Rows(),
              (std::vector<Row>{{kA, 0, 100}, {kS, 0, 50}, {kS, 1, 10}, {kA, 1, 20}, {kB, 0, 30}}));
    EXPECT_EQ(Actions().FindNextRow(kRowSelected, -1), 2);
  });
}

TEST_F(MacroRecorderTest, ALongPauseIsTheLongestDelayAndAFullMacroTakesNoMore) {
  std::vector<model::MacroAction> full(model::kMaxMacroActions - 1, {10, kA, 0});
  h_.AddMacro(1, u"Full", full);
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecordDelay);
    h_.Click(c::kRecord);
    h_.Advance(90000);
    h_.Press(x11::kB);
    EXPECT_EQ(Actions().RowCount(), model::kMaxMacroActions);
    EXPECT_EQ(Rows()[model::kMaxMacroActions - 2], (Row{kA, 0, 40000}));
    EXPECT_EQ(Rows().back(), (Row{kB, 0, 10}));
    h_.Click(c::kOk);
  });
  EXPECT_EQ(ModelMacro(0).actionCount, model::kMaxMacroActions);
}

TEST_F(MacroRecorderTest, AnythingElseTheUserDoesStopsTheRecordingFirst) {
  h_.AddMacro(1, u"Stops", {{10, kA, 0}});
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a delay edit", [&] { Actions().StartCellEdit(0, kDelayColumn); }},
      {"another page", [&] { h_.Click(c::kMediaTab); }},
      {"Apply", [&] { h_.Click(c::kApply); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    h_.OpenForKey(kA, [&] {
      h_.Click(c::kMacroTab);
      h_.Click(c::kRecord);
      EXPECT_TRUE(Dialog().Capturing());
      k.act();
      EXPECT_FALSE(Recording());
      EXPECT_FALSE(Dialog().Capturing());
      // F1 is help again, and the keys are no longer recorded.
      h_.Click(c::kMacroTab);
      h_.Press(x11::kF1);
    });
  }
  EXPECT_EQ(h_.Launcher().opened.size(), 3u);
}

// A question asked while keys are recorded takes the user's keys itself: none is recorded, and
// the recording goes on once it is answered.
TEST_F(MacroRecorderTest, AQuestionDuringARecordingGetsTheKeysInstead) {
  h_.AddMacro(1, u"Asked", {{10, kA, 0}});
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kRecord);
    h_.Prompts().WhileAsking([&] {
      h_.Press(x11::kEnter);
      EXPECT_TRUE(h_.LastKeyPassedOn());
    });
    h_.Prompts().AnswerNext(platform::PromptAnswer::No);
    h_.Click(c::kClearActions);
    h_.Prompts().WhileAsking(nullptr);
    EXPECT_EQ(Rows(), (std::vector<Row>{{kA, 0, 10}}));
    h_.Press(x11::kB);
    EXPECT_EQ(Rows().size(), 3u);
  });
}

// Only the dialog's Apply commits: closing, Cancel and a keyboard that goes away while keys are
// being recorded leave the model as it was.
TEST_F(MacroRecorderTest, ARecordingThatIsNotAppliedChangesNothing) {
  h_.AddMacro(1, u"Kept", {{10, kA, 0}});
  const std::function<void()> closings[] = {
      [&] { h_.Click(c::kCancel); },
      [&] { Dialog().CloseIfOpen(); },
      [&] { Dialog().close(); },
  };
  for (const auto& close : closings) {
    h_.OpenMacroEditor(0, [&] {
      h_.Click(c::kRecord);
      h_.Press(x11::kB);
      h_.KeyDown(x11::kS);
      close();
    });
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().Capturing());
    EXPECT_EQ(RowsOf(ModelMacro(0)), (std::vector<Row>{{kA, 0, 10}}));
  }
  EXPECT_EQ(h_.LedgerEntries(), 0u);
  EXPECT_TRUE(h_.Keyboard().Requests().empty());
}

TEST_F(MacroRecorderTest, EachLanguageKeepsItsOwnRecordDelaySetting) {
  h_.OpenMacroEditor(0, [&] { h_.Click(c::kRecordDelay); });
  EXPECT_EQ(store::ReadRecordDelay(), 1);
  ASSERT_TRUE(platform::RegistryStore::ForCurrentUser().WriteDword(
      app::kLanguageKeyPath, app::kLanguageIdValue, app::kPortugueseLanguageId));
  h_.OpenMacroEditor(
      0, [&] { EXPECT_FALSE(Dialog().ControlAs<QCheckBox>(c::kRecordDelay)->isChecked()); });
}

// The keyboard takes only as many macros as its storage holds: recording past it is kept in the
// model, and the main window's Apply tells the user instead of writing part of it.
TEST_F(MacroRecorderTest, MacrosBeyondTheKeyboardsStorageAreToldAtTheMainApply) {
  const std::vector<model::MacroAction> full(model::kMaxMacroActions, {10, kA, 0});
  h_.AddMacro(1, u"One", full);
  h_.AddMacro(2, u"Two", full);
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  const std::vector<uint8_t> stored = h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::Macros);
  h_.OpenMacroEditor(0, [&] {
    h_.Click(c::kAddMacro);
    h_.Click(c::kRecord);
    for (int stroke = 0; stroke < 100; ++stroke) h_.Press(x11::kB);
    h_.Click(c::kOk);
  });
  ASSERT_EQ(ModelMacroCount(), 3u);
  EXPECT_EQ(ModelMacro(2).actionCount, 200);
  const model::ApplyOutcome outcome = h_.ApplyToKeyboard();
  ASSERT_TRUE(outcome.notice);
  EXPECT_EQ(outcome.notice->textKey, "EXTRA_MACRO_TOO_LONG");
  EXPECT_EQ(h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::Macros), stored);
}

}  // namespace
}  // namespace ui
