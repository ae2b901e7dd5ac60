// Recording as the macro page runs it: key events go through the recorder, and the actions it
// gives are inserted after the selected row, which then moves to the new row.
#include "model/macro_recorder.hpp"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <vector>

#include "model/macro_action_list.hpp"

namespace model {
namespace {

constexpr KeyCode kA = 0x01E;
constexpr KeyCode kB = 0x030;
constexpr KeyCode kC = 0x02E;
constexpr KeyCode kPrintScreen = 0x137;
constexpr uint16_t kDown = kActionPress;
constexpr uint16_t kUp = kActionRelease;

class MacroRecorderTest : public ::testing::Test {
 protected:
  // The page's list before recording, with the selected row.
  void Rows(std::initializer_list<MacroAction> rows, int selected = -1) {
    for (const MacroAction& row : rows) macro_.actions[macro_.actionCount++] = row;
    selected_ = selected;
  }
  void StartAt(uint64_t ms) {
    now_ = ms;
    recorder_.Start();
  }
  // A key event at the given time, as the system delivers it; false when it went to the system.
  bool Key(uint32_t evdev, bool pressed, uint64_t ms, bool autoRepeat = false) {
    now_ = ms;
    const auto message = platform::KeyMessageFromEvdev(evdev, pressed, autoRepeat);
    if (!message) return true;  // the system never delivers it
    const RecordedEvent event = recorder_.OnKeyEvent(*message);
    for (const MacroAction& action : event.actions) {
      if (const auto row = InsertRecordedAction(macro_, selected_, action, measuredDelays_)) {
        selected_ = *row;
      }
    }
    return !event.passOn;
  }
  std::vector<MacroAction> Actions() const {
    return {macro_.UsedActions().begin(), macro_.UsedActions().end()};
  }

  uint64_t now_ = 0;
  MacroRecorder recorder_{[this] { return now_; }};
  MacroRecord macro_{};
  int selected_ = -1;
  bool measuredDelays_ = true;
};

TEST_F(MacroRecorderTest, MeasuredDelaysArePausesAfterEachAction) {
  StartAt(900);
  Key(KEY_A, true, 1000);
  Key(KEY_A, false, 1120);
  Key(KEY_B, true, 1300);
  EXPECT_EQ(Actions(),
            (std::vector<MacroAction>{{120, kA, kDown}, {180, kA, kUp}, {0, kB, kDown}}));
}

TEST_F(MacroRecorderTest, AHeldKeyGivesOnePressAndOneRelease) {
  StartAt(0);
  EXPECT_TRUE(Key(KEY_A, true, 10));
  for (uint64_t t = 500; t < 2000; t += 33) {
    EXPECT_TRUE(Key(KEY_A, false, t, true));
    EXPECT_TRUE(Key(KEY_A, true, t, true));  // swallowed, recording nothing
  }
  Key(KEY_A, false, 2100);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{{2090, kA, kDown}, {0, kA, kUp}}));
}

// A release whose press the recording never saw (held when it started, or pressed in the window
// the focus came from) is not recorded, and the window may have it; a press after it is.
TEST_F(MacroRecorderTest, AReleaseWithoutItsPressIsNotRecorded) {
  StartAt(0);
  EXPECT_FALSE(Key(KEY_TAB, false, 10));
  Key(KEY_A, true, 40);
  Key(KEY_A, false, 60);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{{20, kA, kDown}, {0, kA, kUp}}));
}

// Print Screen arrives as its release alone: a press goes in first, 2 ms after the row before.
TEST_F(MacroRecorderTest, PrintScreenIsRecordedAsPressAndRelease) {
  Rows({{70, kA, kUp}}, 0);
  StartAt(1000);
  Key(KEY_SYSRQ, true, 1200);
  Key(KEY_SYSRQ, false, 1300);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{
                           {2, kA, kUp}, {300, kPrintScreen, kDown}, {70, kPrintScreen, kUp}}));
}

TEST_F(MacroRecorderTest, RecordingAfterASelectedRowKeepsTheTimingAroundIt) {
  Rows({{10, kA, kDown}, {20, kA, kUp}, {30, kB, kDown}}, 0);
  StartAt(0);
  Key(KEY_C, true, 100);
  Key(KEY_C, false, 140);
  EXPECT_EQ(Actions(),
            (std::vector<MacroAction>{
                {100, kA, kDown}, {40, kC, kDown}, {10, kC, kUp}, {20, kA, kUp}, {30, kB, kDown}}));
}

TEST_F(MacroRecorderTest, WithoutMeasuredDelaysEveryRowButTheLastGets50) {
  measuredDelays_ = false;
  StartAt(0);
  Key(KEY_A, true, 1000);
  Key(KEY_A, false, 1500);
  Key(KEY_B, true, 9000);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{{50, kA, kDown}, {50, kA, kUp}, {0, kB, kDown}}));

  // The last row keeps the delay it took over from the row before it.
  macro_ = MacroRecord{};
  Rows({{700, kB, kUp}});
  Key(KEY_C, true, 9100);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{{50, kB, kUp}, {700, kC, kDown}}));
}

TEST_F(MacroRecorderTest, TheFirstEventIsTimedFromTheRecordButton) {
  Rows({{60, kB, kUp}});  // no selection: recording appends
  StartAt(5000);
  Key(KEY_A, true, 5250);
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{{250, kB, kUp}, {60, kA, kDown}}));
}

TEST_F(MacroRecorderTest, ANinetySecondPauseIsStoredAs40000) {
  StartAt(0);
  Key(KEY_A, true, 10);
  Key(KEY_A, false, 10 + 90000);
  EXPECT_EQ(Actions().front().delay, 40000u);
}

TEST_F(MacroRecorderTest, MediaKeysAndUnknownKeysGoToTheSystem) {
  StartAt(0);
  EXPECT_FALSE(Key(KEY_MUTE, true, 10));
  EXPECT_FALSE(Key(KEY_MUTE, false, 20));
  EXPECT_FALSE(Key(KEY_PLAYPAUSE, true, 30));
  EXPECT_TRUE(recorder_.OnKeyEvent({0, 0x00000001}).passOn);
  EXPECT_TRUE(Actions().empty());
}

TEST_F(MacroRecorderTest, WindowsAndMenuKeysAreRecordedAndSwallowed) {
  StartAt(0);
  EXPECT_TRUE(Key(KEY_LEFTMETA, true, 10));
  EXPECT_TRUE(Key(KEY_LEFTMETA, true, 600, true));
  EXPECT_TRUE(Key(KEY_LEFTMETA, false, 700));
  EXPECT_TRUE(Key(KEY_COMPOSE, true, 800));
  EXPECT_EQ(Actions(), (std::vector<MacroAction>{
                           {690, kKeyWin, kDown}, {100, kKeyWin, kUp}, {0, 0x15D, kDown}}));
}

TEST_F(MacroRecorderTest, NothingIsRecordedWhileStoppedOrBeyond2000Rows) {
  EXPECT_FALSE(Key(KEY_A, true, 10));
  StartAt(0);
  recorder_.Stop();
  EXPECT_FALSE(Key(KEY_A, true, 20));
  EXPECT_TRUE(Actions().empty());

  macro_.actionCount = kMaxMacroActions;
  recorder_.Start();
  EXPECT_TRUE(Key(KEY_A, true, 30));
  EXPECT_EQ(macro_.actionCount, kMaxMacroActions);
}

}  // namespace
}  // namespace model
