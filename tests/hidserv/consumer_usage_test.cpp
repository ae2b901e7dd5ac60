#include "hidserv/hidraw/consumer_usage.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "descriptor_files.hpp"

namespace hidserv::hidraw {
namespace {

struct UsageCase {
  const char* file;
  std::vector<uint8_t> report;  // report id first
  uint16_t usage;
};

TEST(ConsumerUsageTest, TakesTheUsageFromWhereTheDescriptorPutsIt) {
  const std::vector<UsageCase> cases = {
      // Our keyboard: one 16-bit array value, which is the usage itself.
      {"zelvor_keyboard_if1", {0x03, 0xFF, 0x02}, 0x02FF},
      {"zelvor_keyboard_if1", {0x03, 0x01, 0x04}, 0x0401},
      {"zelvor_keyboard_if1", {0x03, 0x10, 0x18}, 0x1810},
      {"zelvor_keyboard_if1", {0x03, 0x11, 0x18}, 0x1811},
      {"zelvor_keyboard_if1", {0x03, 0x00, 0x00}, 0},  // released
      // ITE: a 16-bit array up to 572. Values past the logical maximum come as sent, as a
      // keyboard declaring a smaller range than the codes it sends needs.
      {"ite_8595_keyboard", {0x02, 0xE9, 0x00}, 0x00E9},
      {"ite_8595_keyboard", {0x02, 0x3D, 0x02}, 0x023D},
      {"ite_8595_keyboard", {0x02, 0xFF, 0x02}, 0x02FF},
      {"ite_8595_keyboard", {0x02, 0x10, 0x18}, 0x1810},
      {"ite_8595_keyboard", {0x02, 0x11, 0x18}, 0x1811},
      {"ite_8595_keyboard", {0x02, 0x00, 0x00}, 0},
      // Apple: single bits after three constant bits (eject), and a report of five media bits.
      {"apple_wireless_keyboard", {0x11, 0x08}, 0x00B8},
      {"apple_wireless_keyboard", {0x11, 0x10}, 0},  // a vendor-page bit, not a consumer usage
      {"apple_wireless_keyboard", {0x12, 0x01}, 0x00CD},
      {"apple_wireless_keyboard", {0x12, 0x04}, 0x00B4},
      {"apple_wireless_keyboard", {0x12, 0x00}, 0},
      // MI mouse: eight one-bit usages, two of them 16-bit.
      {"mi_wireless_mouse", {0x03, 0x10}, 0x00EA},
      {"mi_wireless_mouse", {0x03, 0x02}, 0x0183},
      {"mi_wireless_mouse", {0x03, 0x80}, 0x0224},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " report " + std::to_string(c.report[0]));
    const std::optional<ReportDescriptor> parsed =
        ParseReportDescriptor(testing::LoadDescriptor(c.file));
    ASSERT_TRUE(parsed.has_value());
    const ApplicationCollection* collection = parsed->CollectionOfInputReport(c.report[0]);
    ASSERT_NE(collection, nullptr);
    const ReportLayout* layout = collection->FindReport(ReportKind::kInput, c.report[0]);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(ConsumerUsageOf(*layout, std::span(c.report).subspan(1)), c.usage);
  }
}

TEST(ConsumerUsageTest, ReportCutShortReadsAsZeroBits) {
  const std::optional<ReportDescriptor> ours =
      ParseReportDescriptor(testing::LoadDescriptor("zelvor_keyboard_if1"));
  ASSERT_TRUE(ours.has_value());
  const ReportLayout* layout = ours->collections[0].FindReport(ReportKind::kInput, 3);
  ASSERT_NE(layout, nullptr);
  const std::vector<uint8_t> half = {0x2A};
  EXPECT_EQ(ConsumerUsageOf(*layout, half), 0x002A);
  EXPECT_EQ(ConsumerUsageOf(*layout, {}), 0);
}

TEST(ConsumerUsageTest, ReadBitsCrossesByteBoundaries) {
  // Two 12-bit values as the MI mouse sends its motion: 0x001 and 0x802.
  const std::vector<uint8_t> data = {0x01, 0x20, 0x80};
  EXPECT_EQ(ReadBits(data, 0, 12), 0x001u);
  EXPECT_EQ(ReadBits(data, 12, 12), 0x802u);
  EXPECT_EQ(ReadBits(data, 20, 8), 0x8u);       // the last four bits are past the end
  EXPECT_EQ(ReadBits(data, 0, 40), 0x802001u);  // at most 32 bits, zeros past the end
}

}  // namespace
}  // namespace hidserv::hidraw
