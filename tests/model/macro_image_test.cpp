/*
 * Checks the byte image that carries macros to and from the keyboard, in both directions. An image
 * is a 16-byte header, a 2-byte offset for each macro, and then the macros: 4 bytes of counts, 4
 * bytes for each action and 2 bytes for each name character. Some tests compare built bytes
 * exactly, some read a built image back, and others patch sizes and offsets to see how the reader
 * limits itself. Numbers are little-endian throughout.
 */
#include "model/macro_image.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "model/model.hpp"
#include "platform/little_endian.hpp"

namespace model {
namespace {

using Bytes = std::vector<uint8_t>;

// Callers must stay within the capacity of the actions array, because nothing is checked here.
MacroRecord Macro(std::u16string_view name, std::initializer_list<MacroAction> actions,
                  uint8_t loopCount = 1, uint16_t id = 1) {
  MacroRecord m{};
  m.SetName(name);
  m.loopCount = loopCount;
  m.id = id;
  for (const MacroAction& a : actions) m.actions[m.actionCount++] = a;
  return m;
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
               b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

TEST(MacroImageTest, AnEmptyListIsTheSixteenByteHeader) {
  const MacroImageSize sizes = MacroImageSizes({});
  EXPECT_EQ(sizes.withNames, 16u);
  EXPECT_EQ(sizes.withoutNames, 16u);
  // After the two magic bytes come the total size at 2 (0x10), the macro count at 4 and, at 6, a 1
  // when names are included.
  EXPECT_EQ(BuildMacroImage({}, 16, true),
            (Bytes{0xAA, 0x55, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MacroImageTest, OneMacroWithAndWithoutItsName) {
  const std::vector<MacroRecord> macros = {
      Macro(u"Ab", {{120, 0x01E, kActionPress}, {0, 0x01E, kActionRelease}})};
  // With the name: 16 header + 2 offset + 4 counts + 2 * 4 actions + 2 * 2 name = 34 bytes.
  // Leaving the name out saves 4.
  const MacroImageSize sizes = MacroImageSizes(macros);
  EXPECT_EQ(sizes.withNames, 34u);
  EXPECT_EQ(sizes.withoutNames, 30u);

  const Bytes named = BuildMacroImage(macros, sizes.withNames, true);
  EXPECT_EQ(Slice(named, 0, 8), (Bytes{0xAA, 0x55, 34, 0, 1, 0, 1, 0}));
  // The offset counts from the start of the image: 16 + 2 puts the only macro at 18.
  EXPECT_EQ(Slice(named, 16, 2), (Bytes{18, 0}));
  EXPECT_EQ(Slice(named, 18, 4), (Bytes{2, 0, 1, 2}));  // actions, loop count, name length
  // The first two bytes form 0xA00C: the low 12 bits hold the delay in units of ten, 120 / 10 =
  // 0x00C, and the top bit marks a press. The release has the same entry without that bit, 0x2000.
  EXPECT_EQ(Slice(named, 22, 8), (Bytes{0x0C, 0xA0, 0x02, 0x04, 0x00, 0x20, 0x02, 0x04}));
  EXPECT_EQ(Slice(named, 30, 4), (Bytes{'A', 0, 'b', 0}));

  const Bytes bare = BuildMacroImage(macros, sizes.withoutNames, false);
  EXPECT_EQ(bare.size(), 30u);
  // Without names the flag at 6 is 0, and so is the name length of the macro below.
  EXPECT_EQ(Slice(bare, 0, 8), (Bytes{0xAA, 0x55, 30, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Slice(bare, 18, 4), (Bytes{2, 0, 1, 0}));
}

// Delays are divided by ten with the rest dropped, so 15 is stored as 1. Only 12 bits remain for
// the result: 40000 becomes 0xFA0, while 40960 becomes 0x1000 and is stored as 0.
TEST(MacroImageTest, ActionsAreStoredAsTheirEntryWithDelayAndPressBit) {
  const struct {
    MacroAction action;
    Bytes bytes;
  } cases[] = {
      {{50, kKeyRightAlt, kActionPress}, {0x05, 0xA0, 0x01, 0x40}},
      {{0, kKeyRollDown, kActionRelease}, {0x00, 0x10, 0x05, 0xFF}},
      {{40000, 0x01E, kActionRelease}, {0xA0, 0x2F, 0x02, 0x04}},  // 4000 units
      {{15, kKeyMouseMiddle, kActionPress}, {0x01, 0x90, 0x01, 0x04}},
      {{0, 0x15E, kActionPress}, {0x00, 0xC0, 0x81, 0x00}},      // Power: system control
      {{0, 0x130, kActionPress}, {0x00, 0xA0, 0x02, 0xC0}},      // V+ by its device usage
      {{0, 0x176, kActionPress}, {0x00, 0x80, 0x00, 0x00}},      // Copy: nothing on the keyboard
      {{40960, 0x01E, kActionPress}, {0x00, 0xA0, 0x02, 0x04}},  // beyond 12 bits: wraps
  };
  for (const auto& c : cases) {
    const std::vector<MacroRecord> macros = {Macro(u"", {c.action})};
    const Bytes image = BuildMacroImage(macros, 24, false);
    // With one macro the first action starts at 16 + 2 + 4 = 22.
    EXPECT_EQ(Slice(image, 22, 4), c.bytes) << c.action.key << " " << c.action.delay;
  }
}

TEST(MacroImageTest, ReadingGivesBackWhatWasBuiltWithIdsByPosition) {
  std::vector<MacroRecord> macros = {
      Macro(u"Ab", {{120, 0x01E, kActionPress}, {40000, 0x01E, kActionRelease}}, 3, 17),
      Macro(u"Mouse",
            {{10, kKeyMouseLeft, kActionPress},
             {0, kKeyRollUp, kActionRelease},
             {20, 0x15F, kActionPress},
             {30, kKeyRightWin, kActionRelease},
             {0, 0x16C, kActionPress}},
            255, 9),
  };
  const Bytes image = BuildMacroImage(macros, MacroImageSizes(macros).withNames, true);
  const std::vector<MacroRecord> back = ReadMacroImage(image, "Macro ");
  ASSERT_EQ(back.size(), 2u);
  // The image has no field for the id, so 17 and 9 come back as 1 and 2, and the expected records
  // are changed to match.
  macros[0].id = 1;
  macros[1].id = 2;
  EXPECT_EQ(back[0], macros[0]);
  EXPECT_EQ(back[1], macros[1]);
}

TEST(MacroImageTest, MacrosWithoutNamesReadBackWithTheNewMacroName) {
  const std::vector<MacroRecord> macros = {Macro(u"One", {}), Macro(u"Two", {})};
  const Bytes image = BuildMacroImage(macros, MacroImageSizes(macros).withoutNames, false);
  const std::vector<MacroRecord> back = ReadMacroImage(image, "Macro ");
  ASSERT_EQ(back.size(), 2u);
  // A macro stored without a name gets the given prefix and its position counted from 1.
  EXPECT_EQ(back[0].Name(), u"Macro 1");
  EXPECT_EQ(back[1].Name(), u"Macro 2");
  EXPECT_EQ(back[1].loopCount, 1);
}

TEST(MacroImageTest, AnImageWithoutTheMagicHoldsNoMacros) {
  const std::vector<MacroRecord> macros = {Macro(u"A", {})};
  Bytes image = BuildMacroImage(macros, 24, true);
  image[0] = 0xAB;
  EXPECT_TRUE(ReadMacroImage(image, "M").empty());
  // These two bytes are the right magic, but the image ends before the rest of the header.
  EXPECT_TRUE(ReadMacroImage(Bytes{0xAA, 0x55}, "M").empty());
}

// A well-formed image of three macros of two actions and a two-character name each.
Bytes ThreeMacros() {
  std::vector<MacroRecord> macros;
  for (int i = 0; i < 3; ++i) {
    macros.push_back(Macro(u"Mx", {{10, 0x01E, kActionPress}, {20, 0x01E, kActionRelease}}));
  }
  return BuildMacroImage(macros, MacroImageSizes(macros).withNames, true);
}

TEST(MacroImageTest, ImagesWhoseSizesPointOutsideAreCut) {
  // Each macro takes 4 + 8 + 4 = 16 bytes after 16 + 6 bytes of header and offsets: 22, 38, 54.
  const struct {
    const char* what;
    std::size_t at;
    uint16_t value;
    std::size_t keep;  // bytes of the image handed over
    // Expected action counts, one for each macro that is read back. The row with four entries is
    // only a marker for the special check in the loop.
    std::vector<std::size_t> actions;
    std::vector<std::size_t> nameLengths;
  } cases[] = {
      {"as built", 0, 0, 70, {2, 2, 2}, {2, 2, 2}},
      {"count beyond the offsets the total holds", 4, 40, 70, {2, 2, 2, 0}, {}},
      {"total below 16 + 2n", 2, 20, 70, {}, {}},
      {"total beyond the bytes", 2, 0xFFFF, 62, {2, 2, 1}, {2, 2, 0}},
      {"offset beyond the total", 18, 200, 70, {2}, {2}},
      {"action count beyond the total", 38, 1000, 70, {2, 7, 2}, {2, 0, 2}},
      {"name length beyond the total", 57, 200, 70, {2, 2, 2}, {2, 2, 2}},
      {"last macro cut short", 2, 62, 70, {2, 2, 1}, {2, 2, 0}},
  };
  // Counts are cut to what still fits. An action count of 1000 at 38 leaves (70 - 42) / 4 = 7
  // actions and no room for a name. With 62 bytes kept, the third macro at 54 has room for its
  // counts and a single action.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes image = ThreeMacros();
    ASSERT_EQ(image.size(), 70u);
    if (c.at == 57) {
      image[c.at] = static_cast<uint8_t>(c.value);  // one byte: the third macro's name length
    } else if (c.at != 0) {
      platform::le::Put16(image, c.at, c.value);
    }
    // Cutting comes after patching, so the total in the header can promise more bytes than are
    // handed over.
    image.resize(c.keep);
    const std::vector<MacroRecord> back = ReadMacroImage(image, "New ");
    if (c.actions.size() == 4) {
      // 40 macros announced, total 70: offsets for 27 fit, and their offsets (zero bytes and
      // macro data) lead where they lead; what matters is that none reads outside.
      EXPECT_LE(back.size(), 27u);
      continue;
    }
    ASSERT_EQ(back.size(), c.actions.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
      EXPECT_EQ(back[i].actionCount, c.actions[i]) << i;
      // A macro left without name characters falls back to the prefix and its position, such as
      // "New 3" for the third.
      EXPECT_EQ(back[i].Name(), c.nameLengths[i] == 2
                                    ? std::u16string(u"Mx")
                                    : u"New " + std::u16string(1, static_cast<char16_t>(u'1' + i)))
          << i;
    }
  }
}

TEST(MacroImageTest, LimitsOfTheModelHoldWhenReading) {
  // 120 macros, all at the same offset: 100 are taken.
  Bytes image(16 + 240 + 4, 0);
  platform::le::Put16(image, 0, 0x55AA);
  platform::le::Put16(image, 2, static_cast<uint16_t>(image.size()));
  platform::le::Put16(image, 4, 120);
  // The offsets end at 16 + 240 = 256, where a single block of four zero bytes serves as an empty
  // macro for all of them.
  for (int i = 0; i < 120; ++i) platform::le::Put16(image, 16 + 2 * i, 256);
  EXPECT_EQ(ReadMacroImage(image, "M").size(), 100u);

  // A name of 255 characters is cut to 249, and 2500 actions to 2000.
  Bytes one(16 + 2 + 4 + 4 * 2500 + 2 * 255, 0);
  platform::le::Put16(one, 0, 0x55AA);
  platform::le::Put16(one, 2, static_cast<uint16_t>(one.size()));
  platform::le::Put16(one, 4, 1);
  platform::le::Put16(one, 16, 18);
  platform::le::Put16(one, 18, 2500);
  one[20] = 1;
  one[21] = 255;
  // The name lies behind all 2500 stored actions. The reader has to step over the 500 it drops, or
  // it would take zero bytes for the name.
  for (std::size_t i = 0; i < 255; ++i) platform::le::Put16(one, 22 + 4 * 2500 + 2 * i, u'x');
  const std::vector<MacroRecord> back = ReadMacroImage(one, "M");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].actionCount, 2000);
  EXPECT_EQ(back[0].Name(), std::u16string(249, u'x'));
}

TEST(MacroImageTest, PositionsAndIds) {
  std::vector<MacroRecord> macros(3);
  macros[0].id = 5;
  macros[1].id = 3;
  macros[2].id = 9;
  EXPECT_EQ(MacroPositionOfId(macros, 9), 2);
  EXPECT_EQ(MacroPositionOfId(macros, 5), 0);
  // An unknown id gives position 0, the same answer as for the first macro, so callers cannot tell
  // the two apart.
  EXPECT_EQ(MacroPositionOfId(macros, 4), 0);
  EXPECT_EQ(MacroIdAt(macros, 1), 3);
  EXPECT_EQ(MacroIdAt(macros, 3), 0);
  EXPECT_EQ(MacroIdAt(macros, -1), 0);
}

}  // namespace
}  // namespace model
