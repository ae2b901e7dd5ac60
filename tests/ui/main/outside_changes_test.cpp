// The window and zelvorctl on one keyboard, the user's virtual keyboard, as a person has them:
// the window here, zelvorctl as the program it is.
#include <gtest/gtest.h>

#include <QComboBox>
#include <future>
#include <unistd.h>

#include "app/main_messages.hpp"
#include "hidserv/virtual/socket_endpoint.hpp"
#include "main_window_harness.hpp"
#include "support/qt_application.hpp"
#include "support/run_process.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace fs = std::filesystem;
using zelvor_test::MainWindowHarness;
using zelvor_test::ProcessOutcome;
using zelvor_test::WaitUntil;

const fs::path kDist = ZELVOR_DIST_DIR;

// zelvorctl with the test's folders (the harness put them in the environment) on the user's
// virtual keyboard. Its server ends a second after its last client.
ProcessOutcome Zelvorctl(const std::vector<std::string>& args) {
  return zelvor_test::RunProcess((kDist / "zelvorctl").string(), args,
                                 {{"ZELVOR_HIDSERV", "libHidServVirtual.so"},
                                  {"ZELVOR_VKBD_IDLE_SECONDS", "1"},
                                  {"LANG", "en_US.UTF-8"}});
}

// zelvorctl runs on a thread of its own while this one keeps the window's events going, as the
// window answers zelvorctl's message only from its event loop.
ProcessOutcome ZelvorctlBesideTheWindow(const std::vector<std::string>& args) {
  auto run = std::async(std::launch::async, [args] { return Zelvorctl(args); });
  WaitUntil([&] { return run.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            30000);
  return run.get();
}

class WindowAndScript : public ::testing::Test {
 protected:
  // The window on the user's keyboard, started from its factory state.
  MainWindowHarness& Window() {
    harness_ = std::make_unique<MainWindowHarness>(
        zelvor_test::HarnessOptions{.startInTray = true, .userKeyboard = true, .beforeStart = [] {
                                      const ProcessOutcome reset = Zelvorctl({"vkbd", "reset"});
                                      ASSERT_EQ(reset.exitCode, 0) << reset.output;
                                    }});
    harness_->WaitUntilSettled();
    return *harness_;
  }

  // Asks the keyboard's server, as zelvorctl vkbd does.
  int InterleavedCommands() {
    hidserv::virt::SocketEndpoint server(kDist / "zelvor-vkbd");
    EXPECT_TRUE(server.Start(nullptr));
    const auto answer = server.Request(hidserv::virt::wire::Type::InterleavedCommands);
    EXPECT_TRUE(answer.has_value());
    return answer ? answer->value : -1;
  }

  std::unique_ptr<MainWindowHarness> harness_;
};

TEST_F(WindowAndScript, TheRunningWindowShowsAProfileSwitchedFromTheCommandLine) {
  MainWindowHarness& h = Window();
  device::CommandSet& windowCommands = h.Window().Link().Commands();
  ASSERT_EQ(windowCommands.GetActiveProfile(), 0);
  ASSERT_EQ(h.Window().Lighting().lightingProfile, 0);

  ProcessOutcome run = ZelvorctlBesideTheWindow(
      {"lighting", "set", "--profile", "2", "--brightness", "2", "--colour", "00FF00"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(h.Window().Lighting().lightingProfile, 0);  // still profile 1's lighting

  run = ZelvorctlBesideTheWindow({"profile", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");  // the window answered in time
  // By the time zelvorctl ends the window has read the keyboard again: no stale cache, and the
  // lighting it shows is profile 2's.
  EXPECT_EQ(windowCommands.GetActiveProfile(), 1);
  EXPECT_EQ(h.Window().Lighting().lightingProfile, 1);
  EXPECT_EQ(h.Window().Lighting().brightness, 2);
  EXPECT_EQ(h.Window().Lighting().colour, 0x00FF00u);

  run = ZelvorctlBesideTheWindow({"rate", "250"});  // the lighting follows too
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(h.Window().Lighting().reportRate, 2);
}

// assign and the macro commands write the configuration: the window takes it in by the time
// zelvorctl ends, so what it shows and would apply next is the keyboard's.
TEST_F(WindowAndScript, TheRunningWindowFollowsKeysAndMacrosChangedFromTheCommandLine) {
  MainWindowHarness& h = Window();
  const auto working = [&] {
    auto lock = h.Window().Models().LockModel();
    return h.Window().Models().Working();
  };
  ProcessOutcome run = ZelvorctlBesideTheWindow({"assign", "CapsLock", "LeftCtrl"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "Profile 1: CapsLock is LeftCtrl\n");  // the window answered in time
  EXPECT_EQ(working().image.tables[0][model::KeyCodeToRow(0x03A)].kind, model::kKindKey);
  EXPECT_EQ(working().image.tables[0][model::KeyCodeToRow(0x03A)].value, model::kKeyCtrl);

  run = ZelvorctlBesideTheWindow({"macro", "add", "Greeting"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(working().macros.size(), 1u);
  EXPECT_EQ(working().macros[0].Name(), u"Greeting");
  run = ZelvorctlBesideTheWindow({"assign", "G1", "macro:Greeting"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(working().image.tables[0][model::kFirstGKeyRecord].kind, model::kKindMacro);
}

// User lighting modes imported from a text: the lighting panel shows their names and the current
// one by the time zelvorctl ends.
TEST_F(WindowAndScript, TheRunningWindowShowsUserModesImportedFromAText) {
  MainWindowHarness& h = Window();
  const fs::path text = fs::temp_directory_path() / ("zelvor-modes-" + std::to_string(getpid()));
  zelvor_test::WriteFile(text.string(),
                         "{\"format\": \"zelvor-configuration\", \"version\": 1, \"lighting\": "
                         "{\"1\": {\"userModes\": {\"current\": 4, \"4\": {\"name\": \"Dusk\"}}}}}");
  const ProcessOutcome run = ZelvorctlBesideTheWindow({"import", text.string()});
  fs::remove(text);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto* list = h.Window().ControlAs<QComboBox>(ui::control::kUserModes);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->itemText(3), QStringLiteral("Dusk"));
  EXPECT_EQ(list->currentIndex(), 3);
}

TEST_F(WindowAndScript, BothExchangeWithTheKeyboardAtOnceWithoutInterleaving) {
  MainWindowHarness& h = Window();
  // The script changes the lighting again and again; each change makes the window read it.
  auto script = std::async(std::launch::async, [] {
    std::vector<ProcessOutcome> runs;
    for (int i = 0; i < 6; ++i) {
      runs.push_back(Zelvorctl({"lighting", "set", "--brightness", std::to_string(i % 6)}));
    }
    return runs;
  });
  // Meanwhile the window reloads the whole configuration, as at a keyboard's arrival.
  int reloads = 0;
  while (script.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    EXPECT_EQ(h.Window().Messages().Send(app::kMessageReloadProfile, app::kTagProf, 0), 1);
    ++reloads;
    QApplication::processEvents();
  }
  for (const ProcessOutcome& run : script.get()) EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(reloads, 1);
  EXPECT_EQ(InterleavedCommands(), 0);
  WaitUntil([&] { return h.Window().Lighting().brightness == 5; }, 3000);
  EXPECT_EQ(h.Window().Lighting().brightness, 5);
  EXPECT_FALSE(h.Window().Lighting().offeredModes[0] == 0);  // the window's reads succeeded
}

}  // namespace
