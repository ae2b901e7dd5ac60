/*
 * Holds the table of key buttons to its rules. The first test puts control numbers, lights and key
 * codes into sets that already hold the G-key and Fn values, so a clash with those fails too. The
 * others check that each button's key can be picked and named, and that a control number leads
 * back to its table index and light.
 */
#include "model/key_positions.hpp"

#include <gtest/gtest.h>

#include <set>

#include "model/pick_list.hpp"

namespace model {
namespace {

TEST(KeyPositionsTest, ControlsKeysAndLightsAreEachUsedOnce) {
  std::set<int> controls(GKeyButtonControls.begin(), GKeyButtonControls.end());
  controls.insert(kFnButtonControl);
  std::set<int> leds = {kFnLed, kGKeyLed};
  std::set<KeyCode> keys;
  for (const KeyPosition& position : KeyPositionTable) {
    SCOPED_TRACE(position.ControlId);
    // insert gives false in second when the value is already there, from an earlier row or from
    // the seeded G-key and Fn controls.
    EXPECT_TRUE(controls.insert(position.ControlId).second);
    EXPECT_GE(position.ControlId, 1000);
    EXPECT_LE(position.ControlId, 1221);
    EXPECT_TRUE(leds.insert(position.Led).second);
    EXPECT_LT(position.Led, device::kLedCount);
    EXPECT_TRUE(keys.insert(position.Code).second);
  }
  // The 1 is the Fn button. A duplicate inside GKeyButtonControls would vanish silently when the
  // set is built, and only this sum shows it.
  EXPECT_EQ(controls.size(), KeyPositionTable.size() + GKeyButtonControls.size() + 1);
}

TEST(KeyPositionsTest, EveryButtonShowsAKeyOfThePickList) {
  for (const KeyPosition& position : KeyPositionTable) {
    SCOPED_TRACE(position.ControlId);
    EXPECT_LT(KeyCodeToPick(position.Code), kPickListSize);
    EXPECT_FALSE(NameKeyOf(position.Code).empty());
  }
}

TEST(KeyPositionsTest, ControlsFindTheirPositionAndLight) {
  struct Case {
    int control;
    std::optional<std::size_t> position;
    uint8_t led;
  };
  const Case cases[] = {
      {1058, 0, 64},    // A
      {1090, 40, 108},  // Space
      {1022, 37, 0},    // Esc
      {1089, 80, 113},  // Right Ctrl
      {1120, 96, 123},  // Num 0
      {1200, 105, 96},  // K56
      {1000, std::nullopt, kGKeyLed},
      {1004, std::nullopt, kGKeyLed},
      {1140, std::nullopt, kGKeyLed},
      {1143, std::nullopt, kGKeyLed},
      {kFnButtonControl, std::nullopt, kFnLed},
      {1016, std::nullopt, 0},  // D1 has no light of its own
      {0, std::nullopt, 0},
      {-1, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(PositionOfControl(c.control), c.position);
    EXPECT_EQ(LedOfControl(c.control), c.led);
  }
  for (uint16_t control : GKeyButtonControls) EXPECT_EQ(LedOfControl(control), kGKeyLed);
}

}  // namespace
}  // namespace model
