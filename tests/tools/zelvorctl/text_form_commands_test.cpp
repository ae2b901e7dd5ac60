// zelvorctl export and import as a user runs them, on the virtual keyboard: exact round trips
// from profile files and from the keyboard, the working profile file, and bad documents refused
// with one line and nothing written anywhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/profile_file.hpp"
#include "model/random_configuration.hpp"
#include "tests/support/temp_home.hpp"
#include "zelvorctl_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using zelvor_test::ProcessOutcome;

// Tests give bare file names, which Path places under root_. Most of them take Stores or
// UserModeFiles as one string before a change and compare it with a second one afterwards.
class ZelvorctlTextForm : public zelvor_test::ZelvorctlFixture {
 protected:
  std::string Path(std::string_view name) const { return (root_ / name).string(); }

  // Returns the path so that a call can stand inside a command's argument list. A model that
  // cannot be encoded fails the check without the empty result being dereferenced.
  std::string WriteProfileFile(std::string_view name, model::Model m) {
    const auto bytes = model::EncodeProfileFile(m);
    EXPECT_TRUE(bytes && model::WriteProfileFile(Path(name), *bytes));
    return Path(name);
  }

  // A failed ASSERT leaves this helper and not the test that called it, so the steps after a
  // failed command still run.
  void Ok(const std::vector<std::string>& args) {
    const ProcessOutcome run = Run(args);
    ASSERT_EQ(run.exitCode, 0) << args[0] << ": " << run.output;
  }

  // Every store of the keyboard that a configuration reaches.
  std::string Stores() {
    // The information block is left out, so a different active profile does not show in a
    // comparison of Stores.
    std::string all;
    for (const char* store : {"matrix", "macros", "settings"}) {
      all += Run({"vkbd", "dump", store}).output;
    }
    return all;
  }

  // Where the tool looks for the file that "--from working" names. The tests that need one create
  // its directory and fill it with backup.
  fs::path WorkingFile() const { return root_ / "data" / "VX270LX_MQ4417" / "$Profile0"; }

  // The three user lighting files, one after the other.
  std::string UserModeFiles() const {
    std::string all;
    for (int p = 0; p < 3; ++p) {
      // The file names count profiles from 0 to 2, while the documents count them from 1 to 3.
      const fs::path file =
          root_ / "data" / "VX270LX_MQ4417" / ("UserDengColor_" + std::to_string(p) + ".userd");
      // A missing file would otherwise read as nothing, and two snapshots without it would agree.
      EXPECT_TRUE(fs::exists(file)) << file;
      // The separator marks where one file ends, so bytes that moved from the end of one to the
      // start of the next still make a difference.
      all += zelvor_test::ReadFile(file.string()) + "\n--\n";
    }
    return all;
  }
};

TEST_F(ZelvorctlTextForm, ProfileFilesComeBackThroughTheTextByteForByte) {
  model::testing::RandomConfiguration random(2701);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const std::string original = WriteProfileFile("original.zvp", random.Next());
    // With --from and --to both ends are files, so what the keyboard can or cannot hold plays no
    // part in this round trip.
    Ok({"export", "--from", original, Path("text.json")});
    // again.zvp stays from one round to the next, so from the second round on the import meets a
    // file with the previous configuration and has to replace all of it.
    Ok({"import", "--to", Path("again.zvp"), Path("text.json")});
    EXPECT_EQ(zelvor_test::ReadFile(Path("again.zvp")), zelvor_test::ReadFile(original));
  }
}

// The keyboard is given random configurations; what it holds then is exported, the keyboard is
// reset, and the text imported: every store is as it was. Each configuration reaches the keyboard
// through the text once first, from a reset keyboard, for two things a profile file's restore
// gives the keyboard that no reading of it gives back: a key given a key the keyboard has no code
// for (02 02 00) reads back as disabled (00 00 00), and a macro without a name reads back named.
// Reset keyboards, because the macro storage keeps old bytes beyond the image last written.
TEST_F(ZelvorctlTextForm, TheKeyboardComesBackThroughTheTextByteForByte) {
  model::testing::RandomConfiguration random(2702);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Ok({"vkbd", "reset"});
    Ok({"restore", WriteProfileFile("given.zvp", random.Next())});
    Ok({"export", Path("given.json")});
    Ok({"vkbd", "reset"});
    Ok({"import", Path("given.json")});
    // Taken after the first pass through the text, when the keyboard holds only what an export can
    // express. Taken right after the restore, it could differ from the result for the two reasons
    // above.
    const std::string before = Stores();
    Ok({"export", Path("keyboard.json")});
    Ok({"vkbd", "reset"});
    // Makes sure the reset really changed the stores; otherwise the comparison after the import
    // would hold even if the import did nothing.
    ASSERT_NE(Stores(), before);
    Ok({"import", Path("keyboard.json")});
    EXPECT_EQ(Stores(), before);
  }
}

// The lighting section, asked for: the settings store comes back byte for byte, and a mode the
// keyboard does not offer is refused before anything is written.
TEST_F(ZelvorctlTextForm, TheLightingComesBackThroughTheTextByteForByte) {
  // The three commands touch one profile each, and different settings, so a section that is
  // dropped or lands in the wrong profile shows in the stores.
  Ok({"lighting", "set", "--profile", "1", "--colour", "FF8000", "--brightness", "2"});
  Ok({"lighting", "set", "--profile", "2", "--mode", "4", "--speed", "1"});
  Ok({"rate", "--profile", "3", "250"});
  const std::string before = Stores();
  Ok({"export", "--lighting", Path("lit.json")});
  const std::string text = zelvor_test::ReadFile(Path("lit.json"));
  // Setting a colour turns multicolour off, which is why false is expected though no command named
  // it. The text is matched with its indentation and line ends, so the layout of the export is
  // checked too.
  EXPECT_NE(text.find("      \"colour\": \"FF8000\",\n      \"multicolour\": false,\n"),
            std::string::npos)
      << text;
  // No comma before the newline: the report rate is the last member of its profile's section.
  EXPECT_NE(text.find("      \"reportRate\": 250\n"), std::string::npos);
  Ok({"vkbd", "reset"});
  ASSERT_NE(Stores(), before);
  Ok({"import", Path("lit.json")});
  EXPECT_EQ(Stores(), before);

  // The CapsLock assignment is valid and stands before the bad mode. If the import wrote as it
  // read, the key would already be changed when mode 99 is met, and the comparison of the stores
  // below would fail.
  zelvor_test::WriteFile(Path("odd.json"),
                         "{\"format\": \"zelvor-configuration\", \"version\": 1,\n"
                         " \"profiles\": {\"1\": {\"CapsLock\": \"LeftCtrl\"}},\n"
                         " \"lighting\": {\"2\": {\"mode\": 99}}}\n");
  const ProcessOutcome odd = Run({"import", Path("odd.json")});
  EXPECT_EQ(odd.exitCode, 2);
  EXPECT_EQ(odd.output, "zelvorctl: " + Path("odd.json") +
                            ": lighting.2.mode: the keyboard does not offer mode 99\n");
  EXPECT_EQ(Stores(), before);
  // The lighting section cannot be asked of the working file: the combination is a wrong command
  // line, exit code 2.
  EXPECT_EQ(Run({"export", "--lighting", "--from", "working"}).exitCode, 2);
}

// The user lighting modes, asked for: what differs from the factory's file is exported, and the
// files come back byte for byte through an import onto factory files.
TEST_F(ZelvorctlTextForm, TheUserModesComeBackThroughTheTextByteForByte) {
  const std::string head = "{\"format\": \"zelvor-configuration\", \"version\": 1, ";
  // An empty userModes object puts a profile's modes back to the factory's. Because the export
  // holds just the differences, an empty object has to mean "no differences" and not "leave as
  // is".
  const std::string factory = head + "\"lighting\": {\"1\": {\"userModes\": {}}, \"2\": "
                                     "{\"userModes\": {}}, \"3\": {\"userModes\": {}}}}";
  zelvor_test::WriteFile(Path("factory.json"), factory);
  Ok({"import", Path("factory.json")});
  // The reference for the rest of the test, taken once the import has put the three files in
  // place.
  const std::string factoryFiles = UserModeFiles();
  Ok({"export", "--user-modes", Path("none.json")});
  // Nothing differs from the factory's files, so the export still names the profile but lists no
  // modes.
  EXPECT_NE(zelvor_test::ReadFile(Path("none.json"))
                .find("    \"3\": {\n      \"userModes\": {}\n    }\n"),
            std::string::npos)
      << zelvor_test::ReadFile(Path("none.json"));

  // The edits reach the current mode, a name, the tool, both kinds of colour and two forms of an
  // LED, in the first digits and in the two-digit mode 10. Profile 1 is not named and so is left
  // as it is.
  zelvor_test::WriteFile(
      Path("edits.json"),
      head + "\"lighting\": {\"2\": {\"userModes\": {\"current\": 4, \"4\": {\"name\": \"Dusk\", "
             "\"tool\": 1, \"baseColour\": \"102030\", \"leds\": {\"0\": \"ABCDEF\", \"1\": "
             "\"00FF00 base\"}}}}, \"3\": {\"userModes\": {\"10\": {\"paintColour\": \"FFFFFF\"}}}}}");
  Ok({"import", Path("edits.json")});
  const std::string edited = UserModeFiles();
  // Without a real difference here, getting the edited files back later would prove nothing.
  ASSERT_NE(edited, factoryFiles);
  Ok({"export", "--user-modes", Path("modes.json")});
  const std::string text = zelvor_test::ReadFile(Path("modes.json"));
  EXPECT_NE(text.find("        \"current\": 4,\n        \"4\": {\n          \"name\": \"Dusk\",\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("            \"0\": \"ABCDEF\",\n            \"1\": \"00FF00 base\"\n"),
            std::string::npos)
      << text;
  // The files go back to the factory's first, so the edits seen after the next import can have
  // come from modes.json alone.
  Ok({"import", Path("factory.json")});
  ASSERT_EQ(UserModeFiles(), factoryFiles);
  Ok({"import", Path("modes.json")});
  EXPECT_EQ(UserModeFiles(), edited);
  // --all-keys writes a fuller text, and importing it has to end in the same bytes as the short
  // one.
  Ok({"export", "--user-modes", "--all-keys", Path("all.json")});
  Ok({"import", Path("factory.json")});
  Ok({"import", Path("all.json")});
  EXPECT_EQ(UserModeFiles(), edited);
}

TEST_F(ZelvorctlTextForm, TheWorkingFileIsExportedAndAnImportRewritesIt) {
  Ok({"restore", WriteProfileFile("given.zvp", model::NewModel())});
  // backup is given a path in a directory that the test makes itself. The file then starts as a
  // copy of what the keyboard holds.
  fs::create_directories(WorkingFile().parent_path());
  Ok({"backup", WorkingFile().string()});
  zelvor_test::WriteFile(Path("caps.json"),
                         "{\"format\": \"zelvor-configuration\", \"version\": 1,\n"
                         " \"profiles\": {\"2\": {\"CapsLock\": \"LeftCtrl\"}}}\n");
  // No --to, so this import goes to the keyboard; the export below shows that the working file was
  // changed along with it.
  Ok({"import", Path("caps.json")});
  Ok({"export", "--from", "working", Path("working.json")});
  // CapsLock stands alone in profile 2, so the import added nothing else to it, and the comma
  // shows that profile 3 follows.
  EXPECT_NE(zelvor_test::ReadFile(Path("working.json"))
                .find("    \"2\": {\n      \"CapsLock\": \"LeftCtrl\"\n    },"),
            std::string::npos)
      << zelvor_test::ReadFile(Path("working.json"));
}

// Each bad document, imported to the keyboard and to an existing profile file: one line naming
// the file, the place and the fault, exit code 2, and the keyboard, the working file and the
// profile file as they were.
TEST_F(ZelvorctlTextForm, BadDocumentsAreRefusedWithOneLineAndNothingWritten) {
  Ok({"restore", WriteProfileFile("given.zvp", model::NewModel())});
  fs::create_directories(WorkingFile().parent_path());
  Ok({"backup", WorkingFile().string()});
  // The same model as on the keyboard, but a file of its own, for the imports with --to.
  const std::string target = WriteProfileFile("target.zvp", model::NewModel());
  const std::string head = "{\"format\": \"zelvor-configuration\", \"version\": 1, ";
  std::string tooMany = head + "\"macros\": [";
  // The loop runs from 0 to 100 inclusive and gives 101 macros, one more than the limit. The first
  // gets no comma in front, which keeps the document valid JSON, so that the refusal is about the
  // number and not the syntax.
  for (int i = 0; i <= 100; ++i) tooMany += std::string(i ? "," : "") + "{\"name\": \"m\"}";
  tooMany += "]}";
  // Five macros of 2000 actions fit a profile file but not the keyboard's macro storage.
  std::string tooLong = head + "\"macros\": [";
  // The 40046 bytes expected in the message below belong to these 5 * 2000 = 10000 actions; a
  // change of either count changes that number.
  for (int m = 0; m < 5; ++m) {
    tooLong +=
        std::string(m ? "," : "") + "{\"name\": \"m" + std::to_string(m) + "\", \"actions\": [";
    for (int i = 0; i < 2000; ++i) tooLong += std::string(i ? "," : "") + "{\"press\": \"A\"}";
    tooLong += "]}";
  }
  tooLong += "]}";
  const struct {
    std::string document;
    std::string line;  // after "zelvorctl: FILE: "
  } cases[] = {
      {"{\"format\": \"zelvor-configuration\",\n  \"version\": 1\n  \"profiles\": {}}",
       "line 3, column 12: syntax error while parsing object - unexpected string literal; "
       "expected '}'"},
      {head + "\"profiles\": {\"1\": {\"CapsLok\": \"LeftCtrl\"}}}",
       "profiles.1: unknown key name \"CapsLok\""},
      {head + "\"profiles\": {\"1\": {\"G1\": {\"macro\": \"Greeting\"}}}}",
       "profiles.1.G1.macro: the macro \"Greeting\" does not exist"},
      {head + "\"profiles\": {\"4\": {}}}", "profiles.4: is not a member this format knows"},
      {head + "\"macros\": [{\"name\": \"m\", \"plays\": 0}]}",
       "macros[0].plays: 0 is out of range (1 to 255)"},
      {head + "\"macros\": [{\"name\": 7}]}",
       "macros[0].name: is a whole number; a string is "
       "wanted"},
      {tooMany, "macros: holds 101 macros; at most 100 fit the keyboard"},
      {head + "\"lighting\": {\"1\": {\"userModes\": {\"1\": {\"leds\": {\"0\": \"FF00GG\"}}}}}}",
       "lighting.1.userModes.1.leds.0: \"FF00GG\" is not RRGGBB in hexadecimal"},
      {head + "\"lighting\": {\"2\": {\"userModes\": {\"1\": {\"leds\": {\"200\": \"FF0000\"}}}}}}",
       "lighting.2.userModes.1.leds.200: LED 200 is out of range (0 to 125)"},
      {head + "\"lighting\": {\"3\": {\"userModes\": {\"11\": {\"name\": \"x\"}}}}}",
       "lighting.3.userModes.11: user mode 11 is out of range (1 to 10)"},
  };
  // Read before the valid import below, so the comparison at the end also shows that an import of
  // nothing but user modes leaves the working file's bytes alone.
  const std::string working = zelvor_test::ReadFile(WorkingFile());
  const std::string file = zelvor_test::ReadFile(target);
  // Gives the user mode files a state that is not the factory's, with current at 2 in profile 1. A
  // refused document that wrote factory files all the same would then be seen.
  zelvor_test::WriteFile(Path("modes.json"),
                         head + "\"lighting\": {\"1\": {\"userModes\": {\"current\": 2}}, "
                                "\"2\": {\"userModes\": {}}, \"3\": {\"userModes\": {}}}}");
  Ok({"import", Path("modes.json")});
  // Taken after the last valid import, so whatever differs at the end comes from a refused one.
  const std::string keyboard = Stores();
  const std::string userModes = UserModeFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    zelvor_test::WriteFile(Path("bad.json"), c.document);
    // Both destinations have to refuse with the same line, so even a limit worded for the
    // keyboard, such as the 100 macros, holds for a file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", Path("bad.json")},
          std::vector<std::string>{"import", "--to", target, Path("bad.json")}}) {
      // The loop goes on without a reset in between. If one case did write something, the
      // comparisons after the loop would report it, but not which case it was.
      const ProcessOutcome run = Run(args);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.output, "zelvorctl: " + Path("bad.json") + ": " + c.line + "\n");
    }
  }
  // Imported to the keyboard only, since a profile file has room for these macros.
  zelvor_test::WriteFile(Path("long.json"), tooLong);
  const ProcessOutcome run = Run({"import", Path("long.json")});
  EXPECT_EQ(run.exitCode, 2);
  // Compared up to "it holds", which leaves the size of the storage out of the test.
  EXPECT_TRUE(run.output.starts_with("zelvorctl: " + Path("long.json") +
                                     ": macros: need 40046 bytes of the keyboard's macro storage "
                                     "even without their names; it holds "))
      << run.output;
  EXPECT_EQ(Stores(), keyboard);
  EXPECT_EQ(zelvor_test::ReadFile(WorkingFile()), working);
  EXPECT_EQ(zelvor_test::ReadFile(target), file);
  EXPECT_EQ(UserModeFiles(), userModes);
}

// assign and the macro commands, each checked by what the keyboard then holds, read back as text.
TEST_F(ZelvorctlTextForm, AssignAndMacroCommandsChangeOneThingEach) {
  // The line with # is skipped and a delay may be left out: "release H" is expected below with a
  // delay of 0.
  zelvor_test::WriteFile(Path("hi.txt"),
                         "# Greeting\npress H 20\nrelease H\npress I\nrelease I 10\n");
  zelvor_test::WriteFile(Path("bye.txt"), "press B\nrelease B\n");
  const std::string profile1 = "    \"1\": {\n";
  // The order matters, as the steps build on each other. The macro exists before G1 is given it,
  // the rename is seen through G1, and the removal takes G1's assignment away, which leaves
  // CapsLock alone in profile 1. F5 goes from VolumeUp to default, and profile 2 is empty again.
  const struct {
    std::vector<std::string> args;
    std::string output;
    std::string shows;  // a piece of the exported text afterwards
  } steps[] = {
      {{"assign", "CapsLock", "LeftCtrl"},
       "Profile 1: CapsLock is LeftCtrl\n",
       profile1 + "      \"CapsLock\": \"LeftCtrl\"\n"},
      {{"macro", "add", "Greeting", Path("hi.txt")},
       "The keyboard holds the macro \"Greeting\"\n",
       "        {\"press\": \"H\", \"delay\": 20},\n        {\"release\": \"H\", \"delay\": 0},\n"
       "        {\"press\": \"I\", \"delay\": 0},\n        {\"release\": \"I\", \"delay\": 10}\n"},
      {{"assign", "G1", "macro:Greeting"},
       "Profile 1: G1 is macro:Greeting\n",
       "      \"G1\": {\"macro\": \"Greeting\"}\n"},
      {{"assign", "--profile", "3", "LeftWin", "disabled"},
       "Profile 3: LeftWin is disabled\n",
       "    \"3\": {\n      \"LeftWin\": \"disabled\"\n"},
      {{"assign", "--profile", "2", "F5", "media:VolumeUp"},
       "Profile 2: F5 is media:VolumeUp\n",
       "    \"2\": {\n      \"F5\": {\"media\": \"VolumeUp\"}\n"},
      {{"assign", "--profile", "2", "F5", "default"},
       "Profile 2: F5 is default\n",
       "    \"2\": {},\n"},
      {{"macro", "rename", "Greeting", "Hello"},
       "The macro \"Greeting\" is now \"Hello\"\n",
       "      \"G1\": {\"macro\": \"Hello\"}\n"},
      {{"macro", "replace", "Hello", Path("bye.txt")},
       "The macro \"Hello\" holds the actions of " + Path("bye.txt") + "\n",
       "      \"actions\": [\n        {\"press\": \"B\", \"delay\": 0},\n"},
      {{"macro", "remove", "Hello"},
       "The macro \"Hello\" is removed; keys that ran it are back to their default\n",
       profile1 + "      \"CapsLock\": \"LeftCtrl\"\n    },\n"},
  };
  // The keyboard is not reset between steps, so a step that fails can make the ones after it fail
  // too; the first failure is the one to look at.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.args[0] + " " + step.args[1]);
    const ProcessOutcome run = Run(step.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, step.output);
    // A fresh export from the keyboard, so each step is judged by what was stored and not by the
    // message it printed.
    Ok({"export", Path("now.json")});
    const std::string text = zelvor_test::ReadFile(Path("now.json"));
    EXPECT_NE(text.find(step.shows), std::string::npos) << text;
  }
}

TEST_F(ZelvorctlTextForm, BadAssignAndMacroWordsWriteNothing) {
  // A macro without a file of actions is accepted. It has to exist for the case that adds the name
  // a second time and for the two that replace it; without it they would be refused for another
  // reason.
  Ok({"macro", "add", "Greeting"});
  zelvor_test::WriteFile(Path("bad.txt"), "press H\nhold H 20\n");
  zelvor_test::WriteFile(Path("odd.txt"), "press H 25\n");
  const struct {
    std::vector<std::string> args;
    std::string output;
  } cases[] = {
      {{"assign", "CapsLok", "LeftCtrl"}, "zelvorctl assign: unknown key name \"CapsLok\""},
      {{"assign", "CapsLock", "LeftCtl"}, "zelvorctl assign: unknown key name \"LeftCtl\""},
      {{"assign", "G1", "macro:Nope"}, "zelvorctl assign: the macro \"Nope\" does not exist"},
      {{"assign", "F5", "media:Loud"}, "zelvorctl assign: unknown media function \"Loud\""},
      {{"assign", "--profile", "4", "F5", "default"}, "zelvorctl assign: the profile is 1, 2 or 3"},
      {{"macro", "add", "Greeting"}, "zelvorctl macro: a macro is named \"Greeting\" already"},
      {{"macro", "replace", "Greeting", Path("bad.txt")},
       "zelvorctl macro: " + Path("bad.txt") +
           ": line 2: is not \"press KEY [DELAY]\" or \"release KEY [DELAY]\""},
      {{"macro", "replace", "Greeting", Path("odd.txt")},
       "zelvorctl macro: " + Path("odd.txt") +
           ": line 1: the delay 25 is not a multiple of 10 from 0 to 40000 ms"},
      {{"macro", "remove", "Nope"}, "zelvorctl macro: the macro \"Nope\" does not exist"},
  };
  // Taken after the macro was added, so Greeting belongs to the state that has to stay.
  const std::string keyboard = Stores();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const ProcessOutcome run = Run(c.args);
    EXPECT_EQ(run.exitCode, 2);
    // The hint must follow the message directly, which shows that the message ends where the case
    // says. What the hint names after "zelvorctl" is left open, since it is not the same for both
    // commands.
    EXPECT_TRUE(run.output.starts_with(c.output + " (see zelvorctl ")) << run.output;
  }
  EXPECT_EQ(Stores(), keyboard);
}

}  // namespace
