/*
 * Tests the lighting panel inside the whole main window, from the user's action to the bytes the
 * keyboard receives. A test usually enters the lighting view, selects a mode, clears the request
 * log, acts on one control and then compares the writes, the stored settings and the pictures
 * shown. Changes made on the keyboard's side are patched into its store and announced with a
 * consumer code, after which the test waits for the window to catch up. The later tests cover the
 * way in and out of the view and the preview frames drawn around the keys, down to comparing
 * pixels.
 */
#include "ui/main/lighting_panel.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QScreen>

#include "app/lang_text.hpp"
#include "device/consumer_codes.hpp"
#include "lighting_fixture.hpp"
#include "model/models.hpp"
#include "platform/ini_file.hpp"
#include "store/user_folder.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace c = ui::control;
namespace cmd = zelvor_test::command;
using zelvor_test::SettingsWrite;
using zelvor_test::WaitUntil;

// The same offset in the Info store from which SelectMode reads the offered modes; the two must
// stay equal.
constexpr int kOfferedModesAt = 12;
// A zero-based slot, so filling it adds a twentieth entry to the mode list.
constexpr int kOfferedSlot19 = 19;

// Adds nothing to the fixture; it only gives this suite its own name.
class LightingPanelTest : public zelvor_test::LightingTest {};

// The mode is settings byte 0 and the multicolour switch is byte 4. Of the modes tried here, 5 and
// 14 send the switch along and 4, 6 and 20 go alone.
TEST_F(LightingPanelTest, AModeIsWrittenAloneOrWithTheMulticolourSwitchInOneExchange) {
  EnterLightingView();
  const struct {
    int mode;
    std::vector<SettingsWrite> writes;
  } cases[] = {
      {4, {{0, {4}}}}, {5, {{0, {5}}, {4, {1}}}},  // the factory lighting has multicolour on
      {6, {{0, {6}}}}, {14, {{0, {14}}, {4, {1}}}}, {20, {{0, {20}}}},
  };
  for (const auto& c : cases) {
    ClearLog();
    SelectMode(c.mode);
    EXPECT_EQ(SettingsWrites(), c.writes) << c.mode;
    // One write command is expected for each settings write, between a single begin and end: mode
    // 5 gives 1, 6, 6, 2 and mode 4 gives 1, 6, 2.
    const std::vector<uint8_t> exchange(c.writes.size(), cmd::kWriteSettings);
    std::vector<uint8_t> expected = {cmd::kBegin};
    expected.insert(expected.end(), exchange.begin(), exchange.end());
    expected.push_back(cmd::kEnd);
    EXPECT_EQ(CommandsSent(), expected) << c.mode;
    EXPECT_EQ(Settings()[0], c.mode);
  }
}

// The unknown mode is offered by the keyboard itself, so it appears in the list and can be
// selected. Selecting it must leave byte 0 at mode 1 and hide the panel's controls except the
// label, the switch and the list, which the user needs to get out again.
TEST_F(LightingPanelTest, AModeTheProgramDoesNotKnowIsNeverWrittenAndShowsOnlyTheModeList) {
  const uint8_t unknown = 21;
  h_.Keyboard().Keyboard().Patch(hidserv::virt::Store::Info, kOfferedModesAt + kOfferedSlot19,
                                 {&unknown, 1});
  EnterLightingView();
  h_.Keyboard().SendConsumerCode(device::kConsumerLightingChanged);  // read again
  // SelectMode takes its index from the patched store, so the list on screen must have grown to 20
  // entries before it is used.
  ASSERT_TRUE(WaitUntil([&] { return Control<QComboBox>(c::kModeList).count() == 20; }));
  ClearLog();
  SelectMode(unknown);
  EXPECT_TRUE(SettingsWrites().empty());
  EXPECT_EQ(Settings()[0], 1);
  for (const ui::MainControl& control : ui::MainControls()) {
    if (control.owner != ui::ControlOwner::LightingPanel) continue;
    const bool shown = control.id == c::kLightingLabel || control.id == c::kLightingSwitch ||
                       control.id == c::kModeList;
    EXPECT_EQ(Shown(control.id), shown) << control.id;
  }
}

// A keyboard left in a mode the list does not offer (by another program, or firmware of its own)
// keeps the list shown, and a mode chosen there is written.
TEST_F(LightingPanelTest, AKeyboardInAModeOutsideTheListCanBeGivenOneFromIt) {
  EnterLightingView();
  // Each round ends in mode 5, which is in the list, so the wait for index -1 in the next round
  // can only succeed after the window has read the patched mode.
  for (const uint8_t outside : {uint8_t{0}, uint8_t{19}, uint8_t{33}}) {
    h_.Keyboard().Keyboard().Patch(hidserv::virt::Store::Settings, 0, {&outside, 1});
    h_.Keyboard().SendConsumerCode(device::kConsumerLightingChanged);  // read again
    ASSERT_TRUE(WaitUntil([&] { return Control<QComboBox>(c::kModeList).currentIndex() == -1; }))
        << int{outside};
    EXPECT_TRUE(Shown(c::kModeList)) << int{outside};
    SelectMode(5);
    EXPECT_EQ(Settings()[0], 5) << int{outside};
  }
}

// Each group of the panel's controls, by the modes that show it.
TEST_F(LightingPanelTest, EachModeShowsItsOwnControls) {
  // A control must be shown in exactly the modes listed beside it and hidden in the others. Mode
  // 17 shows none of these controls but its four colours, not even the mode list. The number boxes
  // have an empty list of modes, so they must stay hidden throughout.
  const struct {
    std::vector<int> controls;
    std::vector<int> modes;
  } groups[] = {
      {{c::kModeList, c::kBrightnessLabel, c::kBrightnessSlider},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
      {{c::kSpeedLabel, c::kSpeedSlider}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {{c::kDirectionLabel, c::kDirectionFirst, c::kDirectionSecond}, {1, 2, 3, 12, 18}},
      {{c::kMode17Red, c::kMode17Yellow, c::kMode17Green, c::kMode17Blue}, {17}},
      {{c::kSideColourLabel, c::kSideColour, c::kSideMulticolour, c::kSideMulticolourLabel},
       {6, 16}},
      {{c::kColourLabel, c::kColour, c::kMulticolour, c::kMulticolourLabel},
       {1, 2, 3, 5, 7, 8, 9, 10, 13, 14, 15}},
      {{c::kPaintColourLabel, c::kPaintColour, c::kBaseColourLabel, c::kBaseColour, c::kToolLabel,
        c::kTool0, c::kTool1, c::kUserModes},
       {20}},
      {{c::kRed, c::kGreen, c::kBlue}, {}},
  };
  EnterLightingView();
  // Mode 19 is left out because the keyboard does not offer it. Mode 18 can still be selected
  // after 17, since SelectMode drives the list even while it is hidden.
  for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}) {
    SelectMode(mode);
    for (const auto& group : groups) {
      const bool shown = std::ranges::find(group.modes, mode) != group.modes.end();
      for (int id : group.controls) EXPECT_EQ(Shown(id), shown) << "mode " << mode << ", " << id;
    }
  }
}

// The rows come from the places in the fixture's skin, so a change of y there has to be repeated
// here. A chosen direction shows its "down" picture and the other one its "up" picture.
TEST_F(LightingPanelTest, TheDirectionTakesItsPlaceAndPicturesByMode) {
  const struct {
    int mode;
    int y;  // the row of the skin keys: without digit 400, "2" 430, "3" 460
    const char* first;
    const char* second;
  } cases[] = {
      {1, 430, "leftup.bmp", "rightdown.bmp"},
      {3, 430, "leftup.bmp", "rightdown.bmp"},
      {12, 460, "upup.bmp", "downdown.bmp"},
      {18, 400, "kuosan.bmp", "julongdown.bmp"},
  };
  EnterLightingView();
  // The loop variable does not hide the namespace alias: before "::" the lookup ignores variables,
  // so c::kDirectionLabel is the control id while c.y is the expected row.
  for (const auto& c : cases) {
    SelectMode(c.mode);  // the factory direction is 0: the second choice
    EXPECT_EQ(Control<QWidget>(c::kDirectionLabel).y(), c.y) << c.mode;
    EXPECT_EQ(Control<QWidget>(c::kDirectionFirst).y(), c.y) << c.mode;
    EXPECT_EQ(PictureOn(c::kDirectionFirst), c.first) << c.mode;
    EXPECT_EQ(PictureOn(c::kDirectionSecond), c.second) << c.mode;
  }
}

// The slider is 120 pixels wide: position = (x + 10) * 5 / 120.
TEST_F(LightingPanelTest, DraggingTheBrightnessWritesEachNewPositionOnce) {
  EnterLightingView();
  SelectMode(1);
  auto& slider = Control<ui::CBitmapSlider>(c::kBrightnessSlider);
  ClearLog();
  // The press at x 0 gives (0 + 10) * 5 / 120 = 0 and is expected to write position 0, the first
  // of the six writes.
  Mouse(slider, QEvent::MouseButtonPress, 0);
  // Integer division makes the position step up at x 14, 38, 62, 86 and 110. The moves between
  // those points stay on the same position and must send nothing.
  for (int x = 1; x < 120; ++x) Mouse(slider, QEvent::MouseMove, x);
  for (int x : {112, 118, 111, 119}) Mouse(slider, QEvent::MouseMove, x);  // all at 5
  Mouse(slider, QEvent::MouseButtonRelease, 119);
  std::vector<SettingsWrite> expected;
  for (uint8_t p = 0; p <= 5; ++p) expected.push_back({1, {p}});
  EXPECT_EQ(SettingsWrites(), expected);
  // Begin, write and end for each of the six positions make 18 commands.
  EXPECT_EQ(CommandsSent().size(), 3 * expected.size());  // each in an exchange of its own
  EXPECT_EQ(Settings()[1], 5);
  EXPECT_EQ(PictureOfWidget(slider), "5.bmp");
}

// What a screen reader hears and does: the switch and the choices say whether they are on, the
// slider its value and range, and their actions change what the keyboard holds.
TEST_F(LightingPanelTest, AScreenReaderHearsRolesStatesAndValuesAndActsThroughThem) {
  // Qt keeps ownership of the interfaces it returns, so the test must not delete them.
  const auto reader = [&](int id) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control<QWidget>(id));
    EXPECT_NE(face, nullptr) << id;
    return face;
  };
  QAccessibleInterface* lighting = reader(c::kLightingSwitch);
  EXPECT_EQ(lighting->role(), QAccessible::CheckBox);
  EXPECT_FALSE(lighting->state().checked);
  EXPECT_EQ(lighting->text(QAccessible::Name).toStdString(), app::LangLight("Deng", 0));
  // Toggling the switch through its accessible action opens the lighting view, in place of
  // EnterLightingView.
  lighting->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(lighting->state().checked);

  SelectMode(1);
  QAccessibleInterface* brightness = reader(c::kBrightnessSlider);
  EXPECT_EQ(brightness->role(), QAccessible::Slider);
  QAccessibleValueInterface* value = brightness->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 5);
  EXPECT_EQ(value->currentValue().toInt(), Settings()[1]);
  value->setCurrentValue(2);
  // The slider posts its moves, so the write reaches the keyboard only once the event loop has
  // run.
  EXPECT_TRUE(WaitUntil([&] { return Settings()[1] == 2; }));
  EXPECT_EQ(value->currentValue().toInt(), 2);

  QAccessibleInterface* first = reader(c::kDirectionFirst);
  QAccessibleInterface* second = reader(c::kDirectionSecond);
  EXPECT_EQ(first->role(), QAccessible::RadioButton);
  // With the factory direction 0 the second button is already the chosen one. Acting on it must
  // leave it chosen, as a radio button does, and not switch it off.
  second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(first->state().checked);
  EXPECT_TRUE(second->state().checked);

  QAccessibleInterface* rate = reader(c::kReport2);
  EXPECT_EQ(rate->role(), QAccessible::RadioButton);
  EXPECT_NE(rate->text(QAccessible::Name).indexOf(QStringLiteral("500")), -1);
  rate->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(WaitUntil([&] { return rate->state().checked; }));
}

// The speed byte counts down as the slider goes up: position 0 writes 5 and position 5 writes 0.
// The speed slider's pictures follow those of the brightness slider, so position p shows picture 6
// + p.
TEST_F(LightingPanelTest, TheSpeedIsFiveLessTheSlidersPosition) {
  EnterLightingView();
  SelectMode(1);
  auto& slider = Control<ui::CBitmapSlider>(c::kSpeedSlider);
  ClearLog();
  SendKey(slider, Qt::Key_Home);
  // End moves to position 5, which writes speed 0 and shows picture 11.
  SendKey(slider, Qt::Key_End);
  EXPECT_EQ(SettingsWrites(), (std::vector<SettingsWrite>{{2, {5}}, {2, {0}}}));
  EXPECT_EQ(PictureOfWidget(slider), "11.bmp");

  const uint8_t speed = 2;  // the keyboard changes its speed by itself
  h_.Keyboard().Keyboard().Patch(hidserv::virt::Store::Settings, 2, {&speed, 1});
  h_.Keyboard().SendConsumerCode(device::kConsumerLightingChanged);
  // Speed 2 read from the keyboard puts the slider at 5 - 2 = 3, with picture 9.
  ASSERT_TRUE(WaitUntil([&] { return slider.Position() == 3; }));
  EXPECT_EQ(PictureOfWidget(slider), "9.bmp");
  ClearLog();
  // One step left goes from position 3 to 2, so the speed written is 5 - 2 = 3 and the picture is
  // 8.
  SendKey(slider, Qt::Key_Left);
  EXPECT_EQ(SettingsWrites(), (std::vector<SettingsWrite>{{2, {3}}}));
  EXPECT_EQ(PictureOfWidget(slider), "8.bmp");
}

// Direction is byte 3, with 255 for the first choice and 0 for the second; multicolour is byte 4;
// the colour of mode 17 is byte 17, where yellow is 1 and blue is 3. The cases build on each
// other. The multicolour switch starts on, so the click in mode 1 turns it off and the later click
// in mode 6 turns it on again. Both multicolour pictures must change each time, since they show
// the same byte.
TEST_F(LightingPanelTest, EachChoiceWritesItsByteAndShowsItself) {
  const struct {
    int mode;
    int clicked;
    SettingsWrite write;
    std::vector<std::pair<int, const char*>> pictures;
  } cases[] = {
      {12,
       c::kDirectionFirst,
       {3, {255}},
       {{c::kDirectionFirst, "updown.bmp"}, {c::kDirectionSecond, "downup.bmp"}}},
      {18,
       c::kDirectionSecond,
       {3, {0}},
       {{c::kDirectionFirst, "kuosan.bmp"}, {c::kDirectionSecond, "julongdown.bmp"}}},
      {1,
       c::kMulticolour,
       {4, {0}},
       {{c::kMulticolour, "sjsup.bmp"}, {c::kSideMulticolour, "sjsup.bmp"}}},
      {6,
       c::kSideMulticolour,
       {4, {1}},
       {{c::kMulticolour, "sjsdown.bmp"}, {c::kSideMulticolour, "sjsdown.bmp"}}},
      {17,
       c::kMode17Yellow,
       {17, {1}},
       {{c::kMode17Red, "hong.bmp"}, {c::kMode17Yellow, "huangok.bmp"}}},
      {17,
       c::kMode17Blue,
       {17, {3}},
       {{c::kMode17Yellow, "huang.bmp"}, {c::kMode17Blue, "lanok.bmp"}}},
  };
  EnterLightingView();
  for (const auto& c : cases) {
    SelectMode(c.mode);
    // Cleared after the mode is selected, so that the mode's own writes do not count.
    ClearLog();
    ClickPicture(c.clicked);
    EXPECT_EQ(SettingsWrites(), std::vector<SettingsWrite>{c.write}) << c.clicked;
    EXPECT_EQ(CommandsSent(), (std::vector<uint8_t>{cmd::kBegin, cmd::kWriteSettings, cmd::kEnd}));
    for (const auto& [id, picture] : c.pictures) EXPECT_EQ(PictureOn(id), picture) << id;
  }
}

// The ordinary and the side colour share the settings: multicolour in byte 4, then red, green and
// blue in bytes 5 to 7. Whichever swatch is used, both must show the new colour and both switches
// must show off.
TEST_F(LightingPanelTest, APickedColourTurnsMulticolourOffBeforeTheColourInOneExchange) {
  EnterLightingView();
  for (const auto& [mode, swatch] : {std::pair{1, c::kColour}, std::pair{16, c::kSideColour}}) {
    SelectMode(mode);
    // The first round leaves multicolour off, so the keyboard's byte is set again to make the
    // second round prove that it gets cleared.
    const uint8_t on = 1;
    h_.Keyboard().Keyboard().Patch(hidserv::virt::Store::Settings, 4, {&on, 1});
    ClearLog();
    PickColour(swatch, 0x563412);
    EXPECT_EQ(SettingsWrites(), (std::vector<SettingsWrite>{{4, {0}}, {5, {0x12, 0x34, 0x56}}}));
    // Begin, the multicolour write, the colour write and end: both writes must share one exchange.
    EXPECT_EQ(CommandsSent(), (std::vector<uint8_t>{1, 6, 6, 2}));
    const std::vector<uint8_t> settings = Settings();
    EXPECT_EQ(std::vector<uint8_t>(settings.begin() + 4, settings.begin() + 8),
              (std::vector<uint8_t>{0, 0x12, 0x34, 0x56}));
    for (int id : {c::kColour, c::kSideColour}) {
      EXPECT_EQ(Control<ui::CSkinColorBtn>(id).Color(), QColor(0x12, 0x34, 0x56));
    }
    EXPECT_EQ(PictureOn(c::kMulticolour), "sjsup.bmp");
    EXPECT_EQ(PictureOn(c::kSideMulticolour), "sjsup.bmp");
  }
}

// Only a number above 255 is replaced, by 255. A negative number, other text and an empty box stay
// as typed. The twenty-digit case is too large for a 64-bit integer and must still count as above
// 255, and a leading space does not stop " 400" from being read as a number.
TEST_F(LightingPanelTest, ANumberBoxTakesNothingAbove255) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"300", "255"}, {"256", "255"}, {"255", "255"},
               {"42", "42"},   {"-5", "-5"},   {"99999999999999999999", "255"},
               {"", ""},       {"abc", "abc"}, {" 400", "255"}};
  // No mode shows these boxes, but they exist in the window, so the test needs no lighting view.
  for (int id : {c::kRed, c::kGreen, c::kBlue}) {
    auto& box = Control<QLineEdit>(id);
    for (const auto& c : cases) {
      box.setText(c.typed);
      EXPECT_EQ(box.text().toStdString(), c.shown) << id << " " << c.typed;
    }
  }
}

// A plain QComboBox moves its selection on Up and Down. Here the arrow keys must neither move it
// nor send anything to the keyboard. Mode 3 is at index 2 because the list starts with mode 1.
TEST_F(LightingPanelTest, ArrowKeysDoNotChangeTheMode) {
  EnterLightingView();
  SelectMode(3);
  auto& list = Control<QComboBox>(c::kModeList);
  ClearLog();
  for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) SendKey(list, key);
  EXPECT_EQ(list.currentIndex(), 2);
  EXPECT_TRUE(CommandsSent().empty());
}

// The view is remembered for the next start; leaving it takes every frame away and gives every
// key its assignment look back.
TEST_F(LightingPanelTest, LeavingTheViewInThePerKeyModeBringsBackTheAssignmentLooks) {
  // Record 0x01E is key A. Its assignment is made before the view opens, so that there is a
  // checked look to lose on entry and to get back on leaving.
  model::SetAssignment(h_.Window().Models(), 0, 0x01E, model::kKindKey, 0, 0x171);
  ASSERT_TRUE(Control<ui::CPngButton>(zelvor_test::kKeyA).IsChecked());
  EnterLightingView();
  EXPECT_EQ(
      platform::ReadIniString(store::CurrentUserPaths().switchesFile, "KEYCOLOR", "DengCheck", ""),
      "1");
  EXPECT_FALSE(Control<ui::CPngButton>(zelvor_test::kKeyA).IsChecked());
  SelectMode(zelvor_test::kPerKeyMode);
  // D1 has no light of its own and paints LED 0, which it shares with Esc, yet it must get a frame
  // too.
  h_.Window().LightingControls().PaintKeyColor(zelvor_test::kD1);
  EXPECT_TRUE(Control<ui::CPngButton>(zelvor_test::kKeyA).FrameOn());
  EXPECT_TRUE(Control<ui::CPngButton>(zelvor_test::kD1).FrameOn());

  // The second click on the switch leaves the view.
  ClickPicture(c::kLightingSwitch);
  EXPECT_EQ(
      platform::ReadIniString(store::CurrentUserPaths().switchesFile, "KEYCOLOR", "DengCheck", ""),
      "0");
  EXPECT_EQ(PictureOn(c::kLightingSwitch), "dengup.bmp");
  for (const ui::MainControl& control : ui::MainControls()) {
    // ControlAs gives null for a control of another type, so this check reaches only the buttons.
    if (auto* button = h_.Window().ControlAs<ui::CPngButton>(control.id)) {
      EXPECT_FALSE(button->FrameOn()) << control.id;
    }
    if (control.owner == ui::ControlOwner::LightingPanel && control.id != c::kLightingLabel &&
        control.id != c::kLightingSwitch) {
      EXPECT_FALSE(Shown(control.id)) << control.id;
    }
  }
  EXPECT_TRUE(Control<ui::CPngButton>(zelvor_test::kKeyA).IsChecked());
  EXPECT_EQ(Control<ui::CPngButton>(zelvor_test::kKeyA).TooltipText(), "A → Key (Left Button)");
  QApplication::processEvents();
  // The condition cannot come true, so this simply runs the event loop for 150 ms, long enough for
  // a late tick to show itself.
  WaitUntil([] { return false; }, 150);  // preview ticks find the view off and paint nothing
  EXPECT_FALSE(Control<ui::CPngButton>(zelvor_test::kKeyA).FrameOn());
}

// Opening the view settles the unapplied key changes first, as a switch of the active profile
// does: Yes writes them to the keyboard, No takes them back, and the keys show the outcome once
// the view is left.
TEST_F(LightingPanelTest, OpeningTheViewFirstAsksWhatBecomesOfUnappliedKeyChanges) {
  // The steps depend on their order. Yes writes 0x171 to the keyboard; No then drops the edit to
  // 0x172, so the keyboard still holds 0x171 from the first step.
  const struct {
    platform::PromptAnswer answer;
    uint32_t edit;
    uint32_t held;  // what the keyboard then holds for A
  } steps[] = {{platform::PromptAnswer::Yes, 0x171, 0x171},
               {platform::PromptAnswer::No, 0x172, 0x171}};
  for (const auto& step : steps) {
    model::SetAssignment(h_.Window().Models(), 0, 0x01E, model::kKindKey, 0, step.edit);
    ASSERT_TRUE(h_.Window().ChangesPending());
    // The prompt comes up while the view is being opened, so its answer must be queued beforehand.
    h_.Prompts().AnswerNext(step.answer);
    // Counting from here shows that opening the view asks exactly once.
    const std::size_t asked = h_.Prompts().MessagesSoFar().size();
    EnterLightingView();
    ASSERT_EQ(h_.Prompts().MessagesSoFar().size(), asked + 1);
    EXPECT_EQ(h_.Prompts().MessagesSoFar().back(), app::LangText("PROFILE_SELECT_PROMPT", 0));
    EXPECT_FALSE(h_.Window().ChangesPending());
    EXPECT_EQ(zelvor_test::KeyboardRecord(h_, 0, 0x01E).value, step.held);
    // Leaves the view so that the tooltip shows the assignment again and the next step can enter
    // anew. After No, "Left Button" proves that the window took back its edit as well.
    ClickPicture(c::kLightingSwitch);
    EXPECT_EQ(Control<ui::CPngButton>(zelvor_test::kKeyA).TooltipText(), "A → Key (Left Button)");
  }
}

// Goes through the three kinds of preview: mode 1 changes its colours over time, mode 7 has no
// preview and must clear the frames, and the per-key mode shows stored colours.
TEST_F(LightingPanelTest, ThePreviewFramesTheKeysOnlyWhileTheViewIsOn) {
  const auto framed = [&](int id) { return Control<ui::CPngButton>(id).FrameOn(); };
  EnterLightingView();
  SelectMode(1);
  ASSERT_TRUE(WaitUntil([&] { return framed(zelvor_test::kKeyA) && framed(zelvor_test::kEsc); }));
  // Taken once the frames are up, so that the wait after it proves the colour moves on and not
  // just that it appeared.
  const QColor first = Control<ui::CPngButton>(zelvor_test::kKeyA).FrameColor();
  EXPECT_TRUE(
      WaitUntil([&] { return Control<ui::CPngButton>(zelvor_test::kKeyA).FrameColor() != first; }));
  SelectMode(7);  // no preview
  EXPECT_TRUE(WaitUntil([&] { return !framed(zelvor_test::kKeyA) && !framed(zelvor_test::kEsc); }));
  SelectMode(zelvor_test::kPerKeyMode);
  // Blue is key A's entry in the template's current user mode, 64=0,0,255,1.
  EXPECT_TRUE(WaitUntil([&] {
    return Control<ui::CPngButton>(zelvor_test::kKeyA).FrameColor() == QColor(0, 0, 255);
  }));
}

// Each framed key paints the window's background under its frame itself; the window looks exactly
// as when it painted beneath them, mask and neighbours included.
TEST_F(LightingPanelTest, FramedKeysShowTheSamePixelsAsTheWindowBeneathThem) {
  EnterLightingView();
  model::PreviewFrame frame;
  for (std::size_t slot = 0; slot < frame.size(); ++slot) {
    // Every third slot gets no frame, so framed and unframed keys lie side by side. A factor of 0,
    // as at slot 7, is still a frame, a black one.
    frame[slot] = slot % 3 == 0 ? std::nullopt : std::optional<uint32_t>(0x103050u * (slot % 7));
  }
  h_.Window().PreviewPainter().Paint(frame);
  const QImage painted = h_.Window().grab().toImage();
  int opaque = 0;
  for (int slot = 0; slot < model::kPreviewButtonCount; ++slot) {
    auto& key = Control<ui::CPngButton>(model::PreviewButtonControl(slot));
    // With WA_OpaquePaintEvent Qt does not paint the window beneath the widget, so a key may carry
    // it only while it paints its own background.
    EXPECT_EQ(key.testAttribute(Qt::WA_OpaquePaintEvent), key.FrameOn()) << slot;
    opaque += key.FrameOn() ? 1 : 0;
  }
  // Guards against a pass in which hardly any key was framed and the comparison would prove
  // little.
  EXPECT_GT(opaque, 60);
  for (int slot = 0; slot < model::kPreviewButtonCount; ++slot) {
    // Takes the prepared background away from each key; the second grab must then equal the first
    // pixel for pixel.
    Control<ui::CPngButton>(model::PreviewButtonControl(slot)).SetBackdrop(QPixmap(), {});
  }
  EXPECT_EQ(h_.Window().grab().toImage(), painted);
}

// A frame of the preview that only recolours framed keys paints their frames alone, over what
// the window's surface kept; the screen must still show the window as it looks painted anew.
TEST_F(LightingPanelTest, EachPreviewFrameLeavesTheScreenAsTheWindowPaintedAnew) {
  EnterLightingView();
  ui::CZelvorDlg& window = h_.Window();
  // Reads the pixels that are on the screen, whereas paintedAnew has the window render itself into
  // a fresh picture. Both are converted to RGB32 so that a difference in pixel format cannot make
  // equal pictures compare unequal.
  const auto onScreen = [&] {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
  };
  const auto paintedAnew = [&] {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  // Step 0 brings up the frames, and the later steps only recolour them. The factor runs from 1 to
  // 9 and changes for each slot at every step, so no slot is ever without a colour.
  for (uint32_t step = 0; step < 4; ++step) {
    model::PreviewFrame frame;
    for (std::size_t slot = 0; slot < frame.size(); ++slot) {
      frame[slot] = 0x0A1428u * static_cast<uint32_t>((slot + step) % 9 + 1);
    }
    window.PreviewPainter().Paint(frame);
    // The test runs no event loop between Paint and this comparison, so Paint itself has to bring
    // the new frames to the screen.
    EXPECT_EQ(onScreen(), paintedAnew()) << "step " << step;
  }
}

}  // namespace
