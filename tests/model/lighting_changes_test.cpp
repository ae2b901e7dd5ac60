/*
 * Checks that a change to a lighting setting updates the model and reaches the keyboard as one
 * exchange of settings writes. A table lists each change with the writes it should cause, and a
 * helper takes the writes out of the keyboard's request log for comparison. The other tests cover
 * what the table cannot show: modes that are not sent, bytes the default lighting leaves alone,
 * and the result when the keyboard refuses.
 */
#include "model/lighting_changes.hpp"

#include <gtest/gtest.h>

#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/report_rate.hpp"
#include "platform/colour_value.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;

// One settings write as the keyboard received it.
struct Write {
  uint16_t address;
  std::vector<uint8_t> bytes;
  bool operator==(const Write&) const = default;
};

// The settings writes of the keyboard's log, after checking that they came in one exchange.
std::vector<Write> OneExchangeOfWrites(const InProcessKeyboard& kb) {
  const auto requests = kb.Requests();
  EXPECT_GE(requests.size(), 2u);
  EXPECT_EQ(requests.front().Command(), device::command::kBegin);
  EXPECT_EQ(requests.back().Command(), device::command::kEnd);
  std::vector<Write> writes;
  // Skips the begin and the end. Writing the bound as i + 1 avoids subtracting from an unsigned
  // size that could be 0.
  for (std::size_t i = 1; i + 1 < requests.size(); ++i) {
    EXPECT_EQ(requests[i].Command(), device::command::kWriteSettings);
    const auto& r = requests[i];
    // The payload starts at byte 8 of the report. Only the length the report states is copied, so
    // padding after it does not enter the comparison.
    writes.push_back({r.Address(), {r.bytes.begin() + 8, r.bytes.begin() + 8 + r.Length()}});
  }
  return writes;
}

struct ChangeCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; whatever
  // a change needs has to come through its two arguments.
  int (*change)(LightSettings&, device::CommandSet&);
  std::vector<Write> writes;  // with lighting profile 2 and multicolour on before the change
};

// Addresses are 84, the start of the block for profile index 2, plus the setting's offset: speed
// is 84 + 2 = 86 and the report rate 84 + 15 = 99. Order counts where a change makes two writes,
// as with a colour, which clears the multicolour flag at 88 before writing 89 to 91.
const ChangeCase kChanges[] = {
    {"mode 4 writes only the mode",
     [](auto& s, auto& c) { return ChangeLightMode(s, c, 4); },
     {{84, {4}}}},
    {"mode 5 writes the multicolour flag with it",
     [](auto& s, auto& c) { return ChangeLightMode(s, c, 5); },
     {{84, {5}}, {88, {1}}}},
    {"mode 20 writes only the mode",
     [](auto& s, auto& c) { return ChangeLightMode(s, c, 20); },
     {{84, {20}}}},
    {"brightness", [](auto& s, auto& c) { return ChangeBrightness(s, c, 3); }, {{85, {3}}}},
    {"speed", [](auto& s, auto& c) { return ChangeSpeed(s, c, 5); }, {{86, {5}}}},
    {"direction", [](auto& s, auto& c) { return ChangeDirection(s, c, 255); }, {{87, {255}}}},
    {"a colour turns multicolour off first",
     [](auto& s, auto& c) { return ChangeColour(s, c, platform::ColourOf(0x12, 0x34, 0x56)); },
     {{88, {0}}, {89, {0x12, 0x34, 0x56}}}},
    {"multicolour", [](auto& s, auto& c) { return ChangeMulticolour(s, c, false); }, {{88, {0}}}},
    {"mode-17 colour", [](auto& s, auto& c) { return ChangeMode17Colour(s, c, 2); }, {{101, {2}}}},
    {"report rate", [](auto& s, auto& c) { return ChangeReportRate(s, c, 3); }, {{99, {3}}}},
    {"the default lighting writes bytes 0 to 34 whole",
     [](auto& s, auto& c) { return RestoreDefaultLighting(s, c); },
     {{84, {kDefaultLightingBlock.begin(), kDefaultLightingBlock.end()}}}},
};

TEST(LightingChanges, EachChangeIsOneExchangeInTheLightingProfilesBlock) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    InProcessKeyboard kb;
    LightSettings s;
    s.lightingProfile = 2;
    // On beforehand, so that mode 5 has a 1 to send along and the changes that turn it off have
    // something to clear.
    s.multicolour = true;
    ASSERT_EQ(c.change(s, kb.Commands()), device::kOk);
    EXPECT_EQ(OneExchangeOfWrites(kb), c.writes);
    const auto stored = kb.Keyboard().Dump(Store::Settings);
    for (const Write& w : c.writes) {
      // The log shows what was sent; this shows that it also arrived at the right place in the
      // store.
      EXPECT_TRUE(std::equal(w.bytes.begin(), w.bytes.end(), stored.begin() + w.address));
    }
  }
}

TEST(LightingChanges, TheModelFollowsAndAModeTheProgramDoesNotKnowIsNotWritten) {
  InProcessKeyboard kb;
  LightSettings s;
  s.multicolour = true;
  ASSERT_EQ(ChangeColour(s, kb.Commands(), 0x0000FF), device::kOk);
  EXPECT_FALSE(s.multicolour);
  EXPECT_EQ(s.colour, 0x0000FFu);
  // The change reports success and the model takes mode 19, yet no request goes out.
  ASSERT_EQ(ChangeLightMode(s, kb.Commands(), 19), device::kOk);
  EXPECT_EQ(s.mode, 19);
  // Begin, multicolour flag, colour and end make four; a write for mode 19 would have added to
  // them.
  EXPECT_EQ(kb.Requests().size(), 4u);  // the colour's exchange only
  EXPECT_FALSE(ProgramWritesMode(0));
  EXPECT_FALSE(ProgramWritesMode(19));
  EXPECT_TRUE(ProgramWritesMode(18));
}

TEST(LightingChanges, TheDefaultLightingIsTakenByTheModelAndKeepsTheRestOfTheBlock) {
  InProcessKeyboard kb;
  LightSettings s;
  s.lightingProfile = 1;
  s.blocks[1][device::settings_offset::kMode] = 12;
  // The first byte after the written range serves as a marker: a restore that replaced the whole
  // block would wipe it.
  s.blocks[1][device::kSettingsBlockWriteSize] = 0x5A;  // beyond what the default writes
  s.mode = 12;
  s.speed = 0;
  ASSERT_EQ(RestoreDefaultLighting(s, kb.Commands()), device::kOk);
  EXPECT_EQ(s.mode, 1);
  EXPECT_EQ(s.brightness, 5);
  EXPECT_EQ(s.speed, 3);
  // The default block holds 255 for this flag, which reads as on.
  EXPECT_TRUE(s.multicolour);
  EXPECT_EQ(s.colour, platform::ColourOf(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(s.blocks[1][device::kSettingsBlockWriteSize], 0x5A);
  EXPECT_EQ(s.blocks[0][device::settings_offset::kMode], 0);  // other profiles stay
}

TEST(LightingChanges, ARefusedWriteOrBeginIsTheChangesResult) {
  InProcessKeyboard kb;
  LightSettings s;
  // A refusal is tried three times before it counts.
  kb.Keyboard().InjectFault(FaultKind::None);  // the begin goes through
  kb.Keyboard().InjectFault(FaultKind::RefuseFF, 3);
  EXPECT_EQ(ChangeBrightness(s, kb.Commands(), 2), device::kRefusedFF);
  EXPECT_EQ(s.brightness, 2);  // the model changes whatever the keyboard answered
  // Nothing is let through first this time, so the refusals meet the begin itself, and its error
  // becomes the result without a settings write being accepted.
  kb.Keyboard().InjectFault(FaultKind::RefuseFE, 3);
  EXPECT_EQ(ChangeSpeed(s, kb.Commands(), 1), device::kRefusedFE);
  EXPECT_EQ(kb.CommandsReceived().back(), device::command::kEnd);  // the exchange still ends
}

TEST(ReportRate, RatesAreLookedUpByTheirHertz) {
  EXPECT_EQ(ReportRateIndexOfHertz(1000), 0);
  EXPECT_EQ(ReportRateIndexOfHertz(125), 3);
  // Index 0 is a real rate, 1000 Hz, so an unknown rate has to come back as an empty optional and
  // not as 0.
  EXPECT_EQ(ReportRateIndexOfHertz(0), std::nullopt);
  EXPECT_EQ(ReportRateIndexOfHertz(333), std::nullopt);
}

}  // namespace
}  // namespace model
