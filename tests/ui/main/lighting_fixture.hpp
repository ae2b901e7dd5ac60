// The main window with a skin that places the lighting panel's controls and gives each of its
// pictures a colour of its own (so a test sees which picture a control shows), and a template of
// the user lighting files; with the helpers that drive the panel by control id and read back what
// the keyboard and the user lighting files hold.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <string>
#include <vector>

#include "main_window_harness.hpp"

namespace zelvor_test {

// The user lighting file template: user mode 2 is current, with the base tool, a blue base colour,
// a green paint colour, and key A in the base colour.
inline constexpr const char* kLightingTemplate =
    "[PRESENTMODE]\r\nmode=2\r\n[MODENAME]\r\n0=Alpha\r\n2=Gamma\r\n[Mode2]\r\ntool=1\r\n"
    "jcolor=0,0,255\r\ncolor=0,255,0\r\n64=0,0,255,1\r\n";

inline constexpr uint32_t kRed = 0x0000FF;
inline constexpr uint32_t kGreen = 0x00FF00;
inline constexpr uint32_t kBlue = 0xFF0000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0;

inline constexpr int kKeyA = 1058;  // LED 64
inline constexpr int kKeyS = 1059;  // LED 65
inline constexpr int kKeyD = 1060;  // LED 66
inline constexpr int kEsc = 1022;   // LED 0
inline constexpr int kD1 = 1016;    // no light of its own: paints LED 0
inline constexpr int kPerKeyMode = 20;

namespace command {
inline constexpr uint8_t kBegin = 1;
inline constexpr uint8_t kEnd = 2;
inline constexpr uint8_t kWriteSettings = 6;
inline constexpr uint8_t kWriteKeyColors = 17;
}  // namespace command

// One settings write as the keyboard received it.
struct SettingsWrite {
  int address;
  std::vector<uint8_t> bytes;
  friend bool operator==(const SettingsWrite&, const SettingsWrite&) = default;
};

class LightingTest : public testing::Test {
 protected:
  explicit LightingTest(HarnessOptions options = {});
  void SetUp() override { h_.WaitUntilSettled(); }

  template <class T>
  T& Control(int id) {
    T* control = h_.Window().ControlAs<T>(id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
  }
  bool Shown(int id) { return !Control<QWidget>(id).isHidden(); }
  // The name of the panel picture a picture control shows; empty for none.
  std::string PictureOn(int id);
  std::string PictureOfWidget(QWidget& widget);

  void ClickPicture(int id);
  void EnterLightingView();
  // Selects the mode's entry in the mode list as the user does.
  void SelectMode(int mode);
  void SelectUserMode(int index);
  void PickColour(int swatchId, uint32_t colour);
  void SendKey(QWidget& target, int key, const QString& text = {});
  void Mouse(QWidget& target, QEvent::Type type, int x);

  void ClearLog() { h_.Keyboard().Keyboard().ClearRequestLog(); }
  std::vector<uint8_t> CommandsSent();
  std::vector<SettingsWrite> SettingsWrites();
  std::vector<uint8_t> Settings() {
    return h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::Settings);
  }
  uint32_t KeyboardColour(int profile, int led);
  // A key's colour and flag in a user mode of a profile's user lighting file.
  std::string FileKeyColour(int profile, int userMode, int led);
  std::filesystem::path LightingFile(int profile);

  MainWindowHarness h_;
};

}  // namespace zelvor_test
