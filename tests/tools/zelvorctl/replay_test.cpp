// A recording made with zelvorctl doctor --record, replayed through the hidraw library: zelvorctl
// says the same of it as of the live virtual keyboard it was recorded from, and a recording holds
// nothing but reads.
#include <fstream>
#include <iterator>

#include "device/command_numbers.hpp"
#include "device/report_packet.hpp"
#include "hidserv/hidraw/keyboard_recording.hpp"
#include "zelvorctl_fixture.hpp"

namespace zelvor_test {
namespace {

namespace fs = std::filesystem;

// The default for Replay. The first test compares it with a live keyboard nothing has changed, so
// it has to be recorded again when the virtual keyboard's starting state changes.
const fs::path kExample = fs::path(ZELVOR_TEST_DATA_DIR) / "recordings/virtual_keyboard.zrec";

// Read as binary, since backups are compared byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayTest : public ZelvorctlFixture {
 protected:
  // The same commands as with Run, but with the replay library given and the recording named in
  // ZELVOR_REPLAY.
  ProcessOutcome Replay(std::vector<std::string> args, const fs::path& recording = kExample) {
    return Run(std::move(args), ZELVOR_REPLAY_LIBRARY, {{"ZELVOR_REPLAY", recording.string()}});
  }
};

TEST_F(ReplayTest, InfoLightingAndBackupSayWhatTheLiveKeyboardSays) {
  const std::vector<std::vector<std::string>> commands = {
      {"info"}, {"lighting"}, {"lighting", "--json"}, {"profile"}};
  for (const auto& command : commands) {
    const ProcessOutcome live = Run(command);
    const ProcessOutcome replayed = Replay(command);
    EXPECT_EQ(live.exitCode, 0) << command[0] << ": " << live.output;
    EXPECT_EQ(replayed.exitCode, live.exitCode) << command[0];
    EXPECT_EQ(replayed.output, live.output) << command[0];
  }
  // Fatal checks, because two backups that were never written would both read as empty and compare
  // equal.
  ASSERT_EQ(Run({"backup", (root_ / "live.zvp").string()}).exitCode, 0);
  ASSERT_EQ(Replay({"backup", (root_ / "replayed.zvp").string()}).exitCode, 0);
  EXPECT_EQ(ReadFile(root_ / "replayed.zvp"), ReadFile(root_ / "live.zvp"));
}

TEST_F(ReplayTest, AReplayedKeyboardTakesNoChange) {
  const ProcessOutcome change = Replay({"profile", "2"});
  EXPECT_EQ(change.exitCode, 1) << change.output;
  // The profile is asked for in a new run, which still answers 1 after the refused change.
  EXPECT_EQ(Replay({"profile"}).output, "1\n");
}

TEST_F(ReplayTest, ARecordingHoldsOnlyReadsAndReplaysAsItsKeyboard) {
  const fs::path file = root_ / "fresh.zrec";
  const ProcessOutcome recorded = Run({"doctor", "--record", file.string()});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  std::string error;
  const auto recording = hidserv::hidraw::ParseRecording(ReadFile(file), error);
  // Fatal, as the loop below dereferences the recording.
  ASSERT_TRUE(recording) << error;
  // The commands a recording may hold. Begin and end are among them because they frame other
  // commands and change nothing themselves; a further read that doctor learns to send has to be
  // added here.
  const uint8_t reads[] = {device::command::kBegin,
                           device::command::kEnd,
                           device::command::kReadInfo,
                           device::command::kReadSettings,
                           device::command::kReadKeyMatrix,
                           device::command::kReadMacros,
                           device::command::kReadDefaultMatrix};
  for (const auto& exchange : recording->exchanges) {
    // at() throws on a request too short to hold a command byte, so such a request fails the test
    // as well.
    const uint8_t command = exchange.request.at(device::report_offset::kCommand);
    EXPECT_NE(std::find(std::begin(reads), std::end(reads), command), std::end(reads))
        << "command " << int{command};
  }
  // The recording was made in this test from the fixture's own keyboard, so this comparison does
  // not depend on the stored example.
  EXPECT_EQ(Replay({"lighting"}, file).output, Run({"lighting"}).output);
}

}  // namespace
}  // namespace zelvor_test
