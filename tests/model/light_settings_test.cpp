/*
 * Checks how the keyboard's raw settings blocks become named lighting values, and how lighting and
 * key colours are read and written. The first tests decode hand-made blocks with no keyboard: the
 * lighting profile picks one of three blocks, and some byte values leave a setting as it was. The
 * fixture tests run against an in-process keyboard, where data goes from its stores through a read
 * into LightSettings, or from a colour table to a store address. Queued faults show which parts of
 * the settings survive a failed read.
 */
#include "model/light_settings.hpp"

#include <gtest/gtest.h>

#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/key_color_table.hpp"
#include "model_home.hpp"
#include "store/key_colour_switch.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;

// Bytes that are not listed stay 0, which decoding treats as a value and not as missing. Positions
// must lie inside the block.
device::SettingsBlock Block(std::initializer_list<std::pair<int, uint8_t>> bytes) {
  device::SettingsBlock block{};
  for (const auto& [at, value] : bytes) block[at] = value;
  return block;
}

TEST(LightSettingsTest, TheLightingProfilesBlockDecodesToNamedValues) {
  LightSettings s;
  s.lightingProfile = 2;
  // A different mode in block 0 makes the test fail if decoding ignores the lighting profile and
  // takes the first block.
  s.blocks[0] = Block({{0, 9}});
  s.blocks[2] = Block({{0, 3},
                       {1, 4},
                       {2, 2},
                       {3, 255},
                       {4, 7},
                       {5, 0x12},
                       {6, 0x34},
                       {7, 0x56},
                       {15, 2},
                       {17, 3},
                       {19, 1},
                       {25, 1},
                       {26, 2},
                       {27, 3},
                       {28, 5},
                       {30, 9},
                       {33, 0}});
  DecodeLighting(s, false, false);
  EXPECT_EQ(s.mode, 3);
  EXPECT_EQ(s.brightness, 4);
  EXPECT_EQ(s.speed, 2);
  EXPECT_EQ(s.direction, 255);
  // Byte 4 holds 7, so the flag counts as on for a value other than 1. Byte 28 with 5 shows the
  // same for the second colour's switch.
  EXPECT_TRUE(s.multicolour);
  // The first byte is the lowest: 0x12, 0x34, 0x56 at bytes 5 to 7 become 0x563412. The second
  // colour follows the same order from byte 25.
  EXPECT_EQ(s.colour, 0x563412u);
  EXPECT_EQ(s.reportRate, 2);
  EXPECT_EQ(s.mode17Colour, 3);
  EXPECT_TRUE(s.switch19);
  EXPECT_EQ(s.secondColour, 0x030201u);
  EXPECT_TRUE(s.secondColourSwitch);
  EXPECT_EQ(s.thirdColour, 9u);
  EXPECT_FALSE(s.thirdColourSwitch);
}

// Byte 18 matters only in mode 7, where 1 sets the switch, 0 clears it and 2 leaves it alone. Byte
// 19 is read in the other modes too: 0 clears its switch, as the rows that start with it on show,
// and 5 keeps it.
TEST(LightSettingsTest, DecodingEdgeCases) {
  const struct {
    const char* what;
    device::SettingsBlock block;
    bool switchBefore;
    int reportRate;
    bool mode7Switch;
    bool switch19;
  } cases[] = {
      {"report rate 7 reads as 3", Block({{15, 7}}), false, 3, false, false},
      {"mode 7 with byte 18 = 1", Block({{0, 7}, {18, 1}}), false, 0, true, false},
      {"mode 7 with byte 18 = 2 keeps the switch", Block({{0, 7}, {18, 2}}), true, 0, true, false},
      {"mode 7 with byte 18 = 0", Block({{0, 7}, {18, 0}}), true, 0, false, false},
      {"byte 18 outside mode 7 is ignored", Block({{0, 6}, {18, 0}}), true, 0, true, false},
      {"switch 19 = 5 keeps the switch", Block({{19, 5}}), true, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LightSettings s;
    s.blocks[0] = c.block;
    // Both switches start from the same value, so a row that starts with true can tell "kept" from
    // "cleared".
    s.mode7Switch = s.switch19 = c.switchBefore;
    DecodeLighting(s, false, false);
    EXPECT_EQ(s.reportRate, c.reportRate);
    EXPECT_EQ(s.mode7Switch, c.mode7Switch);
    EXPECT_EQ(s.switch19, c.switch19);
  }
}

// The result is on if the stored value is on, or if the switch was on before and this is not the
// attach load. Thus before = true with stored = false stays on in a later load and goes off at
// attach.
TEST(LightSettingsTest, ThePerKeySwitchClearsOnlyAtTheAttachLoad) {
  const struct {
    bool before, stored, attach, after;
  } cases[] = {
      {false, true, false, true},   {true, false, false, true}, {true, false, true, false},
      {false, false, false, false}, {true, true, true, true},
  };
  for (const auto& c : cases) {
    LightSettings s;
    s.perKeyModeSwitch = c.before;
    DecodeLighting(s, c.stored, c.attach);
    EXPECT_EQ(s.perKeyModeSwitch, c.after) << c.before << c.stored << c.attach;
  }
}

// Positions count the filled slots only: mode 20 sits in slot 3 but has index 2, because slot 1 is
// empty. Since 0 marks an empty slot it is not found as a mode, and ModeNumberAt can return it for
// an index out of range.
TEST(LightSettingsTest, TheModeListSkipsEmptySlots) {
  std::array<uint8_t, 32> offered{1, 0, 3, 20};
  const ModeList list(offered);
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list.ModeIndexOf(1), 0);
  EXPECT_EQ(list.ModeIndexOf(3), 1);
  EXPECT_EQ(list.ModeIndexOf(20), 2);
  EXPECT_EQ(list.ModeIndexOf(2), std::nullopt);
  EXPECT_EQ(list.ModeIndexOf(0), std::nullopt);
  EXPECT_EQ(list.ModeNumberAt(2), 20);
  EXPECT_EQ(list.ModeNumberAt(3), 0);
  EXPECT_EQ(list.ModeNumberAt(-1), 0);
}

TEST(LightSettingsTest, ModesUseTheirParameters) {
  EXPECT_TRUE(UsesOfMode(20).perKeyColours);
  EXPECT_TRUE(UsesOfMode(20).brightness);
  EXPECT_FALSE(UsesOfMode(19).brightness);
  EXPECT_FALSE(UsesOfMode(6).speed);
  EXPECT_TRUE(UsesOfMode(12).direction);
  EXPECT_FALSE(UsesOfMode(4).colour);
  EXPECT_TRUE(UsesOfMode(16).colour);
  // Mode 17 has a colour setting of its own, so the general colour is reported as unused.
  EXPECT_FALSE(UsesOfMode(17).colour);
  EXPECT_TRUE(UsesOfMode(17).mode17Colour);
}

// Checked while compiling. Settings blocks lie 42 bytes apart, so brightness of profile index 2 is
// 2 * 42 + 1 = 85 and the report rate of index 1 is 42 + 15 = 57. Key colours take 3 bytes per LED
// and 512 per profile: 512 + 3 * 110 = 842.
TEST(LightSettingsTest, WriteAddresses) {
  static_assert(LightingWriteAddress(2, device::settings_offset::kBrightness) == 85);
  static_assert(LightingWriteAddress(1, device::settings_offset::kReportRate) == 57);
  static_assert(device::KeyColorAddress(1, 110) == 842);
  static_assert(device::KeyColorAddress(0, 0) == 0);
}

class LightingOnKeyboardTest : public ::testing::Test {
 protected:
  testing::ModelHome home_;
  InProcessKeyboard kb_;
};

TEST_F(LightingOnKeyboardTest, ReadingTakesTheOfferedModesAndTheThreeBlocks) {
  const std::array<uint8_t, 32> offered = {1, 0, 20};
  kb_.Keyboard().Patch(Store::Info, 12, offered);
  const std::array<uint8_t, 2> profile3 = {20, 2};
  // Address 84 is the start of the block for profile index 2, so these two bytes are its mode and
  // its brightness.
  kb_.Keyboard().Patch(Store::Settings, 84, profile3);
  ASSERT_TRUE(store::WriteKeyColourSwitch(true));
  LightSettings s;
  s.lightingProfile = 2;

  EXPECT_EQ(ReadLightingSettings(s, kb_.Commands(), true), 0);

  // One information request, then a single exchange: begin, three block reads, end.
  EXPECT_EQ(kb_.CommandsReceived(), (std::vector<uint8_t>{3, 1, 5, 5, 5, 2}));
  EXPECT_EQ(ModeList(s.offeredModes).Size(), 2);
  EXPECT_EQ(s.mode, 20);
  EXPECT_EQ(s.brightness, 2);
  EXPECT_EQ(s.blocks[0][0], 1);  // the factory lighting
  EXPECT_TRUE(s.perKeyModeSwitch);
}

TEST_F(LightingOnKeyboardTest, AFailedInformationReadLeavesEverythingButTheModes) {
  LightSettings s;
  s.offeredModes[0] = 5;
  s.blocks[1][1] = 9;
  s.brightness = 4;
  // The first request and its two retries go unanswered, so the read stops before any block is
  // asked for.
  kb_.Keyboard().InjectFault(FaultKind::NoReply, 3);
  EXPECT_EQ(ReadLightingSettings(s, kb_.Commands(), true), -1);
  // The offered modes are emptied even though the read failed, unlike the blocks and the decoded
  // values.
  EXPECT_EQ(s.offeredModes[0], 0);
  EXPECT_EQ(s.blocks[1][1], 9);
  EXPECT_EQ(s.brightness, 4);
}

// Info, begin, then the three blocks: the second block's read is refused.
TEST_F(LightingOnKeyboardTest, ABlockThatCannotBeReadStaysAsItWas) {
  LightSettings s;
  s.blocks[1][1] = 9;
  kb_.Keyboard().InjectFault(FaultKind::None, 3);
  kb_.Keyboard().InjectFault(FaultKind::RefuseFF, 3);
  // Reading and taking are separate steps: this one does not touch the settings, and the result
  // notes for each block whether it arrived.
  const LightingRead read = ReadLighting(kb_.Commands());
  EXPECT_EQ(read.reads.blocksResult, device::kRefusedFF);
  EXPECT_EQ(read.reads.blockRead, (std::array<bool, 3>{true, false, true}));
  // A missing block does not make taking the read fail; the blocks that arrived are copied and the
  // other keeps its 9.
  EXPECT_EQ(TakeLightingRead(s, read, true), 0);
  EXPECT_EQ(s.blocks[0][0], 1);  // the factory lighting
  EXPECT_EQ(s.blocks[1][1], 9);
  EXPECT_EQ(s.blocks[2][0], 1);
}

TEST_F(LightingOnKeyboardTest, KeyColoursGoToTheirLedsAddress) {
  KeyColorTable table;
  table.SetKeyColor(1, 110, 0x563412);
  table.SetKeyColor(1, 126, 0xFFFFFF);  // no such LED: ignored
  EXPECT_EQ(table.KeyColor(1, 110), 0x563412u);
  EXPECT_EQ(table.KeyColor(0, 110), 0u);
  EXPECT_EQ(WriteKeyColorToKeyboard(kb_.Commands(), table, 1, 110), device::kOk);
  const auto requests = kb_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // Request 0 is the begin and request 2 the end, so the colour write is the one in between.
  EXPECT_EQ(requests[1].Address(), 842);
  EXPECT_EQ(requests[1].Length(), 3);
  const auto colours = kb_.Keyboard().Dump(Store::Colors);
  EXPECT_EQ(colours[842], 0x12);
  EXPECT_EQ(colours[843], 0x34);
  EXPECT_EQ(colours[844], 0x56);

  ASSERT_EQ(UploadKeyColors(kb_.Commands(), table, 1), device::kOk);
  // LED 0 of profile index 1 was not given a colour in the table, so the upload leaves 0 at its
  // address, 512.
  EXPECT_EQ(kb_.Keyboard().Dump(Store::Colors)[512], 0);
}

TEST_F(LightingOnKeyboardTest, TheDefaultBlockIsModeOneAtFullBrightness) {
  // The bytes after the first eight are 0 and belong to the comparison as well.
  const std::array<uint8_t, 35> expected = {1, 5, 3, 0, 255, 255, 255, 255};
  EXPECT_EQ(kDefaultLightingBlock, expected);
  ASSERT_EQ(device::WriteSetting(kb_.Commands(), 1, 0, kDefaultLightingBlock), device::kOk);
  EXPECT_EQ(kb_.Requests()[1].Address(), 42);
  EXPECT_EQ(kb_.Requests()[1].Length(), 35);
}

}  // namespace
}  // namespace model
