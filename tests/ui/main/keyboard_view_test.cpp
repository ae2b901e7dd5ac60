#include "ui/main/keyboard_view.hpp"

#include <gtest/gtest.h>

#include "app/main_messages.hpp"
#include "main_window_harness.hpp"
#include "model/models.hpp"
#include "store/app_settings.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using zelvor_test::Button;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

constexpr int kG1 = 1000;
constexpr int kKeyA = 1058;  // A: record 0x01E
constexpr int kD1 = 1016;

void SwitchToBankOne(MainWindowHarness& h) {
  h.Keyboard().SendConsumerCode(0x02FF);
  ASSERT_TRUE(WaitUntil([&] { return Button(h, kG1).Text() == "B1"; }));
}

TEST(KeyboardView, KeyClicksOpenTheAssignmentOfTheirRecordInTheBankShown) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  const ui::CPngButton& a = Button(h, kKeyA);
  const QPixmap* normalWhileOpen = nullptr;
  h.Assignments().whileOpen = [&](const ui::AssignmentTarget&) {
    normalWhileOpen = a.Pictures().normal;
  };
  Button(h, kKeyA).click();
  ASSERT_EQ(h.Assignments().opened.size(), 1u);
  EXPECT_EQ(h.Assignments().opened[0].row, 0x01E);

  EXPECT_EQ(normalWhileOpen, a.Pictures().hover);      // selected while the dialog is open
  EXPECT_NE(a.Pictures().normal, a.Pictures().hover);  // and back to normal after

  SwitchToBankOne(h);
  Button(h, kG1).click();
  Button(h, ui::control::kMacro).click();
  Button(h, ui::control::kFn).click();  // nothing in the assignment view
  Button(h, kD1).click();               // the D keys have no key
  ASSERT_EQ(h.Assignments().opened.size(), 3u);
  EXPECT_EQ(h.Assignments().opened[1].row, 265);  // G1 shows slot 10 in bank 1
  EXPECT_EQ(h.Assignments().opened[1].controlId, kG1);
  EXPECT_EQ(h.Assignments().opened[2].row, 256 + 8 + 9);  // the macro button opens as G9
  EXPECT_EQ(h.Assignments().opened[2].controlId, 1143);
}

// G1 to G5 carry their bank's names from the start; G6 to G9 carry none and stay disabled, in
// either bank and view, so that only the macro button reaches G9.
TEST(KeyboardView, TheGKeysShowTheirBankFromTheStartAndGSixToNineStayDisabled) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  EXPECT_EQ(Button(h, kG1).Text(), "A1");
  const auto checkGSixToNine = [&](const char* when) {
    for (std::size_t g = 5; g < model::GKeyButtonControls.size(); ++g) {
      ui::CPngButton& button = Button(h, model::GKeyButtonControls[g]);
      EXPECT_FALSE(button.isEnabled()) << when << ", G" << g + 1;
      EXPECT_EQ(button.Text(), "") << when << ", G" << g + 1;
      button.click();
    }
  };
  checkGSixToNine("at the start");
  SwitchToBankOne(h);
  h.Window().Captions().RefreshKeyButtons();
  checkGSixToNine("in bank 1");
  EXPECT_TRUE(h.Assignments().opened.empty());
}

TEST(KeyboardView, CaptionsTellEachKeysAssignmentAndTheGKeysFollowTheBank) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  h.Assignments().whileOpen = [&](const ui::AssignmentTarget& target) {
    model::SetAssignment(h.Window().Models(), 0, target.row, model::kKindKey, 0, 0x171);
  };
  Button(h, kKeyA).click();  // the stand-in dialog gives A the left mouse button
  Button(h, kG1).click();    // and G1 too, in bank 0

  EXPECT_TRUE(Button(h, kKeyA).IsChecked());
  EXPECT_EQ(Button(h, kKeyA).TooltipText(), "A → Key (Left Button)");
  EXPECT_TRUE(Button(h, kG1).IsChecked());
  EXPECT_EQ(Button(h, kG1).TooltipText(), "G1 → Key (Left Button)");

  SwitchToBankOne(h);  // rows 265 on: G1 is not assigned there
  EXPECT_FALSE(Button(h, kG1).IsChecked());
  EXPECT_EQ(Button(h, kG1).TooltipText(), "G1");
}

TEST(KeyboardView, TheFlipTradesFOneToFourForTheDKeysAndIsRemembered) {
  MainWindowHarness h;
  h.WaitUntilSettled();
  EXPECT_FALSE(Button(h, kD1).isEnabled());
  h.Window().ControlAs<ui::CPngButton>(ui::control::kFlipLeft)->click();
  EXPECT_TRUE(Button(h, kD1).isEnabled());
  EXPECT_EQ(store::ReadFlip(), 1);
  h.Window().ControlAs<ui::CPngButton>(ui::control::kFlipRight)->click();
  EXPECT_FALSE(Button(h, kD1).isEnabled());
  EXPECT_EQ(store::ReadFlip(), 0);
}

}  // namespace
