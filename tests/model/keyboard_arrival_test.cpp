/*
 * Checks the single read made when a keyboard arrives: its configuration, its lighting and, if it
 * offers the right mode, the user modes of the active profile. An in-process keyboard answers the
 * commands and logs each request. The first test lets a second thread send commands meanwhile and
 * then searches that log for one that came in between.
 */
#include "model/keyboard_arrival.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "device/command_numbers.hpp"
#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/keyboard_backup.hpp"
#include "model_home.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;
namespace command = device::command;

class KeyboardArrivalTest : public ::testing::Test {
 protected:
  // The facts are read before a test patches the offered modes, and every arrival is given these
  // earlier facts.
  void SetUp() override { ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).infoRead); }
  void OfferModes(std::array<uint8_t, device::kOfferedModeSlots> modes) {
    kb_.Keyboard().Patch(Store::Info, device::device_info_offset::kOfferedModes, modes);
  }

  testing::ModelHome home_;
  InProcessKeyboard kb_;
  KeyboardFacts facts_;
};

// What an arrival reads is what the window's own reads would give: the configuration, the
// lighting, and the user modes of the active profile; and while it reads, no command of another
// thread comes between its commands.
TEST_F(KeyboardArrivalTest, ReadsTheConfigurationTheLightingAndTheActiveProfilesUserModesAtOnce) {
  // Mode 20 is what brings the user modes in: the next test offers only 1, 2 and 3 and gets none.
  OfferModes({1, 20});
  ASSERT_EQ(kb_.Commands().SetActiveProfile(1), device::kOk);
  // Stored under profile 1, which was just made active, so a read that took profile 0 would miss
  // the mode, the name and the colour.
  ASSERT_TRUE(store::WriteCurrentUserMode(1, 3));
  ASSERT_TRUE(store::WriteUserModeName(1, 3, "Evening"));
  ASSERT_TRUE(store::WriteKeyColour(1, 3, 64, 0x563412, false));
  const std::optional<std::vector<uint8_t>> configuration =
      ReadConfigurationBytes(kb_.Commands(), facts_, 0);
  ASSERT_TRUE(configuration.has_value());
  const std::size_t before = kb_.Requests().size();

  std::atomic<bool> reading{true};
  std::atomic<int> otherReads{0};
  std::thread other([&] {
    device::DeviceKeyMatrix matrix{};
    while (reading) {
      EXPECT_EQ(kb_.Commands().CmdReadDefaultMatrix(matrix), device::kOk);
      ++otherReads;
    }
  });
  while (otherReads == 0) std::this_thread::yield();
  // The other thread has had at least one answer by now, so it is already sending when the arrival
  // starts.
  const KeyboardArrival arrival = ReadKeyboardArrival(kb_.Commands(), facts_, 0);
  reading = false;
  // Joined before the log is searched, since the thread adds to it while it runs.
  other.join();

  EXPECT_EQ(arrival.configuration, configuration);
  EXPECT_EQ(arrival.lighting.reads.infoResult, device::kOk);
  EXPECT_EQ(arrival.lighting.info.offeredModes[1], 20);
  ASSERT_TRUE(arrival.userModes.has_value());
  EXPECT_EQ(arrival.userModes->profile, 1);
  EXPECT_EQ(arrival.userModes->names[3], "Evening");
  EXPECT_EQ(arrival.userModes->current.mode, 3);
  EXPECT_EQ(arrival.userModes->current.colours[64], 0x563412u);
  std::vector<uint8_t> commands;
  for (std::size_t i = before; i < kb_.Requests().size(); ++i) {
    commands.push_back(kb_.Requests()[i].Command());
  }
  // The arrival's stretch runs from its first key matrix read to the next kEnd. If no such read is
  // found, the second search starts at the end as well and the assertion fails.
  const auto first = std::find(commands.begin(), commands.end(), command::kReadKeyMatrix);
  const auto last = std::find(first, commands.end(), command::kEnd);
  ASSERT_NE(last, commands.end());
  EXPECT_EQ(std::count(first, last, command::kReadDefaultMatrix), 0);
}

TEST_F(KeyboardArrivalTest, UserModesComeOnlyFromAKeyboardOfferingThePerKeyColourMode) {
  OfferModes({1, 2, 3});
  const KeyboardArrival arrival = ReadKeyboardArrival(kb_.Commands(), facts_, 0);
  EXPECT_TRUE(arrival.configuration.has_value());
  EXPECT_FALSE(arrival.userModes.has_value());
}

TEST_F(KeyboardArrivalTest, AKeyboardThatDoesNotAnswerGivesNothingToTakeIn) {
  // Set only after SetUp, which needs an answering keyboard for the facts.
  kb_.Keyboard().InjectFault(FaultKind::RefuseFF, 100);
  const KeyboardArrival arrival = ReadKeyboardArrival(kb_.Commands(), facts_, 0);
  EXPECT_FALSE(arrival.configuration.has_value());
  // The lighting has no empty state, so a failed read shows only in its result code.
  EXPECT_NE(arrival.lighting.reads.infoResult, device::kOk);
  EXPECT_FALSE(arrival.userModes.has_value());
}

}  // namespace
}  // namespace model
