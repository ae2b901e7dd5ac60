// The profile following the focused application in the window: the switch goes through the
// profile bar without a question and keeps edits not applied under their own profile.
#include "ui/main/focus_following.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "main_window_harness.hpp"
#include "model/models.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::KeyboardRecord;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

constexpr int kRowA = 0x01E;
const model::FocusedApplication kGame{"steam_app_570", "steam_app_570", "dota2"};
const model::FocusedApplication kTerminal{"XTerm", "xterm", "xterm"};

class FocusFollowingTest : public testing::Test {
 protected:
  void SetUp() override {
    h_.WaitUntilSettled();
    ASSERT_TRUE(Focus().SetRules({.rules = {{"steam_app_570", 2}}, .noMatch = 0, .paused = false}));
  }
  ui::FocusFollowing& Focus() { return h_.Window().Focus(); }
  bool ProfileButtonChecked(int profile) {
    return h_.Window()
        .ControlAs<ui::CPngButton>(ui::control::kProfileButtons[profile])
        ->IsChecked();
  }
  MainWindowHarness h_;
};

TEST_F(FocusFollowingTest, AFocusedGameGetsItsProfileAndTheWindowFollows) {
  Focus().ReportFocus(kGame);
  ASSERT_TRUE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) == 2; }));
  EXPECT_TRUE(ProfileButtonChecked(2));
  EXPECT_FALSE(ProfileButtonChecked(0));
  EXPECT_EQ(h_.Window().Lighting().lightingProfile, 2);
  // The program's own window is left out: the profile stays. A desktop script names it by the
  // program's name, in any case.
  std::string ownName = platform::ExecutableName(getpid());
  std::transform(ownName.begin(), ownName.end(), ownName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Focus().ReportFocus({ownName, "", ""});
  EXPECT_FALSE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) != 2; }, 600));
  Focus().ReportFocus(kTerminal);
  ASSERT_TRUE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) == 0; }));
  EXPECT_TRUE(ProfileButtonChecked(0));
  Focus().ReportFocus(kGame, getpid());
  EXPECT_FALSE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) != 0; }, 600));
}

TEST_F(FocusFollowingTest, EditsNotAppliedStayPendingUnderTheirProfileWithoutAQuestion) {
  model::SetAssignment(h_.Window().Models(), 0, kRowA, model::kKindKey, 0, 0x171);
  Focus().ReportFocus(kGame);
  ASSERT_TRUE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) == 2; }));
  EXPECT_EQ(h_.Prompts().MessagesSoFar(), std::vector<std::string>{});
  EXPECT_TRUE(h_.Window().ChangesPending());
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindDefault);
  // Apply, with profile 3 active, writes the edit into profile 1, where it was made.
  h_.Window().Profiles().ApplyChanges();
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, 0x171u);
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 2);
}

TEST_F(FocusFollowingTest, PausedOrUnderAnOpenDialogNothingSwitchesAndResumingFollows) {
  ASSERT_TRUE(Focus().SetPaused(true));
  Focus().ReportFocus(kGame);
  EXPECT_FALSE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) != 0; }, 600));
  h_.Assignments().dialogOpen = true;
  ASSERT_TRUE(Focus().SetPaused(false));
  EXPECT_FALSE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) != 0; }, 600));
  EXPECT_EQ(h_.Prompts().MessagesSoFar(), std::vector<std::string>{});
  h_.Assignments().dialogOpen = false;
  Focus().ReportFocus(kGame);  // the next activation tries again
  EXPECT_TRUE(WaitUntil([&] { return ActiveProfileOnKeyboard(h_) == 2; }));
  EXPECT_FALSE(store::ReadFocusRules().paused);
}

}  // namespace
