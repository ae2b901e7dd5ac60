/*
 * Checks that ParseReportDescriptor turns descriptor bytes into top-level collections, their
 * report ids and the bit layout of each report, and that it returns nothing for malformed input.
 * Whole descriptors come from files through LoadDescriptor; small byte sequences written in the
 * tests cover single rules and edge cases. The tests share no state: each parses its own input and
 * looks at the returned ReportDescriptor. Several are driven by tables whose entries carry a file
 * name or label that a failure prints, so the broken case can be told from the output.
 */
#include "hidserv/hidraw/report_descriptor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "descriptor_files.hpp"

namespace hidserv::hidraw {
namespace {

using testing::LoadDescriptor;

// Report ids are compared as an ordered list, so they must stand in the order the parser records
// them, and an empty list is expected of a device that uses none.
struct ExpectedCollection {
  uint16_t usagePage;
  uint16_t usage;
  std::vector<uint8_t> reportIds;
};

struct DescriptorCase {
  const char* file;
  bool usesReportIds;
  std::vector<ExpectedCollection> collections;
};

// The bits a report occupies after its report id, from its fields' layout.
uint32_t ReportBits(const ApplicationCollection& collection, ReportKind kind, uint8_t reportId) {
  const ReportLayout* layout = collection.FindReport(kind, reportId);
  // A missing report gives 0, which no entry of the layout table expects, so a report the parser
  // failed to find shows up as a failure.
  if (layout == nullptr) return 0;
  // Fields are measured by where they end, not added up, so gaps count. A field at bit 8 with six
  // items of 8 bits ends at 8 + 8 * 6 = 56, and the furthest end is the report's length.
  uint32_t end = 0;
  for (const ReportField& f : layout->fields)
    end = std::max(end, f.bitOffset + f.bitSize * f.count);
  return end;
}

TEST(ReportDescriptorTest, FindsTheTopLevelCollectionsOfRealDevices) {
  const std::vector<DescriptorCase> cases = {
      {"zelvor_keyboard_if0", false, {{0x0001, 0x0006, {}}}},
      {"zelvor_keyboard_if1",
       true,
       {{0x000C, 0x0001, {3}}, {0xFF1C, 0x0092, {4}}, {0x0008, 0x0089, {5}}}},
      {"ite_8595_keyboard",
       true,
       {{0xFF85, 0x0095, {0x5A}},
        {0x0001, 0x0006, {1}},
        {0x000C, 0x0001, {2}},
        {0x0001, 0x000C, {3}},
        {0x0088, 0x0001, {4}},
        {0x0001, 0x0080, {5}}}},
      {"ite_8595_keyboard_long_items",
       true,
       {{0xFF85, 0x0095, {0x5A}},
        {0x0001, 0x0006, {1}},
        {0x000C, 0x0001, {2}},
        {0x0001, 0x000C, {3}},
        {0x0088, 0x0001, {4}},
        {0x0001, 0x0080, {5}}}},
      // The logical collection nested in the second consumer collection is not a top-level one.
      {"apple_wireless_keyboard",
       true,
       {{0x0001, 0x0006, {1}}, {0x000C, 0x0001, {0x47}}, {0x000C, 0x0001, {9, 0x11, 0x12, 0x13}}}},
      {"mi_wireless_mouse", true, {{0x0001, 0x0002, {1, 2}}, {0x000C, 0x0001, {3}}}},
      {"wheel_mouse", false, {{0x0001, 0x0002, {}}}},
  };
  for (const DescriptorCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::optional<ReportDescriptor> parsed = ParseReportDescriptor(LoadDescriptor(c.file));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->usesReportIds, c.usesReportIds);
    ASSERT_EQ(parsed->collections.size(), c.collections.size());
    for (std::size_t i = 0; i < c.collections.size(); ++i) {
      EXPECT_EQ(parsed->collections[i].usagePage, c.collections[i].usagePage) << "collection " << i;
      EXPECT_EQ(parsed->collections[i].usage, c.collections[i].usage) << "collection " << i;
      EXPECT_EQ(parsed->collections[i].reportIds, c.collections[i].reportIds) << "collection " << i;
    }
  }
}

TEST(ReportDescriptorTest, LaysOutReportsBitByBit) {
  struct LayoutCase {
    const char* file;
    std::size_t collection;
    ReportKind kind;
    uint8_t reportId;
    uint32_t bits;
  };
  // Lengths leave out the report id: the 64-byte command report counts 63 * 8 = 504 bits. Report
  // id 0 stands for a device whose reports carry no id.
  const LayoutCase cases[] = {
      // Our command report: report id 4 and 63 bytes, the same both ways.
      {"zelvor_keyboard_if1", 1, ReportKind::kInput, 4, 63 * 8},
      {"zelvor_keyboard_if1", 1, ReportKind::kOutput, 4, 63 * 8},
      {"zelvor_keyboard_if1", 0, ReportKind::kInput, 3, 16},
      {"zelvor_keyboard_if1", 2, ReportKind::kOutput, 5, 8},
      {"zelvor_keyboard_if0", 0, ReportKind::kInput, 0, 64},
      {"zelvor_keyboard_if0", 0, ReportKind::kOutput, 0, 8},
      {"ite_8595_keyboard", 0, ReportKind::kFeature, 0x5A, 128},
      {"ite_8595_keyboard", 1, ReportKind::kInput, 1, 64},
      {"ite_8595_keyboard_long_items", 1, ReportKind::kInput, 1, 64},
      {"mi_wireless_mouse", 0, ReportKind::kInput, 1, 24},
      {"mi_wireless_mouse", 0, ReportKind::kInput, 2, 24},
      {"apple_wireless_keyboard", 2, ReportKind::kInput, 0x12, 8},
      {"apple_wireless_keyboard", 2, ReportKind::kFeature, 9, 24},
      {"wheel_mouse", 0, ReportKind::kInput, 0, 32},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " report " + std::to_string(c.reportId));
    const std::optional<ReportDescriptor> parsed = ParseReportDescriptor(LoadDescriptor(c.file));
    ASSERT_TRUE(parsed.has_value());
    ASSERT_LT(c.collection, parsed->collections.size());
    EXPECT_EQ(ReportBits(parsed->collections[c.collection], c.kind, c.reportId), c.bits);
  }
}

TEST(ReportDescriptorTest, FindsTheCollectionOfAnInputReport) {
  const std::optional<ReportDescriptor> ours =
      ParseReportDescriptor(LoadDescriptor("zelvor_keyboard_if1"));
  ASSERT_TRUE(ours.has_value());
  ASSERT_NE(ours->CollectionOfInputReport(4), nullptr);
  EXPECT_EQ(ours->CollectionOfInputReport(4)->usagePage, 0xFF1C);
  EXPECT_EQ(ours->CollectionOfInputReport(3)->usagePage, 0x000C);
  EXPECT_EQ(ours->CollectionOfInputReport(5), nullptr);  // an output report only
  EXPECT_EQ(ours->CollectionOfInputReport(7), nullptr);
  EXPECT_NE(ours->FindCollection(0x0008, 0x0089), nullptr);
  EXPECT_EQ(ours->FindCollection(0x0008, 0x0001), nullptr);

  const std::optional<ReportDescriptor> mouse =
      ParseReportDescriptor(LoadDescriptor("wheel_mouse"));
  ASSERT_TRUE(mouse.has_value());
  // A device without report ids is looked up under id 0, so callers need no separate path for it.
  ASSERT_NE(mouse->CollectionOfInputReport(0), nullptr);
  EXPECT_EQ(mouse->CollectionOfInputReport(0)->usage, 0x0002);
}

TEST(ReportDescriptorTest, ReadsUsagesThatCarryTheirOwnPage) {
  // Usage 0x000C0001 in four bytes names the consumer collection while the usage page is 0x01;
  // a pushed and popped usage page leaves the next collection on page 0x01.
  const std::vector<uint8_t> bytes = {0x05, 0x01, 0x0B, 0x01, 0x00, 0x0C, 0x00, 0xA1, 0x01, 0xC0,
                                      0xA4, 0x05, 0x0C, 0xB4, 0x09, 0x02, 0xA1, 0x01, 0xC0};
  const std::optional<ReportDescriptor> parsed = ParseReportDescriptor(bytes);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->collections.size(), 2u);
  // The four-byte usage splits into halves: 0x000C0001 gives page 0x000C and usage 0x0001,
  // overriding the page 0x01 set just before.
  EXPECT_EQ(parsed->collections[0].usagePage, 0x000C);
  EXPECT_EQ(parsed->collections[0].usage, 0x0001);
  // 0xA4 saves page 0x01, 0x05 0x0C changes it to 0x0C and 0xB4 brings 0x01 back, so the two-byte
  // usage item 0x09 0x02 is read on page 0x0001.
  EXPECT_EQ(parsed->collections[1].usagePage, 0x0001);
  EXPECT_EQ(parsed->collections[1].usage, 0x0002);
}

TEST(ReportDescriptorTest, RefusesMalformedDescriptors) {
  struct BadCase {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Seventeen pushes in a row without a pop; the parser has to limit the depth of its stack rather
  // than follow the input.
  std::vector<uint8_t> deepPush(17, 0xA4);
  // Multi-byte values are stored low byte first: 0x01, 0x01 is 257. The last entry asks for 65535
  // items of 256 bits, 16,776,960 bits, three times over, so its total length is what gets it
  // refused.
  const std::vector<BadCase> cases = {
      {"short item cut off", {0x05, 0x01, 0x05}},
      {"four-byte item cut off", {0x27, 0xFF, 0xFF}},
      {"end collection with none open", {0xC0}},
      {"collection left open", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01}},
      {"report id 0", {0x85, 0x00}},
      {"pop without push", {0xB4}},
      {"push nested too deep", deepPush},
      {"long item header cut off", {0xFE, 0x05}},
      {"long item data cut off", {0xFE, 0x05, 0x10, 0x01, 0x02}},
      {"report size of 257 bits", {0x76, 0x01, 0x01}},
      {"report longer than any device sends",
       {0x76, 0x00, 0x01, 0x96, 0xFF, 0xFF, 0x81, 0x02, 0x81, 0x02, 0x81, 0x02}},
  };
  for (const BadCase& c : cases) {
    EXPECT_FALSE(ParseReportDescriptor(c.bytes).has_value()) << c.what;
  }
}

TEST(ReportDescriptorTest, AcceptsWhatCarriesNoLayout) {
  // Empty, a reserved item type, and a long item with no data.
  for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0x0C},
                                            std::vector<uint8_t>{0xFE, 0x00, 0x10}}) {
    // An empty descriptor is accepted and yields a value with no collections, so callers have to
    // look at the collections as well as at has_value.
    const std::optional<ReportDescriptor> parsed = ParseReportDescriptor(bytes);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->collections.empty());
  }
}

}  // namespace
}  // namespace hidserv::hidraw
