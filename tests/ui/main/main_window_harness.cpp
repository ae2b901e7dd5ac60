#include "main_window_harness.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/lang_text.hpp"
#include "app/program_paths.hpp"
#include "device/user_exchange_lock.hpp"
#include "hidserv/virtual/service.hpp"
#include "model/device_matrix.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/after_first_paint.hpp"

namespace zelvor_test {

MainWindowHarness::MainWindowHarness(HarnessOptions options)
    : launcherScope_(launcher_),
      programDir_(home_.ProgramDir()),
      userKeyboard_(options.userKeyboard) {
  TestApplication();
  const std::filesystem::path run = home_.Root() / "run";
  std::filesystem::create_directories(run);
  // A runtime directory is expected to be open to its owner only, while create_directories leaves
  // the permissions to the umask.
  chmod(run.c_str(), 0700);
  home_.Set("XDG_RUNTIME_DIR", run.string());
  MakeProgramFolder();
  // Comes after the small skin because it overwrites that skin's files; in the other order the
  // small one would win.
  if (!options.wholeSkin.empty()) CopySkin(options.wholeSkin);

  host_ = std::make_shared<hidserv::virt::KeyboardHost>();
  // The version is stored low byte first in bytes 8 and 9 of the information block: 0x0123 becomes
  // 0x23, 0x01.
  const std::array<uint8_t, 2> version = {static_cast<uint8_t>(options.firmwareVersion & 0xFF),
                                          static_cast<uint8_t>(options.firmwareVersion >> 8)};
  host_->Keyboard().Patch(hidserv::virt::Store::Info, 8, version);
  if (!options.keyboardAttached) host_->Unplug();

  app::ResolveProgramPaths(programDir_);
  // The hook finds folders, paths and keyboard ready but no window yet, so files it writes or
  // bytes it changes are there for the first start. It has to run before the next line moves the
  // options away.
  if (options.beforeStart) options.beforeStart();
  options_ = std::move(options);
  StartWindow();
}

// The window goes first, since its link uses the service and its callbacks point into this
// harness; only then is the service ended and the in-process keyboard let go.
MainWindowHarness::~MainWindowHarness() {
  window_.reset();
  hidserv::virt::ServiceFunctions().End();
  hidserv::virt::UseInProcessKeyboard(nullptr);
  // The user's keyboard server ends a while after its last client left and keeps its stores in
  // the data folder until then: the folders go only after it.
  const std::filesystem::path socket = home_.Root() / "run" / "zelvor-vkbd.sock";
  // Waits at most 100 times 50 ms, 5 seconds, and then goes on regardless. With an in-process
  // keyboard the loop does not run at all.
  for (int i = 0; i < 100 && userKeyboard_ && std::filesystem::exists(socket); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Made again for every start of the program.
void MainWindowHarness::StartWindow() {
  ui::MainWindowServices services;
  services.paths = app::ResolveProgramPaths(programDir_);
  services.linkKeyboard = [host = options_.userKeyboard ? nullptr : host_,
                           replyTimeout = options_.replyTimeout] {
    hidserv::virt::UseInProcessKeyboard(host);
    const device::HidServApi api = hidserv::virt::ServiceFunctions();
    api.Init(0);
    device::LinkTiming timing;
    timing.replyTimeout = replyTimeout;
    auto link = std::make_unique<device::KeyboardLink>(api, timing);
    if (!host) link->Commands().ShareExchanges(device::UserExchangeLock(link->Timing()));
    return link;
  };
  auto tray = std::make_unique<FakeTrayIcon>();
  tray_ = tray.get();
  tray_->SetDesktopHasTray(options_.desktopHasTray);
  services.tray = std::move(tray);
  if (!options_.ownAssignmentDialog) {
    auto assignments = std::make_unique<RecordingAssignments>();
    assignments_ = assignments.get();
    services.assignments = std::move(assignments);
  }
  services.clock = options_.clock;
  services.suppressAutoOpen = options_.startInTray;
  services.eventPrefix = EventPrefix();
  services.endProcess = [this](int code) { endedWith_ = code; };
  services.quit = [this] { quit_ = true; };
  services.keyboardGoneNotice = options_.keyboardGoneNotice;
  window_ = std::make_unique<ui::CZelvorDlg>(std::move(services));
  // Watching before the window does: the window's own work after its first paint (its tray icon,
  // the keyboard's colours) is queued before this.
  drawn_ = false;
  ui::AfterFirstPaint(
      *window_, [this] { drawn_ = true; }, std::chrono::minutes(1));
  window_->Start();
}

// The old window and its service must be gone before the new start links to the keyboard.
// References to the old window, tray or assignments are dangling afterwards, while endedWith_ and
// quit_ keep what the earlier run left in them.
void MainWindowHarness::RestartWindow() {
  window_.reset();
  hidserv::virt::ServiceFunctions().End();
  StartWindow();
}

// A test that went on before would race the window's own start (its first arrival's reload, the
// opening it posts) with what the test does: on a loaded machine that can take many seconds. One
// that never comes ends the test (and a bench) with the reason.
void MainWindowHarness::WaitUntilSettled() {
  constexpr int kPatienceMs = 60000;
  const bool settled = WaitUntil(
      [this] {
        return window_->InitDone() && tray_->IconId() != 0 &&
               window_->Presence().LastDeviceCount() == host_->DeviceCount();
      },
      kPatienceMs);
  if (!settled) throw std::runtime_error("the main window did not finish its start");
  // Whatever the first device change posted (OPEN) has been handled too, and a window that opened
  // has drawn itself and done what waited for that.
  QApplication::processEvents();
  if (window_->isVisible() && !WaitUntil([this] { return drawn_; }, kPatienceMs)) {
    throw std::runtime_error("the main window never drew itself");
  }
  WaitUntil([] { return false; }, 50);
}

// Named events are seen by every process: tests running side by side use names of their own.
std::string MainWindowHarness::EventPrefix() {
  return "Zelvor_Test_" + std::to_string(getpid()) + "_";
}

std::string MainWindowHarness::Text(app::TextKey key) const {
  return app::LangText(key, 0);
}

// The language files of the program and a small skin: plain backgrounds for the main window and
// the profile manager.
void MainWindowHarness::MakeProgramFolder() {
  for (const char* file : {"Lang0409.ini", "Lang1046.ini", "Lang0C0A.ini", "Lang0407.ini",
                           "Lang040C.ini", "Lang0419.ini"}) {
    std::filesystem::copy_file(std::filesystem::path(ZELVOR_SOURCE_DIR) / "assets" / file,
                               programDir_ / file);
  }
  WriteFile(programDir_ / "Skins" / "Main.ini",
            "[SCREEN]\r\nMain=main_normal.jpg\r\n[BUTTONINFO]\r\nCONTROL2_APPLY=300,250,80,30\r\n"
            "KEY_01E=20,20,40,40\r\nFUNC_G1=20,80,40,40\r\nLOCK_AB=10,70,60,200\r\n"
            "KEY_FN=70,20,30,30\r\nKEY_D1=110,20,30,30\r\nFUNC_MACRO=150,20,30,30\r\n"
            "FUNC_PROFILE1=20,250,40,20\r\nFUNC_PROFILE2=70,250,40,20\r\n"
            "FUNC_PROFILE3=120,250,40,20\r\nFUNC_DEFAULT=170,250,40,20\r\n"
            "FUNC_REPORT1=20,200,30,20\r\nFUNC_REPORT2=60,200,30,20\r\n"
            "FUNC_REPORT3=100,200,30,20\r\nFUNC_REPORT4=140,200,30,20\r\n"
            "CONTROL_MENU=220,250,30,20\r\nCONTROL_JDTStatic=300,200,60,20\r\n"
            "FUNC_PROFILES=260,250,60,20\r\n");
  WriteFile(programDir_ / "Skins" / "Profile.ini",
            "[SCREEN]\r\nMain=Profile_normal.jpg\r\n[BUTTONINFO]\r\nFUNC_ADD=200,10,30,30\r\n"
            "FUNC_LOAD=240,10,30,30\r\nFUNC_DELETE=280,10,30,30\r\n"
            "PROGRAM_LIST=10,50,300,150\r\nCONTROL2_APPLY=100,210,60,30\r\n"
            "CONTROL_OK=170,210,60,30\r\nCONTROL_CANCEL=240,210,60,30\r\n");
  const struct {
    const char* file;
    QSize size;
  } pictures[] = {{"main_normal.jpg", {400, 300}},
                  {"Profile_normal.jpg", {320, 250}},
                  {"Profile_over.jpg", {320, 250}},
                  {"Profile_down.jpg", {320, 250}}};
  for (const auto& picture : pictures) {
    QImage plain(picture.size, QImage::Format_RGB32);
    plain.fill(QColor(40, 44, 52));
    plain.save(QString::fromStdString((programDir_ / "Skins" / picture.file).string()), "BMP");
  }
  std::filesystem::create_directories(programDir_ / "Help");
}

// A whole skin, the main window's and the dialogs', over the small one.
void MainWindowHarness::CopySkin(const std::filesystem::path& skins) {
  // Without overwrite_existing the copy would throw at the first file the small skin already has,
  // such as Main.ini. Small-skin files the whole skin lacks stay in place.
  std::filesystem::copy(
      skins, programDir_ / "Skins",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

namespace {
constexpr int kActiveProfileByte = 10;  // in the keyboard's information block
}  // namespace

ui::CPngButton& Button(MainWindowHarness& h, int id) {
  return *h.Window().ControlAs<ui::CPngButton>(id);
}

model::KeyAssignment KeyboardRecord(MainWindowHarness& h, int profile, int record) {
  const std::vector<uint8_t> matrices = h.Keyboard().Keyboard().Dump(hidserv::virt::Store::Matrix);
  const std::vector<uint8_t> defaults =
      h.Keyboard().Keyboard().Dump(hidserv::virt::Store::DefaultMatrix);
  model::KeyMatrix table{};
  // The profiles' matrices lie one after another, so profile 2 starts at twice the matrix size,
  // while one default matrix serves them all. The views only point into the two dumps, which
  // therefore have to outlive this call. Neither profile nor record is checked against its range.
  model::DecodeDeviceMatrix(
      table,
      device::DeviceKeyMatrixView(matrices.data() + profile * device::kDeviceKeyMatrixSize,
                                  device::kDeviceKeyMatrixSize),
      device::DeviceKeyMatrixView(defaults.data(), device::kDeviceKeyMatrixSize));
  return table[record];
}

// Asks the keyboard and not the window, so a test can tell a profile switch that arrived from one
// the window merely shows.
int ActiveProfileOnKeyboard(MainWindowHarness& h) {
  return h.Keyboard().Keyboard().Dump(hidserv::virt::Store::Info)[kActiveProfileByte];
}

}  // namespace zelvor_test
