/*
 * Builds the skin and lighting file that the lighting panel tests run against, and implements the
 * helpers that drive the panel and read back results. Each panel picture is a single flat colour
 * whose red value encodes its place in one list of names, so a sampled pixel can be turned back
 * into a file name. Input goes to the real widgets as events or signals, while results come from
 * the virtual keyboard's request log and stores, or from the user lighting file. The log
 * accumulates, so a test clears it just before the action it wants to measure.
 */
#include "lighting_fixture.hpp"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <cctype>
#include <fstream>

#include "app/program_paths.hpp"
#include "model/light_settings.hpp"
#include "platform/colour_value.hpp"
#include "platform/ini_file.hpp"
#include "store/user_folder.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/color_popup.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/main/main_controls.hpp"

namespace zelvor_test {
namespace {

// The entries give x, y, width and height. The three BLFX groups sit on rows 400, 430 and 460, so
// that a test can tell from a control's y which group placed it.
constexpr const char* kPanelPlaces =
    "CONTROL_LightSlider=200,300,120,20\r\nCONTROL_SpeedSlider=200,330,120,20\r\n"
    "CONTROL_BLFXStatic=10,400,50,20\r\nCONTROL_BLFXLStaPic=70,400,20,20\r\n"
    "CONTROL_BLFXRStaPic=100,400,20,20\r\nCONTROL_BLFXStatic2=10,430,50,20\r\n"
    "CONTROL_BLFXLStaPic2=70,430,20,20\r\nCONTROL_BLFXRStaPic2=100,430,20,20\r\n"
    "CONTROL_BLFXStatic3=10,460,50,20\r\nCONTROL_BLFXLStaPic3=70,460,20,20\r\n"
    "CONTROL_BLFXRStaPic3=100,460,20,20\r\n";

// Must match the slider sizes in kPanelPlaces, because the tests compute positions from a width of
// 120.
const QSize kSliderSize(120, 20);

// The order matters only in that writing and reading back share it. The 28 named pictures come
// first and "0" to "11" follow, so "5.bmp" has index 33.
const std::vector<std::string>& PictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {
        "dengup", "dengdown", "leftup",   "leftdown", "rightup",    "rightdown", "upup",
        "updown", "downup",   "downdown", "kuosan",   "kuosandown", "julong",    "julongdown",
        "hong",   "hongok",   "huang",    "huangok",  "lv",         "lvok",      "lan",
        "lanok",  "sjsup",    "sjsdown",  "user1up",  "user1down",  "user2up",   "user2down"};
    for (int i = 0; i <= 11; ++i) n.push_back(std::to_string(i));
    for (std::string& name : n) name += ".bmp";
    return n;
  }();
  return names;
}

// Red is the index plus one, which keeps red 0 from naming a picture: "dengdown.bmp" at index 1
// gets red 2. Red ends at 255, so the list can hold at most 255 names.
QColor PictureColour(std::size_t index) {
  return QColor(static_cast<int>(index) + 1, 0x40, 0x80);
}

// Runs once the harness has made its program folder.
void PrepareLightingSkin() {
  const std::filesystem::path skins = app::CurrentProgramPaths().skinsDir;
  std::ofstream(skins / "Main.ini", std::ios::app) << kPanelPlaces;  // inside BUTTONINFO
  for (std::size_t i = 0; i < PictureNames().size(); ++i) {
    // The sliders' pictures are as large as the sliders: they measure the positions.
    const bool slider = std::isdigit(static_cast<unsigned char>(PictureNames()[i][0])) != 0;
    QImage picture(slider ? kSliderSize : QSize(4, 4), QImage::Format_RGB32);
    picture.fill(PictureColour(i));
    // BMP stores the pixels without loss, so the red value read back later is exactly the one
    // written.
    ASSERT_TRUE(picture.save(QString::fromStdString((skins / PictureNames()[i]).string()), "BMP"));
  }
  WriteFile(skins / "UserDengColor_3.userd", kLightingTemplate);
}

}  // namespace

// The hook has to be in the options before h_ is constructed, hence the lambda in the initializer.
// It replaces any beforeStart the caller passed.
LightingTest::LightingTest(HarnessOptions options)
    : h_([&options] {
        options.beforeStart = PrepareLightingSkin;
        return std::move(options);
      }()) {}

// Reverses PictureColour on the top left pixel. A colour that belongs to no listed picture gives
// "?", which keeps it apart from a control without a picture.
std::string LightingTest::PictureOn(int id) {
  const QPixmap picture = Control<ui::PictureStatic>(id).pixmap();
  if (picture.isNull()) return {};
  const int index = picture.toImage().pixelColor(0, 0).red() - 1;
  return index >= 0 && index < static_cast<int>(PictureNames().size()) ? PictureNames()[index]
                                                                       : "?";
}

// What the middle of the control shows (the sliders draw their picture over the whole control).
std::string LightingTest::PictureOfWidget(QWidget& widget) {
  const QImage shown = widget.grab().toImage();
  const int index = shown.pixelColor(shown.width() / 2, shown.height() / 2).red() - 1;
  return index >= 0 && index < static_cast<int>(PictureNames().size()) ? PictureNames()[index]
                                                                       : "?";
}

void LightingTest::ClickPicture(int id) {
  Mouse(Control<QWidget>(id), QEvent::MouseButtonPress, 1);
}

// The switch toggles, so this must be called with the view off; a second click leaves the view.
void LightingTest::EnterLightingView() {
  ClickPicture(ui::control::kLightingSwitch);
  ASSERT_EQ(PictureOn(ui::control::kLightingSwitch), "dengdown.bmp");
}

// Works out the list index from the modes the keyboard offers now, so the window must have read
// the same modes first. A mode that is not offered fails the assertion and selects nothing.
void LightingTest::SelectMode(int mode) {
  const std::vector<uint8_t> info = h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::Info);
  std::array<uint8_t, device::kOfferedModeSlots> offered{};
  std::copy_n(info.begin() + 12, offered.size(), offered.begin());
  const std::optional<int> index = model::ModeList(offered).ModeIndexOf(mode);
  ASSERT_TRUE(index.has_value()) << mode;
  auto& list = Control<QComboBox>(ui::control::kModeList);
  list.setCurrentIndex(*index);
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
  // by hand.
  emit list.activated(*index);
}

// Takes the position in the list, not the number of the user mode.
void LightingTest::SelectUserMode(int index) {
  auto& list = Control<QComboBox>(ui::control::kUserModes);
  list.setCurrentIndex(index);
  emit list.activated(index);
}

// The colour has red in its lowest byte: 0x563412 is red 0x12, green 0x34, blue 0x56. The answer
// is queued before the click that asks for it.
void LightingTest::PickColour(int swatchId, uint32_t colour) {
  h_.Prompts().ChooseColourNext(
      QColor(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)));
  auto& swatch = Control<ui::CSkinColorBtn>(swatchId);
  swatch.OpenPopup()->OtherButton()->click();
  // The closed popup goes as the window's loop would take it away, before the next pick.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(swatch.Popup(), nullptr);
}

void LightingTest::SendKey(QWidget& target, int key, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &event);
  QApplication::processEvents();  // the sliders post their moves
}

void LightingTest::Mouse(QWidget& target, QEvent::Type type, int x) {
  const QPointF at(x, 5);
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
  QApplication::processEvents();
}

std::vector<uint8_t> LightingTest::CommandsSent() {
  std::vector<uint8_t> sent;
  for (const auto& r : h_.Keyboard().Keyboard().RequestLog()) sent.push_back(r.Command());
  return sent;
}

// Keeps the settings writes in the order received and cuts each payload to its stated length.
std::vector<SettingsWrite> LightingTest::SettingsWrites() {
  std::vector<SettingsWrite> writes;
  for (const auto& r : h_.Keyboard().Keyboard().RequestLog()) {
    if (r.Command() != command::kWriteSettings) continue;
    const auto payload = r.bytes.begin() + device::kPayloadOffset;
    writes.push_back({r.Address(), {payload, payload + r.Length()}});
  }
  return writes;
}

uint32_t LightingTest::KeyboardColour(int profile, int led) {
  const std::vector<uint8_t> colours = h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::Colors);
  return platform::ColourAt(colours,
                            static_cast<std::size_t>(device::KeyColorAddress(profile, led)));
}

// Returns the raw entry, such as "0,0,255,1" for LED 64 in the template's Mode2, or an empty
// string if there is none.
std::string LightingTest::FileKeyColour(int profile, int userMode, int led) {
  return platform::ReadIniString(LightingFile(profile), "Mode" + std::to_string(userMode),
                                 std::to_string(led), "");
}

std::filesystem::path LightingTest::LightingFile(int profile) {
  return store::CurrentUserPaths().LightingFile(profile);
}

}  // namespace zelvor_test
