// The recording file of zelvorctl doctor --record: what is written reads back the same, and text
// that is not a recording is refused with the line that is wrong.
#include "hidserv/hidraw/keyboard_recording.hpp"

#include <gtest/gtest.h>

namespace hidserv::hidraw {
namespace {

// Round trip through FormatRecording and ParseRecording; the node is compared field by field, the
// exchanges by their number and the last reply.
TEST(KeyboardRecording, ReadsBackWhatItWrote) {
  KeyboardRecording recording;
  // The line break must not leave the second half as a line of its own, which ParseRecording would
  // refuse as an unknown word.
  recording.comment = "two lines\nof comment";
  recording.nodes.push_back({"hidraw1", "0003:00000C45:00005004", "Zelvor Keyboard", {0x05, 0x0C}});
  recording.exchanges.push_back({{0x04, 0x2F, 0x00, 0x03}, {0x04, 0xB6, 0x02, 0x03, 0x2C}});
  // Same request as above, but the reply ends in 0x2D instead of 0x2C: both must survive in order,
  // since playback hands out repeated replies in turn.
  recording.exchanges.push_back({{0x04, 0x2F, 0x00, 0x03}, {0x04, 0xB6, 0x02, 0x03, 0x2D}});
  const std::string text = FormatRecording(recording);
  EXPECT_EQ(text.substr(0, text.find('\n')), "zelvor-keyboard-recording 1");
  std::string error;
  const auto read = ParseRecording(text, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->nodes.size(), 1u);
  EXPECT_EQ(read->nodes[0].name, "hidraw1");
  EXPECT_EQ(read->nodes[0].hidId, "0003:00000C45:00005004");
  EXPECT_EQ(read->nodes[0].hidName, "Zelvor Keyboard");
  EXPECT_EQ(read->nodes[0].descriptor, recording.nodes[0].descriptor);
  ASSERT_EQ(read->exchanges.size(), 2u);
  EXPECT_EQ(read->exchanges[1].reply, recording.exchanges[1].reply);
}

TEST(KeyboardRecording, RefusesTextThatIsNotARecording) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"", "line 0: empty"},
      {"hello\n", "line 1: not a keyboard recording"},
      {"zelvor-keyboard-recording 1\nreply 04\n", "line 2: reply out of turn"},
      {"zelvor-keyboard-recording 1\nrequest 04\nrequest 04\n", "line 3: request out of turn"},
      {"zelvor-keyboard-recording 1\nrequest 04\n", "line 2: a request without its reply"},
      {"zelvor-keyboard-recording 1\nrequest 4g\n", "line 2: request that is not hexadecimal"},
      {"zelvor-keyboard-recording 1\ndescriptor 05\n", "line 2: descriptor before any node"},
      {"zelvor-keyboard-recording 1\nnode hidraw0\ndescriptor\n", "line 3: a descriptor that"},
      {"zelvor-keyboard-recording 1\nwrite 04\n", "line 2: unknown 'write'"},
  };
  for (const auto& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseRecording(c.text, error)) << c.text;
    // rfind from position 0 matches only at the start, so a case may give just the beginning of a
    // message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

}  // namespace
}  // namespace hidserv::hidraw
