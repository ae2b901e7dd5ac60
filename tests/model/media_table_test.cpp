/*
 * Pins the table of media keys to fixed values and checks it against two neighbours: the
 * conversion from usage to key code, and the list of consumer usages. Position matters as well as
 * content, because both tests go by index.
 */
#include "model/media_table.hpp"

#include <gtest/gtest.h>

#include <set>

#include "model/device_usage.hpp"

namespace model {
namespace {

TEST(MediaTableTest, EachIndexCarriesItsKeyAndUsages) {
  struct Case {
    KeyCode code;
    std::string_view nameKey;
    uint16_t consumerUsage;
    uint8_t deviceUsage;
  };
  // The array takes its size from kMediaCount, so if that count grew without a new row here, the
  // extra row would be all zeros and the comparison would fail.
  const Case expected[kMediaCount] = {
      {0x16D, "MEDIA_PALYER_1", 0x183, 0xC2},       {0x122, "MEDIA_PALY_PAUSE_2", 0x0CD, 0xCE},
      {0x124, "MEDIA_STOP_PALY_3", 0x0B7, 0xCF},    {0x110, "MEDIA_PREV_TRACK_4", 0x0B6, 0xD0},
      {0x119, "MEDIA_Next_TRACK_5", 0x0B5, 0xD1},   {0x12E, "MEDIA_V_LOW_6", 0x0EA, 0xC1},
      {0x130, "MEDIA_V_ADD_7", 0x0E9, 0xC0},        {0x120, "MEDIA_MUTE_8", 0x0E2, 0xCD},
      {0x132, "MEDIA_WWW_HOME_9", 0x223, 0xC7},     {0x167, "MEDIA_WWW_REFRESH_10", 0x227, 0xCB},
      {0x168, "MEDIA_WWW_STOP_11", 0x226, 0xCA},    {0x16A, "MEDIA_WWW_BACK_12", 0x224, 0xC8},
      {0x169, "MEDIA_WWW_FORWARD_13", 0x225, 0xC9}, {0x166, "MEDIA_WWW_FAVORITE_14", 0x22A, 0xCC},
      {0x165, "MEDIA_WWW_SEARCH_15", 0x221, 0xC6},  {0x16B, "MEDIA_MY_PC_16", 0x194, 0xC5},
      {0x121, "MEDIA_CALC_17", 0x192, 0xC4},        {0x16C, "MEDIA_MAIL_18", 0x18A, 0xC3},
  };
  for (int i = 0; i < kMediaCount; ++i) {
    SCOPED_TRACE(i);
    const MediaEntry& entry = MediaTable[i];
    EXPECT_EQ(entry.Code, expected[i].code);
    EXPECT_EQ(entry.NameKey, expected[i].nameKey);
    EXPECT_EQ(entry.ConsumerUsage, expected[i].consumerUsage);
    EXPECT_EQ(entry.DeviceUsage, expected[i].deviceUsage);
    // Converting the usage on the consumer page has to lead back to the same key code.
    EXPECT_EQ(UsageToKeyCode({kUsagePageConsumer, entry.ConsumerUsage}), entry.Code);
  }
}

TEST(MediaTableTest, TheConsumerListHoldsEighteenDistinctUsagesThenZeros) {
  std::set<uint16_t> usages;
  for (int m = 0; m < kConsumerUsageListSize; ++m) {
    SCOPED_TRACE(m);
    if (m < kMediaCount) {
      EXPECT_NE(ConsumerUsageList[m], 0);
      // The insertion reports false for a usage that is already in the set, which is how a
      // duplicate shows.
      EXPECT_TRUE(usages.insert(ConsumerUsageList[m]).second);
    } else {
      // The rest of the list is padding, and 0 marks an unused place.
      EXPECT_EQ(ConsumerUsageList[m], 0);
    }
  }
}

}  // namespace
}  // namespace model
