/*
 * Exercises a registry kept as text on two levels: a hive in memory, which is parsed from text and
 * serialized back, and a store that reads and writes a hive file by its path. The hive tests never
 * touch the disk. Most store tests write through one call and read back through another. Each
 * store test makes its temporary home first, so that the path derived for the current user falls
 * inside it.
 */
#include "platform/registry_store.hpp"

#include <gtest/gtest.h>

#include "tests/support/temp_home.hpp"

namespace platform {
namespace {

constexpr std::string_view kLanguageKey = "Software\\VX270LX_MQ4417";
constexpr std::string_view kProfilesKey =
    "Software\\Zelvor_Ondarix\\Brennar VX270LX-1 Mechanical Keyboard\\PROFILES";

TEST(RegistryHive, KeepsPathsNamesTypesAndAwkwardTextThroughTheFile) {
  RegistryHive hive;
  ASSERT_TRUE(hive.Set(kLanguageKey, {"dwLanguageId", RegistryValue::Dword(4166)}));
  ASSERT_TRUE(hive.Set(kProfilesKey, {"Flip", RegistryValue::String("1")}));
  // Quotes, backslashes, line breaks, equals signs and brackets all have a meaning in the file's
  // syntax, so they survive only if they are escaped. The space after \x01 and the = after \xA9
  // also end those hex escapes, which would otherwise take in any hex digits that follow.
  const std::string awkward = "Quote \" back\\slash\nnew line\ttab \x01 \xC3\xA9=[x]";
  ASSERT_TRUE(hive.Set(kProfilesKey, {awkward, RegistryValue::String(awkward)}));
  ASSERT_TRUE(hive.CreateKey("Software\\Empty"));

  const RegistryHive read = RegistryHive::Parse(hive.Serialize());
  // Find gives a null pointer for a missing value, so this has to stop the test before the next
  // line dereferences it.
  ASSERT_NE(read.Find(kLanguageKey, "dwLanguageId"), nullptr);
  EXPECT_EQ(*read.Find(kLanguageKey, "dwLanguageId"), RegistryValue::Dword(4166));
  EXPECT_EQ(*read.Find(kProfilesKey, "Flip"), RegistryValue::String("1"));
  ASSERT_NE(read.Find(kProfilesKey, awkward), nullptr);
  EXPECT_EQ(read.Find(kProfilesKey, awkward)->text, awkward);
  // A key without values must still be written out, or it would vanish in the round trip.
  EXPECT_TRUE(read.HasKey("software\\empty"));
  // Paths and names match without regard to case, as in the registry.
  EXPECT_NE(read.Find("SOFTWARE\\vx270lx_mq4417", "DWLANGUAGEID"), nullptr);
}

TEST(RegistryHive, SkipsWhatItCannotUnderstand) {
  // The orphan comes before any key line and has nowhere to go. Numbers are hexadecimal, so
  // 0000000A reads as 10, and the nine digits of 123456789 are more than a 32-bit value holds.
  // Lines may end in CR LF or in LF alone.
  const RegistryHive hive = RegistryHive::Parse(
      "garbage\n\"orphan\"=\"no key yet\"\n[Software\\A]\r\n\"good\"=dword:0000000A\r\n"
      "\"bad number\"=dword:xyz\n\"too long\"=dword:123456789\n\"unterminated=\"x\n"
      "\"trailing\"=\"v\" junk\nname=\"not quoted\"\n\"s\"=\"ok\"\n[unfinished\n\"after\"=\"1\"\n");
  ASSERT_NE(hive.Find("Software\\A", "good"), nullptr);
  EXPECT_EQ(hive.Find("Software\\A", "good")->number, 10u);
  for (const char* name :
       {"bad number", "too long", "unterminated", "trailing", "name", "orphan"}) {
    EXPECT_EQ(hive.Find("Software\\A", name), nullptr) << name;
  }
  EXPECT_EQ(hive.Find("Software\\A", "s")->text, "ok");
  // A broken key line does not start a key: what follows still belongs to the last good one.
  EXPECT_NE(hive.Find("Software\\A", "after"), nullptr);
}

TEST(RegistryHive, RefusesKeyPathsTheFileCannotHold) {
  RegistryHive hive;
  // A bracket would close the [key] line early and a newline would split it. Set has to refuse the
  // same paths as CreateKey, since it can also bring a key into being.
  for (std::string_view path : {"", "a]b", "a\nb", " padded"}) {
    EXPECT_FALSE(hive.CreateKey(path)) << path;
    EXPECT_FALSE(hive.Set(path, {"v", RegistryValue::Dword(1)})) << path;
  }
}

TEST(RegistryStore, LivesUnderTheUsersConfigFolder) {
  zelvor_test::TempHome home;
  EXPECT_EQ(RegistryStore::ForCurrentUser().File(), home.ConfigHome() / "zelvor" / "registry.reg");
}

TEST(RegistryStore, WritesReadsAndKeepsOtherValues) {
  zelvor_test::TempHome home;
  const RegistryStore store = RegistryStore::ForCurrentUser();
  // No file exists yet: reading gives an empty result and is not an error.
  EXPECT_FALSE(store.Read(kLanguageKey, "dwLanguageId"));

  ASSERT_TRUE(store.CreateKey(kLanguageKey));
  EXPECT_TRUE(std::filesystem::exists(store.File()));
  ASSERT_TRUE(store.WriteDword(kLanguageKey, "dwLanguageId", 1033));
  ASSERT_TRUE(store.WriteString(kProfilesKey, "Flip", "1"));
  // The rows are out of order on purpose of the check: each is found by its name, not its
  // position, and Flip, written earlier to the same key, has to outlive this write.
  const RegistryEntry rows[] = {{"PROFILE01", RegistryValue::String("/a.zvp")},
                                {"PROFILE00", RegistryValue::String("1")}};
  ASSERT_TRUE(store.Write(kProfilesKey, rows));

  EXPECT_EQ(store.ReadDword(kLanguageKey, "dwLanguageId"), 1033u);
  EXPECT_EQ(store.ReadString(kProfilesKey, "flip"), "1");
  EXPECT_EQ(store.ReadString(kProfilesKey, "PROFILE01"), "/a.zvp");
  // A value of the other type reads as missing.
  EXPECT_FALSE(store.ReadString(kLanguageKey, "dwLanguageId"));
  EXPECT_FALSE(store.ReadDword(kProfilesKey, "Flip"));
  // Another store on the same file sees the same values: nothing is cached.
  EXPECT_EQ(RegistryStore(store.File()).ReadString(kProfilesKey, "PROFILE00"), "1");
}

TEST(RegistryStore, UnreadableSettingsAreNeverReplaced) {
  zelvor_test::TempHome home;
  // A folder where the settings file should be: it exists but cannot be read.
  const auto file = home.Root() / "registry.reg";
  // The folder has something in it, so the last check can tell whether a failed write removed or
  // replaced it.
  std::filesystem::create_directories(file / "keep");
  const RegistryStore store(file);
  EXPECT_FALSE(store.CreateKey(kLanguageKey));
  EXPECT_FALSE(store.WriteDword(kLanguageKey, "dwLanguageId", 1033));
  EXPECT_FALSE(store.Read(kLanguageKey, "dwLanguageId"));
  EXPECT_TRUE(std::filesystem::exists(file / "keep"));
}

TEST(RegistryStore, KeyIsNotAvailableWhenItsFolderCannotBeMade) {
  zelvor_test::TempHome home;
  // A plain file in the middle of the path makes creating the folder fail for every user, root
  // included, which a permission bit would not.
  zelvor_test::WriteFile(home.Root() / "plain-file", "x");
  const RegistryStore store(home.Root() / "plain-file" / "zelvor" / "registry.reg");
  EXPECT_FALSE(store.CreateKey(kLanguageKey));
  EXPECT_FALSE(store.WriteString(kProfilesKey, "Flip", "1"));
}

}  // namespace
}  // namespace platform
