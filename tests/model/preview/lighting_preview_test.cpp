/*
 * Steps a lighting preview under chosen settings and a clock that stands still, and checks the
 * frame passed to the callback, which holds an optional colour for each button slot. Some tests
 * use the fixture's own preview, where earlier steps can leave state behind even after a restart;
 * others build a new one, so that the number of steps alone fixes the phase. Expected colours are
 * worked out from the wheel, the level curves and the spiral order.
 */
#include "model/preview/lighting_preview.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/preview/colour_wheel.hpp"
#include "model/preview/level_curves.hpp"
#include "model/preview/snake_order.hpp"

namespace model {
namespace {

constexpr uint32_t kColour = platform::ColourOf(200, 120, 40);
constexpr int kForward = 255;
constexpr int kBackward = 0;
// A key lit this step shows after one fall by table A or B.
constexpr uint8_t kFreshA = 235;
constexpr uint8_t kFreshB = 225;

class LightingPreviewTest : public ::testing::Test {
 protected:
  // Restarts the preview even when the mode is unchanged; the tests about restarting select the
  // same mode twice for that reason.
  void Select(int mode, bool multicolour = true, int direction = kForward) {
    settings_.mode = mode;
    settings_.multicolour = multicolour;
    settings_.direction = direction;
    preview_.Restart();
  }

  // The frame arrives through the callback, and the return value tells whether the step ran at
  // all, so it is checked here for each test.
  PreviewFrame Step() {
    PreviewFrame shown;
    EXPECT_TRUE(preview_.Step(settings_, keyColours_, [&](const PreviewFrame& f) { shown = f; }));
    return shown;
  }

  // The frame of the n-th step from here.
  PreviewFrame StepTimes(int n) {
    PreviewFrame frame;
    for (int i = 0; i < n; ++i) frame = Step();
    return frame;
  }

  // The frame of the n-th step of a new preview with the same settings and clock.
  PreviewFrame NewPreviewFrame(int n) {
    // A phase that survives a restart begins afresh here too, which makes this frame the reference
    // for continued and restarted runs.
    LightingPreview fresh([this] { return seconds_; });
    PreviewFrame frame;
    for (int i = 0; i < n; ++i) {
      fresh.Step(settings_, keyColours_, [&](const PreviewFrame& f) { frame = f; });
    }
    return frame;
  }

  // The keys showing the lighting colour just lit (level 255 after one fall).
  static std::set<int> FreshlyLit(const PreviewFrame& frame, uint8_t fresh) {
    std::set<int> slots;
    for (int slot = 0; slot < kPreviewButtonCount; ++slot) {
      // The match is on the exact shade, here (184, 110, 36) for level 235, so this serves runs
      // without multicolour, and a key that has faded a second time drops out.
      if (frame[slot] == ScaleColour(kColour, fresh)) slots.insert(slot);
    }
    return slots;
  }

  // The clock does not advance, so random colours repeat from run to run. It is declared before
  // preview_, whose clock function reads it.
  int64_t seconds_ = 1'000'000;
  LightSettings settings_ = [] {
    LightSettings s;
    s.colour = kColour;
    return s;
  }();
  KeyColorTable keyColours_;
  LightingPreview preview_{[this] { return seconds_; }};
};

std::set<int> Slots(std::initializer_list<PreviewKey> keys) {
  std::set<int> slots;
  for (PreviewKey key : keys) slots.insert(key.Slot());
  return slots;
}

TEST_F(LightingPreviewTest, EachModesStepColoursItsKeysFromItsPhase) {
  // Phase and offset are added and wrap at the table's length. Mode 12 on row 5 has 189 + 160 =
  // 349, less 192 is 157; mode 18 on group 10 has 2 + 231 = 233, less 192 is 41; mode 1 without
  // multicolour has 89 + 14 = 103, less 96 is 7.
  const struct {
    const char* what;
    int mode;
    bool multicolour;
    int direction;
    int steps;
    PreviewKey key;
    // No value means the effect gives the button no colour, which is not the same as colour 0, a
    // key shown dark.
    std::optional<uint32_t> colour;
  } cases[] = {
      {"mode 1: column 2 at 9 + 9 * 2", 1, true, kForward, 1, Key("Esc"), ColourWheel[27]},
      {"mode 1: a wide key ends with its right cell", 1, true, kForward, 1, Key("Backspace"),
       ColourWheel[144]},
      {"mode 1: Right Win has no cell", 1, true, kForward, 1, Key("Right Win"), std::nullopt},
      {"mode 1: Fn has a cell", 1, true, kForward, 1, Key("Fn"), ColourWheel[90]},
      {"mode 1 without multicolour runs W96 down by 7", 1, false, kBackward, 1, Key("Esc"),
       ScaleColour(kColour, W96[(89 + 14) % 96])},
      {"mode 2 backwards: 192 - 8, column 1", 2, true, kBackward, 2, Key("`"), ColourWheel[189]},
      {"mode 3: spiral key 15 at 4 + 5 * 15", 3, true, kForward, 1, Key("Esc"), ColourWheel[79]},
      {"mode 3 without multicolour: spiral key 0", 3, false, kForward, 1, Key("Pause"),
       ScaleColour(kColour, W96[4])},
      {"mode 5: column 22 at 7 * 22, breathing at B128[2]", 5, true, kForward, 1, Key("Num -"),
       ScaleColour(ColourWheel[154], B128[2])},
      {"mode 5 breathes up by 2 whatever the direction", 5, false, kBackward, 3, Key("Esc"),
       ScaleColour(kColour, B128[6])},
      {"mode 6: column 21 at 9 * 21", 6, true, kForward, 1, Key("Num *"), ColourWheel[189]},
      {"mode 6: column 22 closes at red", 6, true, kForward, 1, Key("Num -"), ColourWheel[0]},
      {"mode 6 without multicolour", 6, false, kForward, 1, Key("Fn"), kColour},
      {"mode 11: spiral key 0 starts at 33", 11, true, kForward, 1, Key("Pause"), ColourWheel[36]},
      {"mode 11: spiral key 63 starts at 192 and wraps to 0", 11, true, kForward, 2, Key("N"),
       ColourWheel[3]},
      {"mode 12 backwards: row 5 at 189 + 32 * 5", 12, true, kBackward, 1, Key("Space"),
       ColourWheel[157]},
      {"mode 18: group 10 at 2 + 21 * 11", 18, true, kForward, 1, Key("Esc"), ColourWheel[41]},
      {"mode 18 has no colour for Fn", 18, true, kForward, 1, Key("Fn"), std::nullopt},
      {"no G key moves with an effect", 4, true, kForward, 1, PreviewKey(kFirstGKeySlot),
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Select(c.mode, c.multicolour, c.direction);
    // A new preview for each case keeps the phase that one mode has built up from changing the
    // result of the next.
    EXPECT_EQ(NewPreviewFrame(c.steps)[c.key.Slot()], c.colour);
  }
}

TEST_F(LightingPreviewTest, Mode4BackwardsRunsTheWheelDownFromZero) {
  Select(4, true, kBackward);
  // The phase drops by 2 a step and wraps below zero, so 0 - 2 becomes 190. Two keys far apart
  // show the same place, since this mode has no offset by position.
  for (int expected : {190, 188, 186}) {
    const PreviewFrame frame = Step();
    EXPECT_EQ(frame[Key("Esc").Slot()], ColourWheel[expected]);
    EXPECT_EQ(frame[Key("Num 0").Slot()], ColourWheel[expected]);
  }
}

TEST_F(LightingPreviewTest, Mode18BackwardsStepsItsPhaseFromZeroTo190) {
  Select(18, true, kBackward);
  const PreviewFrame frame = Step();
  // O is in ring group 0 and Num Enter in group 11, and group g adds 21 * (g + 1). So O is at 211
  // - 192 = 19 and Num Enter at 442 - 384 = 58.
  EXPECT_EQ(frame[Key("O").Slot()], ColourWheel[(190 + 21) % 192]);
  EXPECT_EQ(frame[Key("Num Enter").Slot()], ColourWheel[(190 + 21 * 12) % 192]);
}

TEST_F(LightingPreviewTest, Mode2WithoutMulticolourMovesUpAndTheDirectionOnlyTurnsTheColumns) {
  // After three steps the phase is 12 either way; column c takes T129 at 12 +- 5 (c + 1).
  const struct {
    int direction;
    PreviewKey key;
    uint8_t level;
  } cases[] = {
      {kForward, Key("Shift"), T129[17]}, {kForward, Key("`"), T129[22]},
      {kForward, Key("1"), T129[27]},     {kBackward, Key("Shift"), T129[7]},
      {kBackward, Key("`"), T129[2]},     {kBackward, Key("1"), T129[128 - 3]},
  };
  // Backwards, key 1 in column 2 comes to 12 - 15 = -3, which wraps by 128 to 125, in the dark
  // tail of the curve.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    SCOPED_TRACE(c.key.Control());
    Select(2, false, c.direction);
    EXPECT_EQ(NewPreviewFrame(3)[c.key.Slot()], ScaleColour(kColour, c.level));
  }
}

TEST_F(LightingPreviewTest, ModesWithoutAPreviewClearEveryFrame) {
  for (int mode : {0, 7, 8, 9, 17, 19, 21, 255, -1}) {
    SCOPED_TRACE(mode);
    // Mode 1 colours the buttons first, so the empty frame that follows shows that old colours are
    // removed, not just that none were set.
    Select(1);
    Step();
    Select(mode);
    for (const std::optional<uint32_t>& colour : Step()) EXPECT_FALSE(colour);
  }
}

TEST_F(LightingPreviewTest, Mode20ShowsTheLightingProfilesKeyColoursOnEveryButton) {
  keyColours_.SetKeyColor(2, Key("Esc").Led(), platform::ColourOf(1, 2, 3));
  keyColours_.SetKeyColor(2, kFnLed, platform::ColourOf(4, 5, 6));
  keyColours_.SetKeyColor(2, kGKeyLed, platform::ColourOf(7, 8, 9));
  keyColours_.SetKeyColor(0, Key("A").Led(), platform::ColourOf(10, 11, 12));
  settings_.lightingProfile = 2;
  // Mode 20 gives a key with no stored colour the value 0 rather than leaving it empty, which the
  // last check on A relies on.
  Select(20);
  const PreviewFrame frame = Step();
  EXPECT_EQ(frame[Key("Esc").Slot()], platform::ColourOf(1, 2, 3));
  EXPECT_EQ(frame[kFnSlot], platform::ColourOf(4, 5, 6));
  // The G keys share the single entry kGKeyLed, so one stored colour appears on each of their
  // buttons.
  for (int g = kFirstGKeySlot; g < kPreviewButtonCount; ++g)
    EXPECT_EQ(frame[g], platform::ColourOf(7, 8, 9));
  EXPECT_EQ(frame[Key("A").Slot()], 0u);  // profile 0's colour stays there
}

TEST_F(LightingPreviewTest, TwinkleLightsThreeKeysAStepInTheClocksRandomColours) {
  // Seeded with the clock's value, this generator repeats the effect's own draws. The loop below
  // must therefore draw once per key, in the order the keys are lit.
  SeededRandom random;
  random.Seed(static_cast<uint32_t>(seconds_));
  Select(10);
  const PreviewFrame frame = Step();
  std::set<int> lit;
  // The first step begins at entry 1 of the order, not 0, so it lights spiral keys 24, 101 and 57.
  for (int p = 1; p <= 3; ++p) {
    const PreviewKey key = SnakeOrder[TwinkleOrder[p]];
    const int colourNumber = random.Next() % 255;
    EXPECT_EQ(frame[key.Slot()], ScaleColour(ColourWheel256[colourNumber], kFreshA));
    lit.insert(key.Slot());
  }
  // Every other key of the spiral shows its dark level; Fn and the G keys show nothing.
  for (int slot = 0; slot < kKeyPositionCount; ++slot) {
    if (!lit.contains(slot)) {
      EXPECT_EQ(frame[slot], 0u) << slot;
    }
  }
  EXPECT_FALSE(frame[kFnSlot]);

  // The setting changes without a restart, so the effect goes on to entries 4 to 6. The first
  // three keys have faded further and no longer match the fresh shade.
  settings_.multicolour = false;
  const PreviewFrame plain = Step();
  EXPECT_EQ(FreshlyLit(plain, kFreshA),
            Slots({SnakeOrder[TwinkleOrder[4]], SnakeOrder[TwinkleOrder[5]],
                   SnakeOrder[TwinkleOrder[6]]}));
}

TEST_F(LightingPreviewTest, Mode13BouncesItsWaveUpAndDownColumn9) {
  Select(13, false);
  // "," sits in column 9, row 4: the wave passes it going up, then down, and so on.
  std::vector<int> litAt;
  for (int step = 1; step <= 30; ++step) {
    if (FreshlyLit(Step(), kFreshA).contains(Key(",").Slot())) litAt.push_back(step);
  }
  // The wave repeats every 12 steps. From row 4 it needs 8 steps to reach the top and come back,
  // then 4 to turn at the bottom and rise again: 3, 11, 15, 23, 27.
  EXPECT_EQ(litAt, (std::vector<int>{3, 11, 15, 23, 27}));
}

TEST_F(LightingPreviewTest, Mode15DropsThreeDropsAStepThatFall) {
  Select(15, false);
  // A drop lights the key it reaches at full level, so after the second step 9, = and Insert have
  // the same shade as the new drops, while F7, F10 and Print Screen have faded below it.
  EXPECT_EQ(FreshlyLit(Step(), kFreshA), Slots({Key("F7"), Key("F10"), Key("Print Screen")}));
  // The next three start after the last one (column 16) and the first three have fallen a row.
  EXPECT_EQ(FreshlyLit(Step(), kFreshA),
            Slots({Key("F1"), Key("F4"), Key("F6"), Key("9"), Key("="), Key("Insert")}));
}

TEST_F(LightingPreviewTest, SelectingMode13AgainContinuesItsWave) {
  Select(13);
  StepTimes(10);
  Select(1);
  Step();
  Select(13);
  const PreviewFrame continued = StepTimes(5);
  // Ten steps before the switch and five after it equal an unbroken run of 15, so neither the
  // restart nor the step of mode 1 moved the wave. The second check makes sure that a wave begun
  // again would look different.
  EXPECT_EQ(continued, NewPreviewFrame(15));
  EXPECT_NE(continued, NewPreviewFrame(5));
}

TEST_F(LightingPreviewTest, SelectingMode16AgainRestartsItsSweepAtColumn1) {
  Select(16);
  StepTimes(30);
  Select(16);
  const PreviewFrame restarted = StepTimes(5);
  EXPECT_EQ(restarted, NewPreviewFrame(5));
  // Shows that the comparison above can tell the two apart: had the sweep continued, it would be
  // at step 35, whose frame differs from that of step 5.
  EXPECT_NE(NewPreviewFrame(35), NewPreviewFrame(5));
}

TEST_F(LightingPreviewTest, ARestartZeroesTheSharedPhaseButNotAModesOwn) {
  Select(18);
  StepTimes(2);
  Select(18);
  // Mode 18 runs on the shared phase, so the first step after the restart is at 2 again, and O
  // adds 21.
  EXPECT_EQ(Step()[Key("O").Slot()], ColourWheel[2 + 21]);

  Select(4);
  StepTimes(2);
  Select(4);
  // Mode 4 keeps its own phase: two steps took it to 4, and the step after the restart goes on to
  // 6 instead of starting at 2.
  EXPECT_EQ(Step()[Key("O").Slot()], ColourWheel[6]);
}

TEST_F(LightingPreviewTest, Mode14LightsItsScriptInTheCountersColours) {
  Select(14);
  const PreviewFrame frame = Step();
  // The counter moves to 1, then on by 11 for each key of row 0.
  EXPECT_EQ(frame[Key("Esc").Slot()], ScaleColour(ColourWheel256[12], kFreshB));
  EXPECT_EQ(frame[Key("Num Enter").Slot()], ScaleColour(ColourWheel256[23], kFreshB));
}

TEST_F(LightingPreviewTest, Mode14WithoutMulticolourShowsOnlyTheLightingColourAndLoops) {
  Select(14, false);
  std::set<uint32_t> shades;
  // The set holds the lighting colour at each of the 256 levels, down to 0, so a key that has
  // faded out still passes while a wheel colour outside these shades fails.
  for (int level = 0; level <= 255; ++level) shades.insert(ScaleColour(kColour, level));
  const std::set<int> rowZero = Slots({Key("Esc"), Key("Num Enter")});
  const std::set<int> rowOne = Slots({Key("F1"), Key("Num .")});
  int scriptStarts = 0;
  std::set<int> previous;
  for (int step = 1; step <= 400; ++step) {
    const PreviewFrame frame = Step();
    for (int slot = 0; slot < kKeyPositionCount; ++slot) {
      ASSERT_TRUE(frame[slot]) << slot;
      ASSERT_TRUE(shades.contains(*frame[slot])) << "step " << step << ", slot " << slot;
    }
    // Row 0 has to be the whole fresh set of the step before, but row 1 only has to be contained
    // in this one, so other keys may light along with it.
    const std::set<int> fresh = FreshlyLit(frame, kFreshB);
    // The script's first two rows, one step after the other.
    if (previous == rowZero &&
        std::includes(fresh.begin(), fresh.end(), rowOne.begin(), rowOne.end())) {
      ++scriptStarts;
    }
    previous = fresh;
  }
  EXPECT_GE(scriptStarts, 3);
}

TEST_F(LightingPreviewTest, ATickDuringAStepOfTheSameModeIsSkipped) {
  Select(4);
  int shown = 0;
  bool nested = true;
  preview_.Step(settings_, keyColours_, [&](const PreviewFrame&) {
    ++shown;
    // This call comes while the outer step of mode 4 is still showing its frame. It must return
    // false and not call its own callback, which would raise shown to 2.
    nested = preview_.Step(settings_, keyColours_, [&](const PreviewFrame&) { ++shown; });
  });
  EXPECT_FALSE(nested);
  EXPECT_EQ(shown, 1);
  // Nothing moved for the skipped tick: the wheel is at its second place.
  EXPECT_EQ(Step()[Key("Esc").Slot()], ColourWheel[4]);

  // A step of another mode may run meanwhile.
  preview_.Step(settings_, keyColours_, [&](const PreviewFrame&) {
    // The mode is changed in a copy, because settings_ is the object the outer step was given and
    // must stay at mode 4. The inner step runs since its mode differs from the one in progress.
    LightSettings other = settings_;
    other.mode = 1;
    nested = preview_.Step(other, keyColours_, [](const PreviewFrame&) {});
  });
  EXPECT_TRUE(nested);
}

}  // namespace
}  // namespace model
