// The main window on Qt's offscreen platform, in a program folder of its own with the language
// files and a small skin, on the virtual keyboard in this process, with the user's answers, the
// tray, the launcher and the end of the process all observed.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_tray_icon.hpp"
#include "hidserv/virtual/keyboard_host.hpp"
#include "model/key_assignment.hpp"
#include "platform/clock.hpp"
#include "platform/launcher.hpp"
#include "support/scripted_prompts.hpp"
#include "support/temp_home.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/zelvor_dlg.hpp"

namespace zelvor_test {

class RecordingLauncher final : public platform::Launcher {
 public:
  bool Open(const std::string& target, const std::filesystem::path&) override {
    opened.push_back(target);
    return true;
  }
  bool Start(const std::filesystem::path& program, const std::vector<std::string>&,
             const std::filesystem::path&) override {
    started.push_back(program.string());
    return true;
  }
  std::vector<std::string> opened;
  std::vector<std::string> started;
};

// Stands in for the assignment dialog: records each opening and the key's look while it runs.
class RecordingAssignments final : public ui::AssignmentOpener {
 public:
  void OpenAssignment(const ui::AssignmentTarget& target) override {
    opened.push_back(target);
    if (whileOpen) whileOpen(target);
  }
  bool ConfigurationDialogOpen() const override { return dialogOpen; }
  void CloseDialog() override {}
  void Relabel(int) override {}

  std::vector<ui::AssignmentTarget> opened;
  std::function<void(const ui::AssignmentTarget&)> whileOpen;
  bool dialogOpen = false;
};

struct HarnessOptions {
  bool keyboardAttached = true;
  bool startInTray = false;  // "/Start"
  bool desktopHasTray = true;
  uint16_t firmwareVersion = 0x0109;
  // The user's virtual keyboard, which other processes (zelvorctl) share, instead of one in this
  // process; the window's exchanges are shared with theirs as the program shares them. Keyboard()
  // and the options above do not reach it. `beforeStart` runs once the private runtime, data and
  // settings folders are in the environment: it starts the keyboard's server.
  bool userKeyboard = false;
  std::function<void()> beforeStart = {};
  // The window's own assignment dialog instead of the stand-in that records the openings
  // (Assignments() is then not to be used), with its macro recording timed by the clock given.
  // It needs the whole skin: the folder of one to copy into the program folder.
  bool ownAssignmentDialog = false;
  std::filesystem::path wholeSkin = {};
  std::function<uint64_t()> clock = platform::TickCount;
  // How long a window on screen says the keyboard went away before it goes.
  std::chrono::milliseconds keyboardGoneNotice{0};
  // How long the window waits for each reply of the keyboard.
  platform::Milliseconds replyTimeout{300};
};

class MainWindowHarness {
 public:
  explicit MainWindowHarness(HarnessOptions options = {});
  ~MainWindowHarness();

  ui::CZelvorDlg& Window() { return *window_; }
  hidserv::virt::KeyboardHost& Keyboard() { return *host_; }
  FakeTrayIcon& Tray() { return *tray_; }
  ScriptedPrompts& Prompts() { return prompts_; }
  RecordingLauncher& Launcher() { return launcher_; }
  RecordingAssignments& Assignments() { return *assignments_; }
  const std::filesystem::path& ProgramDir() const { return programDir_; }
  std::optional<int> EndedWith() const { return endedWith_; }
  bool Quit() const { return quit_; }

  // Handles events until the window's initialisation and the first device change have run.
  void WaitUntilSettled();
  // The program ends and starts again, on the same keyboard, folders and answers.
  void RestartWindow();
  std::string Text(app::TextKey key) const;
  static std::string EventPrefix();

 private:
  void MakeProgramFolder();
  void CopySkin(const std::filesystem::path& skins);
  void StartWindow();

  TempHome home_;
  ScriptedPrompts prompts_;
  RecordingLauncher launcher_;
  platform::ScopedLauncher launcherScope_;
  std::filesystem::path programDir_;
  bool userKeyboard_ = false;
  std::shared_ptr<hidserv::virt::KeyboardHost> host_;
  FakeTrayIcon* tray_ = nullptr;
  RecordingAssignments* assignments_ = nullptr;
  std::optional<int> endedWith_;
  bool quit_ = false;
  bool drawn_ = false;  // the window drew itself for the first time
  HarnessOptions options_;
  std::unique_ptr<ui::CZelvorDlg> window_;
};

// What the keyboard holds for a record of a profile, read back as the program reads it.
model::KeyAssignment KeyboardRecord(MainWindowHarness& h, int profile, int record);
// The profile the keyboard has active, 0 to 2.
int ActiveProfileOnKeyboard(MainWindowHarness& h);
// The window's image button of a control id.
ui::CPngButton& Button(MainWindowHarness& h, int id);

}  // namespace zelvor_test
