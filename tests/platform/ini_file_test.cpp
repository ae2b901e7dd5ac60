/*
 * Pins down how INI text is read and rewritten, first in memory through IniFile and then through
 * the functions that take a path. Tables of cases run each input through parsing and compare
 * either the value found or the whole serialized file, byte for byte. Inputs cover UTF-8, UTF-16
 * and plain 8-bit text, mixed line ends and noise. The tests on disk each work in a temporary home
 * and check that a refused write changes nothing.
 */
#include "platform/ini_file.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/temp_home.hpp"

namespace platform {
namespace {

using zelvor_test::ReadFile;
using zelvor_test::WriteFile;

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Puts the byte order mark first and then each unit with its low byte first: U+2192 becomes 92 21.
// Units are not checked, so a lone surrogate can be written on purpose.
std::string Utf16Le(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// Takes a view with a length, so a std::string holding null bytes gets through whole.
IniFile ParseText(std::string_view text) {
  return IniFile::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string SerializedText(const IniFile& ini) {
  const auto bytes = ini.Serialize();
  return {bytes.begin(), bytes.end()};
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;  // with the default "#Default" and a buffer of 260
};

class IniReadTest : public testing::TestWithParam<ReadCase> {};

// The indexed values of a file answer as the file itself does.
TEST_P(IniReadTest, ReadsAsTheProgramExpects) {
  const ReadCase& c = GetParam();
  // The default is a text that no case stores, which tells a missing key from one with an empty
  // value.
  EXPECT_EQ(ParseText(c.file).ReadString(c.section, c.key, "#Default"), c.expected);
  const IniValues values =
      IniValues::Parse({reinterpret_cast<const uint8_t*>(c.file.data()), c.file.size()});
  EXPECT_EQ(values.ReadString(c.section, c.key, "#Default"), c.expected);
}

// Both texts exceed the 259 characters that a buffer of 260 leaves beside its terminator. The
// accented one takes 600 bytes, so a cut counted in bytes would give a different result.
const std::string kLong = Repeat("x", 300);
const std::string kLongAccents = Repeat("\xC3\xA9", 300);  // é

// A line splits at its first equals sign, so IDS_KEYBOARD_EQU== holds "=". Only a matching pair of
// quotes around the whole value is removed. A repeated section is searched when the first one
// lacks the key, but the first match wins. The null case gives its length, 14, because a plain
// literal would end at the null. The accented text is cut to 259 characters, which are 518 bytes.
// A lone surrogate reads as U+FFFD, and bytes that are not UTF-8 come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Semantics, IniReadTest,
    testing::Values(
        ReadCase{"Plain", "[TEXT]\r\nKEY=Value\r\n", "TEXT", "KEY", "Value"},
        ReadCase{"MissingSection", "[TEXT]\r\nKEY=Value\r\n", "MODE", "KEY", "#Default"},
        ReadCase{"MissingKey", "[TEXT]\r\nKEY=Value\r\n", "TEXT", "OTHER", "#Default"},
        ReadCase{"EmptyFile", "", "TEXT", "KEY", "#Default"},
        ReadCase{"EmptyValueIsNotMissing", "[TEXT]\r\nKEY=\r\n", "TEXT", "KEY", ""},
        ReadCase{"NamesIgnoreCase", "[Text]\r\nMain_Caption=Hi\r\n", "TEXT", "main_caption", "Hi"},
        ReadCase{"BlanksTrimmed", "  [ TEXT ]  \r\n\t KEY \t=  two words \t\r\n", "TEXT", "KEY",
                 "two words"},
        ReadCase{"DoubleQuotesKeepBlanks", "[S]\r\nK=\" \xE2\x86\x92 \"\r\n", "S", "K",
                 " \xE2\x86\x92 "},
        ReadCase{"SingleQuotes", "[S]\r\nK='quoted'\r\n", "S", "K", "quoted"},
        ReadCase{"LoneQuoteKept", "[S]\r\nK='\r\n", "S", "K", "'"},
        ReadCase{"InnerQuotesKept", "[S]\r\nK=File \"%s\" is bad\r\n", "S", "K",
                 "File \"%s\" is bad"},
        ReadCase{"EqualsInValue", "[S]\r\nIDS_KEYBOARD_EQU==\r\nK=a=b\r\n", "S", "IDS_KEYBOARD_EQU",
                 "="},
        ReadCase{"CommentsAreNotKeys", "[S]\r\n;K=commented\r\n# K=too\r\n", "S", "K", "#Default"},
        ReadCase{"LineWithoutEqualsIgnored", "[S]\r\nnonsense\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"KeyBeforeAnySectionBelongsToNone", "K=v\r\n[S]\r\n", "S", "K", "#Default"},
        ReadCase{"FirstSectionWins", "[S]\r\nK=first\r\n[S]\r\nK=second\r\n", "S", "K", "first"},
        ReadCase{"RepeatedSectionIsSearched", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nK=later\r\n", "S", "K",
                 "later"},
        ReadCase{"FirstKeyWins", "[S]\r\nK=first\r\nk=second\r\n", "S", "K", "first"},
        ReadCase{"LfLineEnds", "[S]\nA=1\nK=v\n", "S", "K", "v"},
        ReadCase{"LoneCrLineEnds", "[S]\rA=1\rK=v", "S", "K", "v"},
        ReadCase{"ValueStopsAtNul", std::string("[S]\r\nK=ab\0cd\r\n", 14), "S", "K", "ab"},
        ReadCase{"LongValueCutTo259", "[S]\r\nK=" + kLong + "\r\n", "S", "K", kLong.substr(0, 259)},
        ReadCase{"CutCountsCharactersNotBytes", "[S]\r\nK=" + kLongAccents + "\r\n", "S", "K",
                 kLongAccents.substr(0, 2 * 259)},
        ReadCase{"EightBitTextKept", "[S]\r\nK=\xE9t\xE9 \xFF\r\n", "S", "K", "\xE9t\xE9 \xFF"},
        ReadCase{"Utf8Bom", "\xEF\xBB\xBF[TEXT]\r\nK=Ol\xC3\xA1\r\n", "TEXT", "K", "Ol\xC3\xA1"},
        ReadCase{"Utf16LeBom", Utf16Le(u"[TEXT]\r\nK=Ol\u00E1 \u2192 \U0001F600\r\n"), "TEXT", "K",
                 "Ol\xC3\xA1 \xE2\x86\x92 \xF0\x9F\x98\x80"},
        ReadCase{"Utf16LoneSurrogate", Utf16Le(u"[S]\r\nK=a\xD800z\r\n"), "S", "K",
                 "a\xEF\xBF\xBDz"}),
    [](const auto& info) { return std::string(info.param.name); });

// The size includes the terminator: 4 leaves three characters, while 1 and 0 leave none. One é
// fits in a size of 2 although it takes two bytes, and the default is cut too, "#Error" to "#E" at
// size 3.
TEST(IniRead, ValuesAndDefaultsAreCutToTheBuffer) {
  const IniFile ini = ParseText("[S]\r\nK=abcdef\r\nU=\xC3\xA9\xC3\xA9\r\n");
  EXPECT_EQ(ini.ReadString("S", "K", "", 4), "abc");
  EXPECT_EQ(ini.ReadString("S", "K", "", 1), "");
  EXPECT_EQ(ini.ReadString("S", "K", "", 0), "");
  EXPECT_EQ(ini.ReadString("S", "U", "", 2), "\xC3\xA9");
  EXPECT_EQ(ini.ReadString("S", "missing", "#Error", 3), "#E");
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so "
// 42abc" gives 42. Numbers beyond int end at its limits. A key that is present without a number
// gives 0; the default 99 is for a missing key alone.
TEST(IniRead, NumbersReadLikeTheProgramsOwn) {
  const IniFile ini = ParseText(
      "[S]\r\none=1\r\nspaced=  42abc\r\nneg=-7\r\nword=abc\r\nempty=\r\nhuge=99999999999\r\n"
      "tiny=-99999999999\r\nplus=+3\r\n");
  const struct {
    const char* key;
    int expected;
  } cases[] = {{"one", 1},        {"spaced", 42},    {"neg", -7}, {"word", 0},    {"empty", 0},
               {"huge", INT_MAX}, {"tiny", INT_MIN}, {"plus", 3}, {"missing", 99}};
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInt("S", c.key, 99), c.expected) << c.key;
}

// Sections whose names differ only in case are read as one. TOOL repeats tool, so it is listed
// once, in the place and spelling of its first appearance.
TEST(IniRead, KeysOfASectionInFileOrder) {
  const IniFile ini =
      ParseText("[Mode1]\r\n64=a\r\ntool=0\r\n[Other]\r\nx=1\r\n[mode1]\r\nTOOL=1\r\ncolor=2\r\n");
  EXPECT_EQ(ini.Keys("MODE1"), (std::vector<std::string>{"64", "tool", "color"}));
  EXPECT_TRUE(ini.Keys("none").empty());
}

TEST(IniRead, GarbageReadsAsDefaults) {
  std::string everyByte;
  for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
  std::string noise;
  // A fixed start makes the noise the same in every run, so a failure can be repeated. The
  // arithmetic wraps at 32 bits and the top byte is taken.
  uint32_t state = 12345;
  for (int i = 0; i < 100000; ++i) {
    state = state * 1103515245 + 12345;
    noise += static_cast<char>(state >> 24);
  }
  // Besides the noise these hold one line of 1 MiB, a run of null bytes, and a UTF-16 mark
  // followed by half a unit.
  const std::string blobs[] = {
      everyByte,      noise,       std::string(1 << 20, 'x'), std::string(1000, '\0'),
      "\xFF\xFE\x00", "\xFF\xFE[", "[[[[]]]]===\r\r"};
  for (const std::string& blob : blobs) {
    const IniFile ini = ParseText(blob);
    EXPECT_EQ(ini.ReadString("TEXT", "MAIN_CAPTION", "#Error"), "#Error");
    EXPECT_EQ(ini.ReadInt("KEYCOLOR", "DengCheck", 0), 0);
  }
}

TEST(IniRead, MissingOrUnreadableFileGivesTheDefault) {
  zelvor_test::TempHome home;
  EXPECT_EQ(ReadIniString(home.Root() / "missing.ini", "S", "K", "#Error"), "#Error");
  EXPECT_EQ(ReadIniString(home.Root() / "no" / "folder.ini", "S", "K", "dflt"), "dflt");
  // A folder where the file should be cannot be read.
  EXPECT_EQ(ReadIniString(home.Root(), "S", "K", "#Error"), "#Error");
  // The numeric and key-list readers treat a missing file as an empty one: the default 5, and no
  // keys.
  EXPECT_EQ(ReadIniInt(home.Root() / "missing.ini", "S", "K", 5), 5);
  EXPECT_TRUE(ReadIniKeys(home.Root() / "missing.ini", "S").empty());
}

// before and after are whole files, so an unwanted change to any other line fails the case.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

class IniWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, KeepsEveryOtherLine) {
  const WriteCase& c = GetParam();
  IniFile ini = ParseText(c.before);
  ASSERT_TRUE(ini.Set(c.section, c.key, c.value));
  EXPECT_EQ(SerializedText(ini), c.after);
  // Reading back must undo whatever quoting Set added, so the value returns exactly as it was
  // given.
  EXPECT_EQ(ParseText(SerializedText(ini)).ReadString(c.section, c.key, "#Default"), c.value);
}

// A replaced line keeps the key's spelling but loses the blanks around the equals sign. A new key
// goes right after the section's last entry, ahead of the comment and blank line that lead to the
// next section, and a missing section is appended after a blank line. Every line end becomes CR
// LF, even on a last line that had none. Values with blanks at the ends or quotes around them get
// an extra pair of quotes, since reading strips one pair. The file's encoding and its mark stay.
INSTANTIATE_TEST_SUITE_P(
    Semantics, IniWriteTest,
    testing::Values(
        WriteCase{"CreatesTheFile", "", "KEYCOLOR", "DengCheck", "1",
                  "[KEYCOLOR]\r\nDengCheck=1\r\n"},
        WriteCase{"ReplacesTheValueKeepingTheKeysSpelling",
                  "; lighting\r\n[keycolor]\r\nA=1\r\ndengcheck = 0 \r\n\r\n[T]\r\nx=1\r\n",
                  "KEYCOLOR", "DengCheck", "1",
                  "; lighting\r\n[keycolor]\r\nA=1\r\ndengcheck=1\r\n\r\n[T]\r\nx=1\r\n"},
        WriteCase{"AddsTheKeyAfterTheSectionsLastEntry",
                  "[S]\r\na=1\r\n; about T\r\n\r\n[T]\r\nb=2\r\n", "S", "k", "v",
                  "[S]\r\na=1\r\nk=v\r\n; about T\r\n\r\n[T]\r\nb=2\r\n"},
        WriteCase{"AddsTheKeyToAnEmptySection", "[S]\r\n[T]\r\n", "S", "k", "v",
                  "[S]\r\nk=v\r\n[T]\r\n"},
        WriteCase{"AppendsAMissingSection", "[S]\r\na=1\r\n", "Mode3", "tool", "0",
                  "[S]\r\na=1\r\n\r\n[Mode3]\r\ntool=0\r\n"},
        WriteCase{"LineEndsBecomeCrLf", "; c\n[S]\na=1\rb=2", "S", "a", "3",
                  "; c\r\n[S]\r\na=3\r\nb=2\r\n"},
        WriteCase{"EightBitLinesKept", "[S]\r\nname=\xE9t\xE9\r\n", "S", "k", "\xFF",
                  "[S]\r\nname=\xE9t\xE9\r\nk=\xFF\r\n"},
        WriteCase{"BlanksAtTheEndsAreQuoted", "", "S", "k", " x ", "[S]\r\nk=\" x \"\r\n"},
        WriteCase{"AQuotedValueIsQuotedAgain", "", "S", "k", "\"q\"", "[S]\r\nk=\"\"q\"\"\r\n"},
        WriteCase{"EmptyValue", "[S]\r\nk=full\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        WriteCase{"Utf8BomKept", "\xEF\xBB\xBF[S]\r\n", "S", "k", "\xC3\xA9",
                  "\xEF\xBB\xBF[S]\r\nk=\xC3\xA9\r\n"},
        WriteCase{"Utf16Kept", Utf16Le(u"[S]\r\na=\u00E9\r\n"), "S", "k", "\xE2\x86\x92",
                  Utf16Le(u"[S]\r\na=\u00E9\r\nk=\u2192\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// Each entry would read back as something else: a line break starts a new line, a null ends the
// value, "a=b" would split at its equals sign, "[x" would look like a section and ";x" like a
// comment, and "a]b" would end the section's name early.
TEST(IniWrite, RefusesWhatTheFileCannotHold) {
  const struct {
    const char* section;
    const char* key;
    std::string value;
  } refused[] = {
      {"S", "k", "two\r\nlines"}, {"S", "k", "cr\ronly"}, {"S", "k", std::string("a\0b", 3)},
      {"S", "a=b", "v"},          {"S", "", "v"},         {"S", "[x", "v"},
      {"S", ";x", "v"},           {"a]b", "k", "v"},      {"", "k", "v"},
      {"S\n[T", "k", "v"}};
  for (const auto& c : refused) {
    IniFile ini = ParseText("[S]\r\nk=old\r\n");
    EXPECT_FALSE(ini.Set(c.section, c.key, c.value)) << c.section << "/" << c.key;
    // A refused Set must leave the lines in memory untouched as well, not just return false.
    EXPECT_EQ(SerializedText(ini), "[S]\r\nk=old\r\n");
  }
}

TEST(IniWrite, WritesTheFileAndReadsItBack) {
  zelvor_test::TempHome home;
  const auto file = home.Root() / "wskb.ini";
  ASSERT_TRUE(WriteIniString(file, "KEYCOLOR", "DengCheck", "1"));
  // The second write must read the first one's result and add to it, with a blank line between the
  // sections.
  ASSERT_TRUE(WriteIniString(file, "Mode0", "64", "255,0,0,1"));
  EXPECT_EQ(ReadFile(file), "[KEYCOLOR]\r\nDengCheck=1\r\n\r\n[Mode0]\r\n64=255,0,0,1\r\n");
  EXPECT_EQ(ReadIniInt(file, "keycolor", "dengcheck", 0), 1);
  EXPECT_EQ(ReadIniKeys(file, "Mode0"), std::vector<std::string>{"64"});
}

TEST(IniWrite, NeverReplacesAFileItCannotRead) {
  zelvor_test::TempHome home;
  const auto folder = home.Root() / "a_folder.ini";
  std::filesystem::create_directory(folder);
  // The inner folder is the witness: it would be gone if the write had replaced the outer one.
  std::filesystem::create_directory(folder / "inside");
  EXPECT_FALSE(WriteIniString(folder, "S", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
  // Nor can it write into a folder that does not exist.
  EXPECT_FALSE(WriteIniString(home.Root() / "missing" / "x.ini", "S", "k", "v"));
  // A failed write must not create the missing parent folder either.
  EXPECT_FALSE(std::filesystem::exists(home.Root() / "missing"));
}

TEST(IniWrite, RefusedWriteLeavesTheFileAsItWas) {
  zelvor_test::TempHome home;
  const auto file = home.Root() / "x.ini";
  WriteFile(file, "[S]\nk=old\n");
  EXPECT_FALSE(WriteIniString(file, "S", "k", "a\nb"));
  // The bare LF line ends show that the file was not rewritten at all, since serializing would
  // have turned them into CR LF.
  EXPECT_EQ(ReadFile(file), "[S]\nk=old\n");
}

}  // namespace
}  // namespace platform
