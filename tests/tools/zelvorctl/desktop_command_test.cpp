// zelvorctl desktop install where the desktop's own tools are missing or misbehave: the parts are
// still copied, and nothing is reported as enabled that is not. The journeys on a headless KWin
// and GNOME Shell run it with the real tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_home.hpp"
#include "zelvorctl_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using zelvor_test::ProcessOutcome;

class ZelvorctlDesktop : public zelvor_test::ZelvorctlFixture {
 protected:
  // A folder for PATH holding a gsettings that prints the stored list for "get" and, when
  // `stores`, keeps the list of "set" (as dconf would), else drops it.
  std::string FakeGsettings(const std::string& stored, bool stores) {
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin);
    std::ofstream(root_ / "stored") << stored << '\n';
    const std::string file = (root_ / "stored").string();
    std::ofstream(bin / "gsettings")
        << "#!/bin/sh\n"
        << "case \"$1\" in\n"
        << "  get) /bin/cat '" << file << "' ;;\n"
        << "  set) " << (stores ? "printf '%s\\n' \"$4\" > '" + file + "'" : ":") << " ;;\n"
        << "esac\n";
    fs::permissions(bin / "gsettings", fs::perms::owner_all);
    return bin.string();
  }
  ProcessOutcome Install(const std::string& desktop, const std::string& path) {
    return Run({"desktop", "install"}, "libHidServVirtual.so",
               {{"XDG_CURRENT_DESKTOP", desktop}, {"PATH", path}});
  }
  std::string Stored() { return zelvor_test::ReadFile(root_ / "stored"); }
};

TEST_F(ZelvorctlDesktop, WrongCommandLinesAreRefused) {
  const struct {
    std::vector<std::string> args;
    std::string desktop;
    const char* says;
  } cases[] = {
      {{"desktop"}, "KDE", "expected 'install'"},
      {{"desktop", "remove"}, "KDE", "expected 'install'"},
      {{"desktop", "install", "xfce"}, "KDE", "unknown desktop 'xfce'"},
      {{"desktop", "install"}, "XFCE", "names neither KDE nor GNOME"},
      {{"desktop", "install"}, "", "names neither KDE nor GNOME"},
  };
  for (const auto& c : cases) {
    const ProcessOutcome run = Run(c.args, "libHidServVirtual.so", {{"XDG_CURRENT_DESKTOP", c.desktop}});
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(root_ / "data"));
}

TEST_F(ZelvorctlDesktop, WithoutTheDesktopsToolsThePartIsCopiedAndTheUserToldToEnableIt) {
  const fs::path nothing = root_ / "empty";
  fs::create_directories(nothing);
  const ProcessOutcome kde = Install("KDE", nothing.string());
  EXPECT_EQ(kde.exitCode, 1) << kde.output;
  EXPECT_NE(kde.output.find("KWin Scripts"), std::string::npos) << kde.output;
  EXPECT_TRUE(fs::exists(root_ / "data/kwin/scripts/zelvor-focus/contents/code/main.js"));
  EXPECT_TRUE(fs::exists(root_ / "data/kwin/scripts/zelvor-focus/metadata.json"));
  // The desktop is found among the names XDG_CURRENT_DESKTOP lists.
  const ProcessOutcome gnome = Install("ubuntu:GNOME", nothing.string());
  EXPECT_EQ(gnome.exitCode, 1) << gnome.output;
  EXPECT_NE(gnome.output.find("Extensions program"), std::string::npos) << gnome.output;
  EXPECT_TRUE(
      fs::exists(root_ / "data/gnome-shell/extensions/zelvor-focus@zelvor.org/extension.js"));
}

TEST_F(ZelvorctlDesktop, TheExtensionJoinsTheEnabledOnesOnlyWhenTheSettingHoldsIt) {
  const struct {
    const char* stored;
    bool stores;
    int exitCode;
    const char* after;
  } cases[] = {
      {"@as []", true, 0, "['zelvor-focus@zelvor.org']\n"},
      {"['other@example.org']", true, 0, "['other@example.org', 'zelvor-focus@zelvor.org']\n"},
      {"['zelvor-focus@zelvor.org']", false, 0, "['zelvor-focus@zelvor.org']\n"},
      // The settings service did not store the change: gsettings still ends well.
      {"@as []", false, 1, "@as []\n"},
      // A list that is not plain UUIDs is not rewritten.
      {"['it\\'s']", true, 1, "['it\\'s']\n"},
  };
  for (const auto& c : cases) {
    const std::string bin = FakeGsettings(c.stored, c.stores);
    const ProcessOutcome run = Install("GNOME", bin);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.stored << "\n" << run.output;
    EXPECT_EQ(Stored(), c.after) << c.stored;
  }
}

}  // namespace
