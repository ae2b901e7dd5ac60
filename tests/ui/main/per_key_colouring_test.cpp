#include "ui/main/per_key_colouring.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

#include "device/command_numbers.hpp"
#include "lighting_fixture.hpp"
#include "model/light_settings.hpp"
#include "model/notice.hpp"
#include "platform/ini_file.hpp"
#include "store/user_folder.hpp"
#include "store/user_lighting_file.hpp"
#include "support/file_size_limit.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/dialogs/profile_manager_dlg.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace c = ui::control;
namespace cmd = zelvor_test::command;
using hidserv::virt::Store;
using zelvor_test::kBlack;
using zelvor_test::kBlue;
using zelvor_test::kD1;
using zelvor_test::kEsc;
using zelvor_test::kGreen;
using zelvor_test::kKeyA;
using zelvor_test::kKeyD;
using zelvor_test::kKeyS;
using zelvor_test::kRed;
using zelvor_test::kWhite;
using zelvor_test::WaitUntil;

// Places in a profile's colour table, not control ids. A's light, 64, travels in upload chunk 3,
// which covers 54 to 71.
constexpr int kLedA = 64;
constexpr int kLedS = 65;
constexpr int kLedD = 66;
constexpr int kLedEsc = 0;
// The user mode that is current when a test begins, counted from 0.
constexpr int kTemplateUserMode = 2;
// Eight chunks of 18 lights make 144 slots of three bytes, more than the table's 126, so the last
// chunk (7 * 18 = 126 onwards) is padding throughout.
constexpr int kUploadChunks = 8;
constexpr int kLedsPerChunk = 18;

class PerKeyColouringTest : public zelvor_test::LightingTest {
 protected:
  explicit PerKeyColouringTest(zelvor_test::HarnessOptions options = {})
      : LightingTest(std::move(options)) {}
  void SetUp() override {
    LightingTest::SetUp();
    EnterLightingView();
    SelectMode(zelvor_test::kPerKeyMode);
  }

  // Goes straight to the panel, past the key button's click and its routing; a test of the routing
  // has to click the button instead.
  void Paint(int id) { h_.Window().LightingControls().PaintKeyColor(id); }
  QColor Frame(int id) { return Control<ui::CPngButton>(id).FrameColor(); }
  QLineEdit& NameBox() { return *Control<QComboBox>(c::kUserModes).lineEdit(); }
  void TypeName(const QString& name) {
    // With the old name selected, the first character replaces it. The characters go as separate
    // key events and no Return follows, so a name must be kept as it is typed.
    NameBox().selectAll();
    for (const QChar ch : name) SendKey(NameBox(), 0, QString(ch));
  }
};

// From the template: user mode 2 with the base tool, base blue, paint green, and A in the base
// colour; the flags worked out after the attach make A alone follow the base colour.
TEST_F(PerKeyColouringTest, PaintingSetsTheFlagAndANewBaseColourRecoloursExactlyTheFlaggedKeys) {
  // The two tools exclude each other, so each press is checked on both pictures.
  ClickPicture(c::kTool0);
  EXPECT_EQ(PictureOn(c::kTool0), "user1down.bmp");
  EXPECT_EQ(PictureOn(c::kTool1), "user2up.bmp");
  Paint(kEsc);  // the paint colour, following no more
  ClickPicture(c::kTool1);
  EXPECT_EQ(PictureOn(c::kTool0), "user1up.bmp");
  EXPECT_EQ(PictureOn(c::kTool1), "user2down.bmp");
  Paint(kKeyS);  // the base colour, following it from now on
  EXPECT_EQ(KeyboardColour(0, kLedEsc), kGreen);
  EXPECT_EQ(KeyboardColour(0, kLedS), kBlue);
  // The file holds red, green, blue and the flag: Esc is green and follows no more (0), S is blue
  // and follows (1).
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedEsc), "0,255,0,0");
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedS), "0,0,255,1");

  // Slots 126 to 143 of the last chunk lie past the table: they go as zeros.
  const std::vector<uint8_t> marks(54, 0xAA);
  // The slots are filled with 0xAA beforehand, so zeros found there later can only have come from
  // the upload.
  h_.Keyboard().Keyboard().Patch(Store::Colors, device::KeyColorAddress(0, 126), marks);
  ClearLog();
  PickColour(c::kBaseColour, kWhite);
  // One new base colour sends the whole table, not just the changed keys: a begin, eight writes
  // and an end, ten commands in all.
  std::vector<uint8_t> upload = {cmd::kBegin};
  upload.insert(upload.end(), kUploadChunks, cmd::kWriteKeyColors);
  upload.push_back(cmd::kEnd);
  EXPECT_EQ(CommandsSent(), upload);
  const auto log = h_.Keyboard().Keyboard().RequestLog();
  for (int chunk = 0; chunk < kUploadChunks; ++chunk) {
    // Entry 0 of the log is the begin command, so chunk n is entry n + 1; chunk 3, for example,
    // starts at light 3 * 18 = 54.
    EXPECT_EQ(log[1 + chunk].Address(), device::KeyColorAddress(0, chunk * kLedsPerChunk));
    EXPECT_EQ(log[1 + chunk].Length(), kLedsPerChunk * 3);
  }
  const std::vector<uint8_t> colours = h_.Keyboard().Keyboard().Dump(Store::Colors);
  EXPECT_TRUE(std::all_of(colours.begin() + device::KeyColorAddress(0, 126),
                          colours.begin() + device::KeyColorAddress(0, 144),
                          [](uint8_t b) { return b == 0; }));
  // A was flagged from the attach and S by the base tool, so both turn white. Esc lost its flag to
  // the paint tool and D never had one, so they keep green and red.
  EXPECT_EQ(KeyboardColour(0, kLedA), kWhite);
  EXPECT_EQ(KeyboardColour(0, kLedS), kWhite);
  EXPECT_EQ(KeyboardColour(0, kLedEsc), kGreen);
  EXPECT_EQ(KeyboardColour(0, kLedD), kRed);
  EXPECT_EQ(Frame(kKeyA), QColor(255, 255, 255));
  EXPECT_EQ(Frame(kEsc), QColor(0, 255, 0));
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedA), "255,255,255,1");
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedD), "");
  // The fields are the tool, the base colour and the paint colour.
  EXPECT_EQ(store::ReadUserModeTools(0, kTemplateUserMode),
            (store::UserModeTools{1, kWhite, kGreen}));

  ClearLog();
  // Picking the colour already set must change nothing, so the file is compared as a whole and no
  // command may be sent.
  const std::string before = zelvor_test::ReadFile(LightingFile(0));
  PickColour(c::kBaseColour, kWhite);  // the same base colour again
  EXPECT_TRUE(CommandsSent().empty());
  EXPECT_EQ(zelvor_test::ReadFile(LightingFile(0)), before);
}

TEST_F(PerKeyColouringTest, PaintingWorksOnlyInThePerKeyModeAndTheKeysWithoutALightPaintTheFirst) {
  ClickPicture(c::kTool0);
  PickColour(c::kPaintColour, kWhite);
  // The tool and the paint colour are stored as soon as they are chosen, before any key is
  // painted.
  EXPECT_EQ(store::ReadUserModeTools(0, kTemplateUserMode),
            (store::UserModeTools{0, kBlue, kWhite}));
  // This key has no light of its own, so the paint lands on light 0, which is Esc's, while the
  // frame that changes is the key's own.
  Paint(kD1);
  EXPECT_EQ(KeyboardColour(0, kLedEsc), kWhite);
  EXPECT_EQ(Frame(kD1), QColor(255, 255, 255));
  Paint(c::kFn);
  EXPECT_EQ(KeyboardColour(0, model::kFnLed), kWhite);
  Paint(model::GKeyButtonControls[4]);  // every G button has the same light
  EXPECT_EQ(KeyboardColour(0, model::kGKeyLed), kWhite);

  SelectMode(1);
  ClearLog();
  // A real click, not Paint(), so that the window's routing is tested too; outside the per-key
  // mode it must leave S at its red.
  Control<ui::CPngButton>(kKeyS).click();  // routed to the panel in the lighting view
  EXPECT_TRUE(CommandsSent().empty());
  EXPECT_EQ(KeyboardColour(0, kLedS), kRed);
}

TEST_F(PerKeyColouringTest, AUserModeIsLoadedAndUploadedWhenSelectedAndKeepsItsName) {
  auto& list = Control<QComboBox>(c::kUserModes);
  ASSERT_EQ(list.count(), store::kUserModeCount);
  EXPECT_EQ(list.itemText(0), "Alpha");
  EXPECT_EQ(list.itemText(1), "0");
  EXPECT_EQ(list.currentIndex(), kTemplateUserMode);
  EXPECT_EQ(Control<ui::CSkinColorBtn>(c::kBaseColour).Color(), QColor(0, 0, 255));

  ClearLog();
  SelectUserMode(0);  // nothing stored: every key red, following a black base colour
  EXPECT_EQ(store::ReadCurrentUserMode(0), 0);
  // Selecting a mode sends the same ten commands as a new base colour: begin, eight chunks, end.
  EXPECT_EQ(CommandsSent().size(), 2u + kUploadChunks);
  EXPECT_EQ(KeyboardColour(0, kLedA), kRed);
  EXPECT_EQ(Frame(kKeyA), QColor(255, 0, 0));
  EXPECT_EQ(Control<ui::CSkinColorBtn>(c::kBaseColour).Color(), QColor(0, 0, 0));
  EXPECT_EQ(PictureOn(c::kTool0), "user1down.bmp");
  PickColour(c::kBaseColour, kGreen);  // every key follows
  // D does not follow in the template's mode but does here, as the flags belong to the user mode
  // and not to the key.
  EXPECT_EQ(KeyboardColour(0, kLedD), kGreen);

  // Going back loads this mode's own colours again; the green given to mode 0 must not have
  // reached them.
  SelectUserMode(kTemplateUserMode);
  EXPECT_EQ(KeyboardColour(0, kLedA), kBlue);
  EXPECT_EQ(KeyboardColour(0, kLedD), kRed);
  EXPECT_EQ(Frame(kKeyD), QColor(255, 0, 0));

  TypeName("Night");
  EXPECT_EQ(list.itemText(kTemplateUserMode), "Night");
  EXPECT_EQ(list.count(), store::kUserModeCount);
  EXPECT_EQ(store::ReadUserModeName(0, kTemplateUserMode), "Night");
  // An editable combo box by default adds the typed text as a new entry on Return, which would
  // break the match between list index and user mode.
  SendKey(NameBox(), Qt::Key_Return);  // keeps the ten
  EXPECT_EQ(list.count(), store::kUserModeCount);

  // Each profile has ten of its own.
  Control<ui::CPngButton>(c::kProfile2).click();
  EXPECT_EQ(list.itemText(kTemplateUserMode), "Gamma");
  // The switch changes the list shown, not the names stored for the profile that was left.
  EXPECT_EQ(store::ReadUserModeName(0, kTemplateUserMode), "Night");
}

// Profile 2, also in the per-key mode, with user lighting of its own: user mode 5 "Dusk" is
// current, with the paint tool, a red base colour, a white paint colour and S in green.
constexpr const char* kSecondProfileLighting =
    "[PRESENTMODE]\r\nmode=5\r\n[MODENAME]\r\n5=Dusk\r\n[Mode5]\r\ntool=0\r\n"
    "jcolor=255,0,0\r\ncolor=255,255,255\r\n65=0,255,0,0\r\n";
constexpr int kSecondUserMode = 5;

// The profile manager's switch shows the new profile's lighting as its Profile button does: the
// user mode, the tools and the key colours of profile 2, on the keyboard and in the key frames,
// and a stroke then lands in that user mode of profile 2's file.
TEST_F(PerKeyColouringTest, ASwitchByTheProfileManagerShowsTheUserModesAsTheProfileButtonDoes) {
  const auto throughTheManager = [this] {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* manager = h_.Window().findChild<ui::CZelvor_DlgProfile*>();
      ASSERT_NE(manager, nullptr);
      ran = true;
      ASSERT_TRUE(manager->ControlAs<ui::CReportCtrl>(ui::profile_manager::kList)
                      ->SetRowState(1, ui::kRowChecked));
      manager->ControlAs<ui::CPngButton>(ui::profile_manager::kOk)->click();
      manager->CloseIfOpen();
    });
    Control<ui::CPngButton>(c::kProfiles).click();
    EXPECT_TRUE(ran) << "the profile manager did not open";
  };
  const struct {
    const char* way;
    std::function<void()> toProfile2;
  } ways[] = {{"Profile 2 button", [this] { Control<ui::CPngButton>(c::kProfile2).click(); }},
              {"profile manager", throughTheManager}};
  const uint8_t perKeyMode = zelvor_test::kPerKeyMode;
  h_.Keyboard().Keyboard().Patch(Store::Settings,
                                 device::SettingsAddress(1, device::settings_offset::kMode),
                                 {&perKeyMode, 1});
  auto& list = Control<QComboBox>(c::kUserModes);
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    zelvor_test::WriteFile(LightingFile(1), kSecondProfileLighting);
    Control<ui::CPngButton>(c::kProfile1).click();  // which leaves the lighting view
    EnterLightingView();
    ASSERT_EQ(list.currentIndex(), kTemplateUserMode);
    ASSERT_EQ(Frame(kKeyA), QColor(0, 0, 255));

    w.toProfile2();
    ASSERT_EQ(zelvor_test::ActiveProfileOnKeyboard(h_), 1);
    EXPECT_EQ(list.currentIndex(), kSecondUserMode);
    EXPECT_EQ(list.itemText(kSecondUserMode), "Dusk");
    EXPECT_EQ(PictureOn(c::kTool0), "user1down.bmp");
    EXPECT_EQ(Control<ui::CSkinColorBtn>(c::kBaseColour).Color(), QColor(255, 0, 0));
    EXPECT_EQ(KeyboardColour(1, kLedS), kGreen);
    // The user opens the lighting view again, where a switch leaves it.
    if (PictureOn(c::kLightingSwitch) != "dengdown.bmp") EnterLightingView();
    EXPECT_EQ(Frame(kKeyS), QColor(0, 255, 0));

    Paint(kKeyD);
    EXPECT_EQ(FileKeyColour(1, kSecondUserMode, kLedD), "255,255,255,0");
    EXPECT_EQ(FileKeyColour(1, kTemplateUserMode, kLedD), "");
    EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedD), "");
    EXPECT_EQ(KeyboardColour(1, kLedD), kWhite);
    EXPECT_EQ(Frame(kKeyD), QColor(255, 255, 255));
  }
}

// Typing and deleting happen where the cursor is, and the name saved is the one shown; another
// mode's name is never completed into the field.
TEST_F(PerKeyColouringTest, ANameIsEditedAtTheCursorAndSavedAsShown) {
  auto& list = Control<QComboBox>(c::kUserModes);
  SelectUserMode(kTemplateUserMode);
  TypeName("Rainbow");
  NameBox().setCursorPosition(4);
  SendKey(NameBox(), 0, "X");
  SendKey(NameBox(), 0, "Y");
  EXPECT_EQ(NameBox().cursorPosition(), 6);
  SendKey(NameBox(), Qt::Key_Backspace);
  SendKey(NameBox(), Qt::Key_Delete);
  EXPECT_EQ(NameBox().text(), "RainXow");
  EXPECT_EQ(list.itemText(kTemplateUserMode), "RainXow");
  EXPECT_EQ(store::ReadUserModeName(0, kTemplateUserMode), "RainXow");

  SelectUserMode(1);
  TypeName("A");  // mode 0 is "Alpha"
  EXPECT_EQ(NameBox().text(), "A");
  EXPECT_EQ(store::ReadUserModeName(0, 1), "A");
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(list.itemText(0), "Alpha");
}

// On a full disk the user is told once, naming the file; painting, colours, tools, the name and
// the current mode stay as edited while the program runs, and the keyboard has the colours.
TEST_F(PerKeyColouringTest, ALightingFileThatCannotBeWrittenIsToldOnceAndTheEditsAreKept) {
  const std::string file = store::CurrentUserPaths().LightingFile(0).string();
  const std::string before = FileKeyColour(0, 4, kLedA);
  {
    const zelvor_test::FileSizeLimit full(8);
    ASSERT_TRUE(full.Ok());
    SelectUserMode(4);
    TypeName("Four");
    ClickPicture(c::kTool0);
    PickColour(c::kPaintColour, kGreen);
    Paint(kKeyA);
    PickColour(c::kBaseColour, kBlue);  // every key but A
    SelectUserMode(0);
    SelectUserMode(4);
    ClickPicture(c::kLightingSwitch);  // the view's switch, in a file of its own
    ClickPicture(c::kLightingSwitch);
  }
  const int language = h_.Window().LanguageIndex();
  EXPECT_EQ(
      h_.Prompts().MessagesSoFar(),
      (std::vector<std::string>{model::NoticeText({"LIGHTING_FILE_NOT_WRITTEN", file}, language),
                                model::NoticeText({"LIGHTING_FILE_NOT_WRITTEN",
                                                   store::CurrentUserPaths().switchesFile.string()},
                                                  language)}));
  auto& list = Control<QComboBox>(c::kUserModes);
  EXPECT_EQ(list.currentIndex(), 4);
  EXPECT_EQ(list.itemText(4), "Four");
  EXPECT_EQ(Frame(kKeyA), QColor(0, 255, 0));
  EXPECT_EQ(Frame(kKeyD), QColor(0, 0, 255));
  EXPECT_EQ(Control<ui::CSkinColorBtn>(c::kBaseColour).Color(), QColor(0, 0, 255));
  EXPECT_EQ(KeyboardColour(0, kLedA), kGreen);
  EXPECT_EQ(KeyboardColour(0, kLedD), kBlue);
  // The file holds what it held.
  EXPECT_EQ(FileKeyColour(0, 4, kLedA), before);
  EXPECT_EQ(store::ReadUserModeName(0, 4), "0");
}

// A colour write the keyboard does not take is sent again; lost twice, the user is told, once, and
// the next write the keyboard takes brings it all the colours the window shows.
// The lost replies are waited for briefly.
class LostColoursTest : public PerKeyColouringTest {
 protected:
  LostColoursTest() : PerKeyColouringTest({.replyTimeout = platform::Milliseconds{20}}) {}
};

TEST_F(LostColoursTest, KeyColoursTheKeyboardDoesNotTakeAreSentAgainOrToldAndSentLater) {
  hidserv::virt::VirtualKeyboard& keyboard = h_.Keyboard().Keyboard();
  const auto refuseOneWrite = [&] {  // the exchange begins and ends, its colour write is lost
    keyboard.InjectFault(hidserv::virt::FaultKind::None, 1);
    keyboard.InjectFault(hidserv::virt::FaultKind::NoReply, 3);
    keyboard.InjectFault(hidserv::virt::FaultKind::None, 1);
  };
  ClickPicture(c::kTool0);
  PickColour(c::kPaintColour, kGreen);
  refuseOneWrite();
  Paint(kKeyA);
  EXPECT_EQ(KeyboardColour(0, kLedA), kGreen);
  EXPECT_TRUE(h_.Prompts().MessagesSoFar().empty());

  PickColour(c::kPaintColour, kWhite);
  for (int key : {kKeyA, kKeyS}) {
    refuseOneWrite();
    refuseOneWrite();
    Paint(key);
  }
  EXPECT_EQ(KeyboardColour(0, kLedA), kGreen);
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            std::vector<std::string>{
                model::NoticeText({"KEY_COLOURS_NOT_TAKEN", {}}, h_.Window().LanguageIndex())});
  Paint(kKeyD);
  for (int led : {kLedA, kLedS, kLedD}) EXPECT_EQ(KeyboardColour(0, led), kWhite) << led;
  EXPECT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
}

TEST_F(PerKeyColouringTest, ARestartRestoresTheLightingViewTheUserModeAndTheFlags) {
  SelectUserMode(4);  // every key red and following a black base colour
  TypeName("Four");
  ClickPicture(c::kTool0);
  PickColour(c::kPaintColour, kGreen);
  // A takes the paint colour and loses its flag, so the blue base colour picked next passes it by.
  Paint(kKeyA);
  PickColour(c::kBaseColour, kBlue);  // every key but A
  // Paint and base are now both blue, which lets Esc be given the base colour with its flag
  // cleared.
  PickColour(c::kPaintColour, kBlue);
  Paint(kEsc);  // in the base colour, but following it no more
  EXPECT_EQ(FileKeyColour(0, 4, kLedEsc), "0,0,255,0");

  h_.RestartWindow();
  // The new window sets itself up from the event loop, so its controls are worth reading only
  // after this wait.
  h_.WaitUntilSettled();
  EXPECT_EQ(PictureOn(c::kLightingSwitch), "dengdown.bmp");
  EXPECT_TRUE(Shown(c::kUserModes));
  // Looked up after the restart, as the control must be the new window's.
  auto& list = Control<QComboBox>(c::kUserModes);
  EXPECT_EQ(list.currentIndex(), 4);
  EXPECT_EQ(list.itemText(4), "Four");
  EXPECT_EQ(Frame(kKeyA), QColor(0, 255, 0));
  EXPECT_EQ(Frame(kKeyD), QColor(0, 0, 255));
  EXPECT_EQ(KeyboardColour(0, kLedA), kGreen);

  // After the attach a key follows the base colour exactly when it shows it: Esc does again.
  PickColour(c::kBaseColour, kWhite);
  // The base was blue at the attach: A was green and so is left out, while Esc was blue and
  // follows although the file had said 0.
  EXPECT_EQ(KeyboardColour(0, kLedA), kGreen);
  EXPECT_EQ(KeyboardColour(0, kLedD), kWhite);
  EXPECT_EQ(KeyboardColour(0, kLedEsc), kWhite);
}

// Calls `painted` at the window's first paint.
class FirstPaintSpy final : public QObject {
 public:
  FirstPaintSpy(QWidget& window, std::function<void()> painted) : painted_(std::move(painted)) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && painted_) {
      std::exchange(painted_, nullptr)();
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  std::function<void()> painted_;
};

// At an arrival the keyboard takes the current user mode's colours (A in the template's blue).
// Their exchange holds the window's thread up for its end pause, so a window opening at the first
// arrival draws itself first; started in the tray, the keyboard takes them with the arrival.
class ColoursAtArrivalTest : public zelvor_test::LightingTest {
 protected:
  explicit ColoursAtArrivalTest(zelvor_test::HarnessOptions options = {})
      : LightingTest(std::move(options)) {}
  void SetUp() override {}  // the tests watch the window settle
};

TEST_F(ColoursAtArrivalTest, AWindowOpeningAtTheFirstArrivalDrawsItselfBeforeTheKeyboardTakesThem) {
  std::optional<uint32_t> atFirstPaint;
  FirstPaintSpy spy(h_.Window(), [&] { atFirstPaint = KeyboardColour(0, kLedA); });
  h_.WaitUntilSettled();
  ASSERT_TRUE(h_.Window().isVisible());
  ASSERT_TRUE(atFirstPaint.has_value());
  EXPECT_NE(*atFirstPaint, kBlue);
  EXPECT_EQ(KeyboardColour(0, kLedA), kBlue);
}

class ColoursAtArrivalInTheTrayTest : public ColoursAtArrivalTest {
 protected:
  ColoursAtArrivalInTheTrayTest() : ColoursAtArrivalTest({.startInTray = true}) {}
};

TEST_F(ColoursAtArrivalInTheTrayTest, AWindowStayingHiddenLetsTheKeyboardTakeThemAtOnce) {
  h_.WaitUntilSettled();
  EXPECT_FALSE(h_.Window().isVisible());
  EXPECT_EQ(KeyboardColour(0, kLedA), kBlue);
}

TEST_F(PerKeyColouringTest, TheDefaultLightingWritesItsBlockAndCopiesTheTemplate) {
  TypeName("Mine");
  SelectMode(12);
  auto& brightness = Control<ui::CBitmapSlider>(c::kBrightnessSlider);
  // Home takes the brightness to 0. With the new name and mode 12, this gives the default
  // something to undo in the file, the keyboard and the controls.
  SendKey(brightness, Qt::Key_Home);
  ClearLog();
  Control<ui::CPngButton>(c::kDefault).click();  // the question is answered Yes

  const std::vector<uint8_t> settings = Settings();
  const std::vector<uint8_t> block(settings.begin(), settings.begin() + 35);
  EXPECT_EQ(block, std::vector<uint8_t>(model::kDefaultLightingBlock.begin(),
                                        model::kDefaultLightingBlock.end()));
  const auto writes = SettingsWrites();
  ASSERT_FALSE(writes.empty());
  // The last write must be the whole block of 35 bytes from address 0, so no later write of a
  // single setting can alter it.
  EXPECT_EQ(writes.back().address, 0);
  EXPECT_EQ(writes.back().bytes.size(), 35u);
  EXPECT_EQ(zelvor_test::ReadFile(LightingFile(0)), zelvor_test::kLightingTemplate);
  EXPECT_EQ(Control<QComboBox>(c::kUserModes).itemText(kTemplateUserMode), "Gamma");
  EXPECT_EQ(Control<QComboBox>(c::kModeList).currentIndex(), 0);
  EXPECT_EQ(brightness.Position(), 5);
  EXPECT_EQ(Control<ui::CBitmapSlider>(c::kSpeedSlider).Position(), 2);
  EXPECT_EQ(PictureOn(c::kMulticolour), "sjsdown.bmp");
  EXPECT_EQ(Control<ui::CSkinColorBtn>(c::kColour).Color(), QColor(255, 255, 255));
  EXPECT_TRUE(Control<ui::CPngButton>(c::kReport1).IsChecked());

  // The brightness now stands at 5 for the program as for the keyboard.
  ClearLog();
  // Going from 5 to 0 must write one byte, 0, at address 1. Had the program still remembered the 0
  // from before the default, it could take this for no change and send nothing.
  SendKey(brightness, Qt::Key_Home);
  EXPECT_EQ(SettingsWrites(), (std::vector<zelvor_test::SettingsWrite>{{1, {0}}}));
}

}  // namespace

// Strokes and base colours are taken back and made again at once, on the keyboard, the keys and
// the user mode's file, and never wait for Apply.
TEST_F(PerKeyColouringTest, UndoAndRedoOfAStrokeAndABaseColourReachTheKeyboardAtOnce) {
  ClickPicture(c::kTool0);
  const uint32_t escBefore = KeyboardColour(0, kLedEsc);
  Paint(kEsc);
  PickColour(c::kBaseColour, kWhite);
  ASSERT_EQ(KeyboardColour(0, kLedA), kWhite);
  EXPECT_FALSE(h_.Window().ChangesPending());

  ui::UndoRedo& undo = h_.Window().Undoing();
  ASSERT_TRUE(undo.Undo());  // the base colour: A follows it back to blue
  EXPECT_EQ(KeyboardColour(0, kLedA), kBlue);
  EXPECT_EQ(Frame(kKeyA), QColor(0, 0, 255));
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedA), "0,0,255,1");
  ASSERT_TRUE(undo.Undo());  // the stroke
  EXPECT_EQ(KeyboardColour(0, kLedEsc), escBefore);
  EXPECT_FALSE(h_.Window().ChangesPending());

  ASSERT_TRUE(undo.Redo());
  EXPECT_EQ(KeyboardColour(0, kLedEsc), kGreen);
  EXPECT_EQ(FileKeyColour(0, kTemplateUserMode, kLedEsc), "0,255,0,0");
  ASSERT_TRUE(undo.Redo());
  EXPECT_EQ(KeyboardColour(0, kLedA), kWhite);
  EXPECT_FALSE(undo.Redo());
}
