#include "model/key_name.hpp"

#include <gtest/gtest.h>

#include "model_home.hpp"

namespace model {
namespace {

class KeyNameTest : public ::testing::Test {
 protected:
  testing::ModelHome home_;
};

TEST_F(KeyNameTest, NamesComeFromTheLanguageFileWithTheUnknownKeyTextForTheRest) {
  const struct {
    KeyCode code;
    std::u16string name;
  } cases[] = {
      {0x01E, u"A"},
      {kKeyRightAlt, u"Right Alt"},
      {0x064, u"Key 100"},            // F13 has no name key
      {0x0FF, u"Key 255"},            // an empty row
      {GKeySlotCode(3), u"Key 514"},  // beyond the key table
      {0x001, u"Key 1"},              // Esc's text is empty in this file
      {0x030, u"#Error"},             // B's name key is missing from the file
  };
  for (const auto& c : cases) EXPECT_EQ(KeyName(c.code, 0), c.name) << c.code;
}

TEST_F(KeyNameTest, NamesAreCutToFitTheCallersBuffer) {
  EXPECT_EQ(KeyName(kKeyRightAlt, 0, 6), u"Right");
  EXPECT_EQ(KeyName(kKeyRightAlt, 0, 1), u"");
  EXPECT_EQ(KeyName(kKeyRightAlt, 0, 0), u"");
}

TEST_F(KeyNameTest, PickNamesFollowThePickList) {
  EXPECT_EQ(PickName(0, 0), u"A");
  EXPECT_EQ(PickName(105, 0), u"Right Alt");
  EXPECT_EQ(PickName(107, 0), u"");
  EXPECT_EQ(PickName(-1, 0), u"");
}

}  // namespace
}  // namespace model
