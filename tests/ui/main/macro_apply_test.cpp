// The macro editor as the main window opens it from its macro button: a macro recorded there
// reaches the model at the dialog's Apply and the keyboard only at the main window's Apply, where
// the keyboard's macro store, read back, holds what was recorded, and G9 runs it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "main_window_harness.hpp"
#include "model/device_key_entry.hpp"
#include "model/macro_image.hpp"
#include "model/models.hpp"
#include "support/generated_skins.hpp"
#include "support/qt_application.hpp"
#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace c = ui::composite;
using hidserv::virt::Store;
using zelvor_test::MainWindowHarness;

// Native scan codes of X11: the evdev code + 8.
constexpr uint32_t kScanA = 38;
constexpr uint32_t kScanLeftSuper = 133;
constexpr uint32_t kScanMenu = 135;
constexpr uint32_t kScanPrintScreen = 107;
constexpr uint32_t kScanMute = 121;

constexpr model::KeyCode kA = 0x01E;
constexpr model::KeyCode kLeftWindows = 0x15B;
constexpr model::KeyCode kMenu = 0x15D;
constexpr model::KeyCode kPrintScreen = 0x137;
constexpr int kG9Slot = 9;
constexpr int kEntrySize = 3;

struct Action {
  model::KeyCode key;
  uint16_t type;
  uint32_t delay;
  friend bool operator==(const Action&, const Action&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Action& a) {
    return out << "{0x" << std::hex << a.key << std::dec << ", " << a.type << ", " << a.delay
               << "}";
  }
};

std::vector<Action> ActionsOf(const model::MacroRecord& macro) {
  std::vector<Action> actions;
  for (const model::MacroAction& a : macro.UsedActions())
    actions.push_back({a.key, a.type, a.delay});
  return actions;
}

class MacroApplyTest : public testing::Test {
 protected:
  void SetUp() override { h_.WaitUntilSettled(); }

  // Clicks the main window's macro button and runs the script in the editor once it is shown.
  void InMacroEditor(const std::function<void(ui::Zelvor_DlgComposite&)>& script) {
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
      auto* dialog = h_.Window().findChild<ui::Zelvor_DlgComposite*>();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->IsOpen());
      dialog_ = dialog;
      script(*dialog);
      dialog->CloseIfOpen();
    });
    whileOpen.start(0);
    MainButton(ui::control::kMacro).click();
  }
  QAbstractButton& MainButton(int id) { return *h_.Window().ControlAs<QAbstractButton>(id); }
  void Click(int id) { dialog_->ControlAs<QAbstractButton>(id)->click(); }
  void Key(QEvent::Type type, uint32_t scanCode, bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(dialog_->windowHandle(), &event);
  }
  void Press(uint32_t scanCode) {
    Key(QEvent::KeyPress, scanCode);
    Key(QEvent::KeyRelease, scanCode);
  }
  std::vector<model::MacroRecord> KeyboardMacros() {
    return model::ReadMacroImage(h_.Keyboard().Keyboard().Dump(Store::Macros), "Macro ");
  }
  // The first profile's entry at the position whose default entry is G9's.
  std::array<uint8_t, kEntrySize> KeyboardEntryOfG9() {
    const std::vector<uint8_t> defaults = h_.Keyboard().Keyboard().Dump(Store::DefaultMatrix);
    const std::vector<uint8_t> matrices = h_.Keyboard().Keyboard().Dump(Store::Matrix);
    const model::DeviceKeyEntry g9 = model::GKeyEntry(kG9Slot);
    for (std::size_t at = 0; at + kEntrySize <= defaults.size(); at += kEntrySize) {
      if (model::DeviceKeyEntry{defaults[at], defaults[at + 1], defaults[at + 2]} == g9) {
        return {matrices[at], matrices[at + 1], matrices[at + 2]};
      }
    }
    ADD_FAILURE() << "the keyboard has no G9";
    return {};
  }

  uint64_t now_ = 5000;
  MainWindowHarness h_{{.ownAssignmentDialog = true,
                        .wholeSkin = zelvor_test::GeneratedSkins(),
                        .clock = [this] { return now_; }}};
  ui::Zelvor_DlgComposite* dialog_ = nullptr;
};

// A held key gives one press and one release; the Windows and Menu keys are recorded; Print
// Screen gives both from its one event; a media key is not recorded. Each row's delay is the
// time to the next key, and the keyboard keeps it in tens of milliseconds.
TEST_F(MacroApplyTest, ARecordedMacroReachesTheKeyboardAtTheMainWindowsApplyOnly) {
  const std::vector<uint8_t> storedBefore = h_.Keyboard().Keyboard().Dump(Store::Macros);
  InMacroEditor([&](ui::Zelvor_DlgComposite& dialog) {
    Click(c::kAddMacro);
    Click(c::kRecordDelay);
    QLineEdit* loops = dialog.ControlAs<QLineEdit>(c::kLoopCount);
    loops->selectAll();
    QTest::keyClicks(loops, "3");
    Click(c::kRecord);
    now_ += 50;
    Key(QEvent::KeyPress, kScanA);
    for (int r = 0; r < 3; ++r) Key(QEvent::KeyPress, kScanA, true);
    now_ += 120;
    Key(QEvent::KeyRelease, kScanA);
    now_ += 300;
    Key(QEvent::KeyPress, kScanLeftSuper);
    Key(QEvent::KeyPress, kScanLeftSuper, true);
    now_ += 80;
    Key(QEvent::KeyRelease, kScanLeftSuper);
    now_ += 40;
    Key(QEvent::KeyPress, kScanMenu);
    now_ += 60;
    Key(QEvent::KeyRelease, kScanMenu);
    now_ += 200;
    Press(kScanPrintScreen);
    now_ += 30;
    Press(kScanMute);
    Click(c::kRecord);

    Click(c::kApply);
    EXPECT_TRUE(h_.Window().ChangesPending());
    EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Macros), storedBefore);
    Click(c::kOk);
  });
  EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Macros), storedBefore);

  MainButton(ui::control::kApply).click();
  const std::vector<model::MacroRecord> stored = KeyboardMacros();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].loopCount, 3);
  EXPECT_EQ(ActionsOf(stored[0]), (std::vector<Action>{{kA, 0, 120},
                                                       {kA, 1, 300},
                                                       {kLeftWindows, 0, 80},
                                                       {kLeftWindows, 1, 40},
                                                       {kMenu, 0, 60},
                                                       {kMenu, 1, 0},  // 2 ms, kept as 0
                                                       {kPrintScreen, 0, 200},
                                                       {kPrintScreen, 1, 0}}));
  EXPECT_EQ(KeyboardEntryOfG9(),
            (std::array<uint8_t, kEntrySize>{model::kEntrySpecial, model::kSpecialMacro, 0}));
  EXPECT_FALSE(h_.Window().ChangesPending());
}

// Closing the editor without applying leaves the model, and so the keyboard, as they were.
TEST_F(MacroApplyTest, AMacroRecordedAndCancelledIsNeitherPendingNorWritten) {
  const std::vector<uint8_t> storedBefore = h_.Keyboard().Keyboard().Dump(Store::Macros);
  InMacroEditor([&](ui::Zelvor_DlgComposite&) {
    Click(c::kAddMacro);
    Click(c::kRecord);
    Press(kScanA);
    Click(c::kCancel);
  });
  EXPECT_FALSE(h_.Window().ChangesPending());
  {
    const auto lock = h_.Window().Models().LockModel();
    EXPECT_TRUE(h_.Window().Models().Working().macros.empty());
  }
  MainButton(ui::control::kApply).click();
  EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Macros), storedBefore);
}

}  // namespace
