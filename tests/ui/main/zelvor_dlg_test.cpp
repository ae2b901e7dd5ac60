/*
 * Runs the whole main window against a simulated keyboard and checks what a user would notice:
 * visibility, tray icon, prompts, captions and the requests that reach the device. A test builds a
 * harness with its starting conditions, lets the start settle, then acts through the keyboard, the
 * tray, a command or a window message. Much of the reaction comes later through the event loop, so
 * results are mostly polled with WaitUntil before they are compared. Tests that expect nothing to
 * happen pause first, or compare a recorded history of icons or requests.
 */
#include "ui/main/zelvor_dlg.hpp"

#include <gtest/gtest.h>
#include <semaphore.h>

#include <QApplication>
#include <QMenu>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/main_messages.hpp"
#include "app/version.hpp"
#include "device/result_codes.hpp"
#include "main_window_harness.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/about_dialog.hpp"
#include "ui/main/desktop_tray_icon.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using zelvor_test::HarnessOptions;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

constexpr const char* kVersionPrompt = "The current version is too low!";

TEST(MainWindow, WithAKeyboardItOpensOnceAtTheFirstArrivalAndChecksTheFirmware) {
  MainWindowHarness h;
  EXPECT_FALSE(h.Window().isVisible());  // hidden while it initialises
  ASSERT_TRUE(WaitUntil([&] { return h.Window().isVisible(); }));
  h.WaitUntilSettled();
  // The icon is made once the window has drawn itself, showing the keyboard that came meanwhile.
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().Visible(); }));
  EXPECT_EQ(h.Tray().IconId(), ui::kIconKeyboard);
  EXPECT_TRUE(h.Prompts().AskedSoFar().empty());  // firmware 1.09 is what the program expects

  // Hidden by hand first, as a second automatic opening could not be told from a window that was
  // still showing.
  h.Window().hide();
  h.Keyboard().Unplug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconNoKeyboard; }));
  h.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconKeyboard; }));
  // The condition can't become true, so this is a plain pause that gives a mistaken opening time
  // to appear before the check.
  WaitUntil([] { return false; }, 100);
  EXPECT_FALSE(h.Window().isVisible());  // only the first arrival opens it
}

TEST(MainWindow, TheFirmwareCheckOffersTheUpgradeOnlyToOlderKeyboards) {
  struct Case {
    uint16_t version;
    bool asks;
  };
  // The expected version is 0x0109: 0x0108 asks, the same or a higher version doesn't. 0x0000 is
  // lower still but must not ask, so a bare less-than comparison would fail this table.
  for (const Case c :
       {Case{0x0108, true}, Case{0x0109, false}, Case{0x0000, false}, Case{0x0200, false}}) {
    MainWindowHarness h({.firmwareVersion = c.version});
    h.WaitUntilSettled();
    const auto asked = h.Prompts().MessagesSoFar();
    // Compares two booleans, so one line covers both a missing prompt and an unwanted one. The
    // empty() test guards front().
    EXPECT_EQ(!asked.empty() && asked.front() == kVersionPrompt, c.asks) << std::hex << c.version;
    if (c.asks) {
      ASSERT_EQ(h.Launcher().opened.size(), 1u);  // OK opens the upgrade package from Help/
      EXPECT_NE(h.Launcher().opened[0].find("/Help/Upgrade Package-V0109-"), std::string::npos);
      EXPECT_FALSE(h.EndedWith().has_value());
    }
  }
}

TEST(MainWindow, CancellingTheUpgradeEndsTheProgramWithZero) {
  MainWindowHarness h({.firmwareVersion = 0x0108});
  // Queued before the start settles, because the prompt comes up during the start and takes its
  // answer then.
  h.Prompts().AnswerNext(platform::PromptAnswer::Cancel);
  h.WaitUntilSettled();
  ASSERT_TRUE(WaitUntil([&] { return h.EndedWith().has_value(); }));
  EXPECT_EQ(*h.EndedWith(), 0);
  EXPECT_TRUE(h.Launcher().opened.empty());
}

// Differs from the first test by startInTray alone: the same arrival sets the icon but must not
// open the window.
TEST(MainWindow, StartedInTheTrayItStaysHiddenWithAKeyboard) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  EXPECT_FALSE(h.Window().isVisible());
  EXPECT_EQ(h.Tray().IconId(), ui::kIconKeyboard);
}

TEST(MainWindow, WithoutAKeyboardAtStartItStaysHiddenWhenOneArrivesUntilTrayOpen) {
  MainWindowHarness h({.keyboardAttached = false});
  h.WaitUntilSettled();
  EXPECT_EQ(h.Tray().IconId(), ui::kIconNoKeyboard);

  h.Tray().Choose(ui::kCommandOpen);  // no keyboard: a message, no window
  // The whole list is compared, so it also shows that starting without a keyboard gave no message
  // of its own.
  EXPECT_EQ(h.Prompts().MessagesSoFar(), std::vector<std::string>{h.Text("MAIN_NO_DEVICE_PROMPT")});
  EXPECT_FALSE(h.Window().isVisible());

  h.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconKeyboard; }));
  WaitUntil([] { return false; }, 100);
  EXPECT_FALSE(h.Window().isVisible());
  // The same command that gave a message above now opens the window, since a keyboard is present.
  h.Tray().Choose(ui::kCommandOpen);
  EXPECT_TRUE(h.Window().isVisible());
}

TEST(MainWindow, TheTrayMenuIsInTheLanguageAndDoubleClickOpens) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  EXPECT_EQ(h.Tray().Tooltip().toStdString(), h.Text("KEYBOARD_TRAY_DESC"));
  EXPECT_EQ(h.Tray().MenuTexts(), (QStringList{QString::fromStdString(h.Text("MENU_11")),
                                               QString::fromStdString(h.Text("MENU_22")),
                                               QString::fromStdString(h.Text("MENU_33"))}));
  // Sent straight to the window's messages, without a real tray. The result 1 means handled; a
  // wrong tag or icon id gives 0.
  EXPECT_EQ(h.Window().Messages().Send(ui::kMessageTray, ui::kTrayIconId, ui::kTrayDoubleClick), 1);
  EXPECT_TRUE(h.Window().isVisible());
}

TEST(MainWindow, TheTrayTooltipFollowsTheLanguage) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  h.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, 4);
  EXPECT_EQ(h.Tray().Tooltip().toStdString(), app::LangText("KEYBOARD_TRAY_DESC", 4));
  // Shows that the two languages differ in this text, without which the check above could pass on
  // a tooltip that hadn't changed.
  EXPECT_NE(h.Tray().Tooltip().toStdString(), h.Text("KEYBOARD_TRAY_DESC"));
}

// Standard buttons and dialogs take Qt's own texts: setup installs their translations.
TEST(MainWindow, QtsOwnTextsFollowTheLanguage) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  // Lambdas, because the lookup has to run again after each language change; a stored string would
  // keep the old text.
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  const auto open = [] { return QCoreApplication::translate("QFileDialog", "Open"); };
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  h.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, 1);
  EXPECT_EQ(yes(), QStringLiteral("&Sim"));
  EXPECT_EQ(open(), QStringLiteral("Abrir"));
  // Translators belong to the application and not to the window, so returning to English has to
  // take the Portuguese one out of effect again.
  h.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, 0);
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
}

// The button menu's Language entry lists the six languages by their own names; choosing one keeps
// it and relabels the window, its open dialogs and Qt's own texts at once.
TEST(MainWindow, TheLanguageMenuChoosesALanguageAndRelabelsAtOnce) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  h.Window().ControlAs<ui::CPngButton>(ui::control::kMenu)->click();
  // The click returns with the menu still open, so it can be picked up as the active popup.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QMenu* languages = nullptr;
  for (QAction* action : menu->actions()) {
    // Found by its text and not its position; menu() gives the submenu, or null for an entry
    // without one, which the ASSERT below catches.
    if (action->text().toStdString() == h.Text("MENU_LANGUAGE")) languages = action->menu();
  }
  ASSERT_NE(languages, nullptr);
  QStringList names;
  QAction* german = nullptr;
  for (QAction* action : languages->actions()) {
    names << action->text();
    if (action->text() == QStringLiteral("Deutsch")) german = action;
  }
  // The order matters as well as the names: Deutsch is at position 3, the same index that LangText
  // takes below for the German caption.
  EXPECT_EQ(names, (QStringList{"English", "Português (Brasil)", "Español", "Deutsch", "Français",
                                "Русский"}));
  EXPECT_TRUE(languages->actions().at(0)->isChecked());
  ASSERT_NE(german, nullptr);
  german->trigger();
  menu->close();
  // The result is left unchecked on purpose of the next line, which compares the title and prints
  // the actual one if the wait ran out.
  zelvor_test::WaitUntil(
      [&] { return h.Window().windowTitle() == "Brennar VX270LX-1 Mechanische Tastatur"; });
  EXPECT_EQ(h.Window().windowTitle().toStdString(), app::LangText("MAIN_CAPTION", 3));
  EXPECT_EQ(app::CurrentLanguageId(), app::kGermanLanguageId);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
  // The current language and Qt's translators outlive this window, so German must not be left in
  // force for whatever runs next in the process.
  h.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, 0);
}

// OpensWindow is a plain function of the activation reason, so the table needs neither a window
// nor a system tray.
TEST(TrayIcon, TheLeftButtonOpensTheWindowAndTheOthersDoNot) {
  const std::pair<QSystemTrayIcon::ActivationReason, bool> clicks[] = {
      {QSystemTrayIcon::Trigger, true},  {QSystemTrayIcon::DoubleClick, true},
      {QSystemTrayIcon::Context, false}, {QSystemTrayIcon::MiddleClick, false},
      {QSystemTrayIcon::Unknown, false},
  };
  for (const auto& [reason, opens] : clicks) EXPECT_EQ(ui::OpensWindow(reason), opens) << reason;
}

// Each message carries a tag that must match its kind. Open and kill are given each other's tag,
// the rest a value that isn't theirs, and all five must return 0 and change nothing. The correct
// pair at the end proves that the tag made the difference.
TEST(MainWindow, MessagesWithTheWrongTagAreIgnored) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  auto& messages = h.Window().Messages();
  EXPECT_EQ(messages.Send(app::kMessageOpen, app::kTagKill, 0), 0);
  EXPECT_EQ(messages.Send(app::kMessageKill, app::kTagOpen, 0), 0);
  EXPECT_EQ(messages.Send(app::kMessageReloadProfile, 0, 0), 0);
  EXPECT_EQ(messages.Send(app::kMessageLanguage, 0x4C414E48, 1), 0);
  EXPECT_EQ(messages.Send(ui::kMessageTray, 141, ui::kTrayDoubleClick), 0);
  EXPECT_FALSE(h.Window().isVisible());
  EXPECT_FALSE(h.Quit());
  EXPECT_EQ(h.Window().LanguageIndex(), 0);
  EXPECT_EQ(messages.Send(app::kMessageOpen, app::kTagOpen, 0), 1);
  EXPECT_TRUE(h.Window().isVisible());
}

TEST(MainWindow, ClosingOrCancellingOnlyHides) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  ASSERT_TRUE(h.Window().isVisible());
  h.Window().close();  // Alt+F4
  EXPECT_FALSE(h.Window().isVisible());
  // Opened again so that the cancel command starts from a visible window; otherwise the next check
  // would pass without it doing anything.
  h.Tray().Choose(ui::kCommandOpen);
  h.Window().OnCommand(ui::control::kCancel);
  EXPECT_FALSE(h.Window().isVisible());
  EXPECT_FALSE(h.Quit());
  EXPECT_TRUE(h.Tray().Visible());
}

TEST(MainWindow, KillExitsInOrder) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  // A secondary window is open when the kill arrives, so the test also covers closing it on the
  // way out.
  h.Window().OnCommand(ui::kCommandAbout);
  ASSERT_NE(h.Window().AboutBox(), nullptr);
  EXPECT_EQ(h.Window().Messages().Send(app::kMessageKill, app::kTagKill, 0), 1);
  EXPECT_TRUE(h.Quit());
  EXPECT_FALSE(h.Window().isVisible());
  EXPECT_FALSE(h.Tray().Visible());
  // The about box may go after Send has returned, so it is waited for, while the quit, window and
  // tray states must hold immediately.
  WaitUntil([&] { return h.Window().AboutBox() == nullptr; });
  EXPECT_EQ(h.Window().AboutBox(), nullptr);
  // The named events are gone.
  EXPECT_EQ(sem_open(("/" + MainWindowHarness::EventPrefix() + "Main_01").c_str(), 0), SEM_FAILED);
}

TEST(MainWindow, TheNamedEventsExistWhileTheProgramRuns) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  // Made beside the window's start: the last one made says they all are.
  ASSERT_TRUE(WaitUntil([] {
    sem_t* last = sem_open(("/" + MainWindowHarness::EventPrefix() + "Main_212").c_str(), 0);
    // Each successful open is paired with a close, which gives up this reference but leaves the
    // name in place for the checks below.
    if (last != SEM_FAILED) sem_close(last);
    return last != SEM_FAILED;
  }));
  // Samples on both sides of the change in width: numbers below 100 have two digits, as in "01",
  // and those from 100 have three.
  for (const char* number : {"01", "99", "100", "212"}) {
    const std::string name = "/" + MainWindowHarness::EventPrefix() + "Main_" + number;
    sem_t* event = sem_open(name.c_str(), 0);
    EXPECT_NE(event, SEM_FAILED) << name;
    if (event != SEM_FAILED) sem_close(event);
  }
}

TEST(MainWindow, UnpluggingHidesClosesTheSecondaryWindowsAndForgetsTheProfile) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  h.Window().OnCommand(ui::kCommandAbout);
  ASSERT_NE(h.Window().AboutBox(), nullptr);
  // This call fills the cache that the last check depends on. If unplugging left it filled, the
  // answer there would still be 0 and not -1.
  EXPECT_EQ(h.Window().Link().Commands().GetActiveProfile(), 0);  // cached from now on

  h.Keyboard().Unplug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconNoKeyboard; }));
  // Waited for separately, as the changed icon doesn't show that the window and the about box have
  // already gone.
  EXPECT_TRUE(WaitUntil([&] { return !h.Window().isVisible(); }));
  EXPECT_TRUE(WaitUntil([&] { return h.Window().AboutBox() == nullptr; }));
  // The cache was emptied: the profile is asked of the keyboard, which is not there.
  EXPECT_EQ(h.Window().Link().Commands().GetActiveProfile(), -1);
}

TEST(MainWindow, TwoEventsWithTheSameCountDoNothing) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  // Emptied after the start, whose own requests would otherwise hide whether the repeated count
  // caused new ones.
  h.Keyboard().Keyboard().ClearRequestLog();
  h.Window().Presence().DeviceCountChanged(1);  // the same count again: nothing happens
  WaitUntil([] { return false; }, 200);
  EXPECT_TRUE(h.Keyboard().Keyboard().RequestLog().empty());
  // Icons() is the history, not the current state: one entry for the start without a keyboard and
  // one for the arrival. Handling the same count again could add a third.
  EXPECT_EQ(h.Tray().Icons(), (std::vector<int>{ui::kIconNoKeyboard, ui::kIconKeyboard}));
}

TEST(MainWindow, SpecialStateShowsIconOneFortyTwoThenTheBaseIconAgain) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  // 0x1811 turns the special state on and 0x1810 turns it off, each waited for so that both icons
  // reach the history.
  h.Keyboard().SendConsumerCode(0x1811);
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconSpecial; }));
  h.Keyboard().SendConsumerCode(0x1810);
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconKeyboard; }));
  h.Keyboard().SendConsumerCode(0x1801);  // means nothing to the program
  WaitUntil([] { return false; }, 100);
  // Four entries in order; the ignored 0x1801 would show up here as a fifth if it touched the
  // icon.
  EXPECT_EQ(h.Tray().Icons(), (std::vector<int>{ui::kIconNoKeyboard, ui::kIconKeyboard,
                                                ui::kIconSpecial, ui::kIconKeyboard}));
}

TEST(MainWindow, TheBankSwitchWritesTheLedUnitAndRelabelsTheGKeys) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  auto* g1 = h.Window().ControlAs<ui::CPngButton>(1000);
  ASSERT_NE(g1, nullptr);

  // The same code toggles the bank each time. The second LED byte goes to 0x03 with the caption
  // B1, then to 0x02 with A1. Write and caption are awaited separately, since one doesn't prove
  // the other.
  h.Keyboard().SendConsumerCode(0x02FF);
  ASSERT_TRUE(WaitUntil([&] { return h.Keyboard().Keyboard().LedStatus()[1] == 0x03; }));
  EXPECT_EQ(h.Keyboard().Keyboard().LedStatus()[0], 0x05);
  ASSERT_TRUE(WaitUntil([&] { return g1->Text() == "B1"; }));

  h.Keyboard().SendConsumerCode(0x02FF);
  ASSERT_TRUE(WaitUntil([&] { return h.Keyboard().Keyboard().LedStatus()[1] == 0x02; }));
  ASSERT_TRUE(WaitUntil([&] { return g1->Text() == "A1"; }));
  EXPECT_EQ(h.Window().ControlAs<ui::CPngButton>(1140)->Text(), "");
}

TEST(MainWindow, EveryControlHasItsIdAndItsSkinPlace) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  for (const ui::MainControl& c : ui::MainControls()) {
    EXPECT_NE(h.Window().Control(c.id), nullptr) << c.id;
  }
  const QWidget* a = h.Window().Control(1058);  // A: KEY_01E=20,20,40,40
  // The skin entry lists left, top, width and height, in the order QRect takes them.
  EXPECT_EQ(a->geometry(), QRect(20, 20, 40, 40));
  EXPECT_TRUE(a->isEnabled());
  // A key without a place still has its control, so lookups by id work, but it can't be clicked.
  EXPECT_FALSE(h.Window().Control(1075)->isEnabled());  // B has no place in this skin
  EXPECT_FALSE(h.Window().Control(ui::control::kApply)->isEnabled());  // nothing pending
}

TEST(MainWindow, TheKeyboardsOwnLightingChangeIsReadAgain) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  // Cleared so that the log holds just what the lighting code causes; the start's reads would
  // spoil the exact comparison.
  h.Keyboard().Keyboard().ClearRequestLog();
  h.Keyboard().SendConsumerCode(0x0401);
  // The information block, then the three settings blocks inside begin and end.
  const std::vector<uint8_t> reread = {3, 1, 5, 5, 5, 2};
  auto commands = [&] {
    std::vector<uint8_t> sent;
    for (const auto& r : h.Keyboard().Keyboard().RequestLog()) sent.push_back(r.Command());
    return sent;
  };
  // Polls while the log grows request by request. If it doesn't become equal in time, the commands
  // seen so far are printed.
  EXPECT_TRUE(WaitUntil([&] { return commands() == reread; }))
      << ::testing::PrintToString(commands());
}

TEST(MainWindow, AnUnreadableDefaultMatrixIsToldAndTheArrivalGoesOn) {
  // Starts without a keyboard so that the faults are in place before the first arrival reads the
  // default matrix.
  MainWindowHarness h({.keyboardAttached = false});
  h.WaitUntilSettled();
  // Every attempt of the default matrix's first read is refused.
  h.Keyboard().Keyboard().InjectFault(hidserv::virt::FaultKind::RefuseFF, 3);
  h.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconKeyboard; }));
  // Exactly one message: the retries aren't reported one by one.
  EXPECT_EQ(h.Prompts().MessagesSoFar(),
            std::vector<std::string>{h.Text("MAIN_DEFAULT_MATRIX_PROMPT")});
  // The configuration was still reloaded: the key matrices were read.
  bool matrixRead = false;
  // Command 7 reads the key matrices; finding it anywhere in the log is enough, as its place among
  // the other requests isn't under test.
  for (const auto& r : h.Keyboard().Keyboard().RequestLog()) matrixRead |= r.Command() == 7;
  EXPECT_TRUE(matrixRead);
}

TEST(MainWindow, TheAboutBoxShowsTheProgramsVersion) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  h.Window().OnCommand(ui::kCommandAbout);
  ASSERT_NE(h.Window().AboutBox(), nullptr);
  EXPECT_EQ(h.Window().AboutBox()->Description(),
            "Settings for the Brennar VX270LX-1 mechanical keyboard, version " +
                QString::fromUtf8(app::kVersion.data(), app::kVersion.size()));
}

}  // namespace
