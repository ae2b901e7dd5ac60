// The rules window driven by its control ids, on the skin the generator draws: what OK stores and
// the focus following then follows, what Cancel leaves, and the tray's pause switch.
#include "ui/main/focus_rules_window.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include "main_window_harness.hpp"
#include "support/generated_skins.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"

namespace {

using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;
namespace fr = ui::focus_rules;

class FocusRulesWindowTest : public testing::Test {
 protected:
  void SetUp() override { h_.WaitUntilSettled(); }

  // Opens the window, runs `steps` in it once it shows, and lets it close as the steps do.
  void InRulesWindow(const std::function<void(ui::CFocusRulesDlg&)>& steps) {
    ui::CFocusRulesDlg& dialog = h_.Window().RulesWindow().Dialog();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible(); }));
      steps(dialog);
      ran = true;
    });
    h_.Window().RulesWindow().Show();
    EXPECT_TRUE(ran);
  }
  static void Click(ui::CFocusRulesDlg& dialog, int id) {
    dialog.ControlAs<ui::CPngButton>(id)->click();
  }
  static void AddRule(ui::CFocusRulesDlg& dialog, const QString& application, int profile) {
    dialog.ControlAs<QComboBox>(fr::kApplication)->setCurrentText(application);
    dialog.ControlAs<QComboBox>(fr::kProfile)->setCurrentIndex(profile);
    Click(dialog, fr::kAdd);
  }

  MainWindowHarness h_{{.wholeSkin = zelvor_test::GeneratedSkins()}};
};

TEST_F(FocusRulesWindowTest, OkStoresTheRulesAndTheyAreFollowedAtOnce) {
  InRulesWindow([&](ui::CFocusRulesDlg& dialog) {
    AddRule(dialog, "steam_app_570", 2);
    AddRule(dialog, "xterm", 0);
    AddRule(dialog, "  ", 1);             // nothing named: no rule
    AddRule(dialog, "STEAM_APP_570", 1);  // the same application: its profile changes
    // A selected rule takes the profile chosen for it.
    auto* list = dialog.ControlAs<QTreeWidget>(fr::kList);
    list->setCurrentItem(list->topLevelItem(1));
    QComboBox* profile = dialog.ControlAs<QComboBox>(fr::kProfile);
    profile->setCurrentIndex(2);
    emit profile->activated(2);
    dialog.ControlAs<QComboBox>(fr::kNoMatch)->setCurrentIndex(1);  // profile 1
    Click(dialog, fr::kOk);
  });
  const store::FocusRules expected{
      .rules = {{"steam_app_570", 1}, {"xterm", 2}}, .noMatch = 0, .paused = false};
  EXPECT_EQ(store::ReadFocusRules(), expected);
  EXPECT_EQ(h_.Window().Focus().Rules(), expected);
  h_.Window().Focus().ReportFocus({"XTerm", "xterm", "xterm"});
  EXPECT_TRUE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) == 2; }));

  // The window shows them again at the next opening; a removed rule, cancelled, stays.
  InRulesWindow([&](ui::CFocusRulesDlg& dialog) {
    EXPECT_EQ(dialog.Shown(), expected);
    auto* list = dialog.ControlAs<QTreeWidget>(fr::kList);
    list->setCurrentItem(list->topLevelItem(0));
    Click(dialog, fr::kRemove);
    EXPECT_EQ(dialog.Shown().rules, (std::vector<store::FocusRule>{{"xterm", 2}}));
    Click(dialog, fr::kCancel);
  });
  EXPECT_EQ(store::ReadFocusRules(), expected);
}

TEST_F(FocusRulesWindowTest, TheTraysPauseSwitchShowsAndFlipsThePause) {
  const auto& toggles = h_.Tray().Toggles();
  ASSERT_EQ(toggles.size(), 1u);
  EXPECT_EQ(toggles[0].command, ui::kCommandPauseFollowing);
  EXPECT_EQ(toggles[0].text().toStdString(), h_.Text("MENU_PAUSE_FOLLOWING"));
  EXPECT_FALSE(toggles[0].checked());
  h_.Tray().Choose(ui::kCommandPauseFollowing);
  EXPECT_TRUE(toggles[0].checked());
  EXPECT_TRUE(store::ReadFocusRules().paused);
  InRulesWindow([&](ui::CFocusRulesDlg& dialog) {
    EXPECT_TRUE(dialog.ControlAs<QCheckBox>(fr::kPause)->isChecked());
    dialog.ControlAs<QCheckBox>(fr::kPause)->setChecked(false);
    Click(dialog, fr::kOk);
  });
  EXPECT_FALSE(toggles[0].checked());
}

}  // namespace
