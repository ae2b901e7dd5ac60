// A question runs an event loop of its own, in which the keyboard can go, the program be told to
// end, another launch arrive or a script change the keyboard. Every handler that asks a question,
// against each of those, while its question is up: the dialog that asked closes only once the
// question has returned, exactly once, and what the keyboard and the model hold is what the user
// decided, never what a half-closed dialog left. Run under ASan with the rest of the tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <thread>

#include "app/main_messages.hpp"
#include "app/shell/instance_rule.hpp"
#include "device/device_info.hpp"
#include "main_window_harness.hpp"
#include "model/macro_image.hpp"
#include "model/models.hpp"
#include "platform/instance_channel.hpp"
#include "support/generated_skins.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/action_rows.hpp"
#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/dialogs/profile_manager_dlg.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace c = ui::composite;
using hidserv::virt::Store;
using platform::PromptAnswer;
using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

constexpr uint32_t kScanA = 38;  // X11: evdev code + 8
// How long a wait for what the window, its worker or another process does may last before the
// test gives up: every wait ends as soon as its condition holds, and a loaded machine (a full
// parallel run beside other builds, the sanitizers) can take many seconds over what is quick.
constexpr int kPatienceMs = 60000;

enum class Trigger { Unplug, Kill, SecondLaunch, ScriptsChange };

std::string NameOf(Trigger t) {
  switch (t) {
    case Trigger::Unplug:
      return "Unplug";
    case Trigger::Kill:
      return "Kill";
    case Trigger::SecondLaunch:
      return "SecondLaunch";
    case Trigger::ScriptsChange:
      return "ScriptsChange";
  }
  return {};
}

class Questions;

// One handler that asks: how the user gets there in its window, and the click that asks.
struct Handler {
  const char* name;
  int mainButton;  // the main window's button that opens the dialog; none: the main window asks
  std::function<void(Questions&)> prepare;
  std::function<void(Questions&)> ask;
  // The user changed the configuration before the question (a macro committed, an edit pending):
  // the change is theirs, kept over a replug and written by a Yes.
  bool changedBeforeAsking = false;
  // Runs before the main button's click (what the window knows when the dialog opens).
  std::function<void(Questions&)> beforeOpening;
};

class Questions : public testing::TestWithParam<std::tuple<int, Trigger>> {
 public:
  static const std::vector<Handler>& Handlers();

  QWidget& Dialog() { return *dialog_; }
  template <typename T>
  T* Control(int id) {
    return static_cast<ui::CBaseDialog*>(dialog_)->ControlAs<T>(id);
  }
  void Click(int id) { Control<QAbstractButton>(id)->click(); }
  void Key(QEvent::Type type, uint32_t scanCode) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0, QString());
    QApplication::sendEvent(dialog_->windowHandle(), &event);
  }
  // A new macro recorded with A pressed and released.
  void RecordAMacro() {
    Click(c::kAddMacro);
    Click(c::kRecord);
    now_ += 50;
    Key(QEvent::KeyPress, kScanA);
    now_ += 50;
    Key(QEvent::KeyRelease, kScanA);
    Click(c::kRecord);
  }
  MainWindowHarness& H() { return h_; }

 protected:
  void SetUp() override {
    h_.WaitUntilSettled();
    macrosBefore_ = h_.Keyboard().Keyboard().Dump(Store::Macros);
    modelMacrosBefore_ = ModelMacroCount();
    matrixBefore_ = h_.Keyboard().Keyboard().Dump(Store::Matrix);
  }

  void RunTrigger(Trigger trigger) {
    ui::CZelvorDlg& window = h_.Window();
    switch (trigger) {
      case Trigger::Unplug:  // and back: a replug
        h_.Keyboard().Keyboard().ClearFaults();
        h_.Keyboard().Unplug();
        ASSERT_TRUE(
            WaitUntil([&] { return window.Presence().LastDeviceCount() == 0; }, kPatienceMs));
        h_.Keyboard().Plug();
        ASSERT_TRUE(
            WaitUntil([&] { return window.Presence().LastDeviceCount() == 1; }, kPatienceMs));
        return;
      case Trigger::Kill:
        window.Messages().Send(app::kMessageKill, app::kTagKill, 0);
        return;
      case Trigger::SecondLaunch:
        window.Messages().Send(app::kMessageOpen, app::kTagOpen, 0);
        return;
      case Trigger::ScriptsChange: {
        h_.Keyboard().Keyboard().ClearFaults();
        const uint8_t second = 1;
        h_.Keyboard().Keyboard().Patch(Store::Info, device::device_info_offset::kActiveProfile,
                                       {&second, 1});
        window.Messages().Send(app::kMessageKeyboardChanged, app::kTagSync, 0);
        return;
      }
    }
  }

  // Opens the handler's dialog, asks its question with the trigger run while it is up, and
  // returns once the dialog has closed. What runs inside the dialog is dropped, never run later,
  // if the dialog did not open.
  void AskWithTrigger(const Handler& handler, Trigger trigger) {
    QObject whileHere;
    bool triggered = false;
    h_.Prompts().WhileAsking([&] {
      if (triggered) return;
      triggered = true;
      RunTrigger(trigger);
    });
    const auto inWindow = [&] {
      if (handler.prepare) handler.prepare(*this);
      handler.ask(*this);
      // A close that waited for the question runs now.
      EXPECT_TRUE(
          WaitUntil([&] { return !platform::ClosingAfterQuestions(*dialog_); }, kPatienceMs));
    };
    if (handler.mainButton == 0) {
      dialog_ = &h_.Window();
      inWindow();
    } else {
      QTimer::singleShot(0, &whileHere, [&] {
        dialog_ = QApplication::activeModalWidget();
        ASSERT_NE(dialog_, nullptr);
        inWindow();
        if (auto* assignment = dynamic_cast<ui::Zelvor_DlgComposite*>(dialog_)) {
          assignment->CloseIfOpen();
        } else if (auto* manager = dynamic_cast<ui::CZelvor_DlgProfile*>(dialog_)) {
          manager->CloseIfOpen();
        }
      });
      if (handler.beforeOpening) handler.beforeOpening(*this);
      h_.Window().ControlAs<QAbstractButton>(handler.mainButton)->click();
    }
    h_.Prompts().WhileAsking({});
    EXPECT_TRUE(triggered) << "no question was asked";
  }

  std::size_t ModelMacroCount() {
    const auto lock = h_.Window().Models().LockModel();
    return h_.Window().Models().Working().macros.size();
  }
  int OpenCount() {
    if (auto* a = h_.Window().findChild<ui::Zelvor_DlgComposite*>()) return a->OpenCount();
    if (auto* m = h_.Window().findChild<ui::CZelvor_DlgProfile*>()) return m->IsOpen() ? 1 : 0;
    return 0;
  }

  // After a replug the dialog opens and closes as ever, and its OK applies.
  void OkStillApplies() {
    const std::size_t macrosBefore = ModelMacroCount();
    bool ran = false;
    QObject whileHere;
    QTimer::singleShot(0, &whileHere, [&] {
      auto* dialog = dynamic_cast<ui::Zelvor_DlgComposite*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->OpenCount(), 1);
      dialog_ = dialog;
      ran = true;
      RecordAMacro();
      Click(c::kOk);
      if (dialog->IsOpen()) dialog->CloseIfOpen();
    });
    h_.Window().ControlAs<QAbstractButton>(ui::control::kMacro)->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(ModelMacroCount(), macrosBefore + 1);
  }

  uint64_t now_ = 5000;
  MainWindowHarness h_{{.ownAssignmentDialog = true,
                        .wholeSkin = zelvor_test::GeneratedSkins(),
                        .clock = [this] { return now_; }}};
  QWidget* dialog_ = nullptr;
  std::vector<uint8_t> macrosBefore_;
  std::vector<uint8_t> matrixBefore_;
  std::size_t modelMacrosBefore_ = 0;
};

const std::vector<Handler>& Questions::Handlers() {
  static const std::vector<Handler> handlers = {
      // OK in a dialog opened while the window knew no active profile: "APPLY_PROMPT".
      {"ApplyWithoutProfile", ui::control::kMacro, [](Questions& q) { q.RecordAMacro(); },
       [](Questions& q) { q.Click(c::kOk); }, /*changedBeforeAsking=*/true,
       [](Questions& q) {
         q.H().Window().Link().Commands().ForgetActiveProfile();
         q.H().Keyboard().Keyboard().InjectFault(hidserv::virt::FaultKind::RefuseFF, 3);
       }},
      // A delay above the longest, typed and left open, ended by OK: the delay warning.
      {"DelayWarningAtOk", ui::control::kMacro,
       [](Questions& q) {
         q.RecordAMacro();
         auto* actions = q.Control<ui::CReportCtrl>(c::kActionList);
         ASSERT_TRUE(actions->StartCellEdit(0, ui::kDelayColumn));
         actions->EditBox()->setText("50000");
       },
       [](Questions& q) { q.Click(c::kOk); }, false, nullptr},
      // "MACRO_ACTION_CLEAR_CONFIRM".
      {"ClearActions", ui::control::kMacro, [](Questions& q) { q.RecordAMacro(); },
       [](Questions& q) { q.Click(c::kClearActions); }, false, nullptr},
      // The profile manager's New: a file dialog.
      {"NewProfileFile", ui::control::kProfiles, nullptr,
       [](Questions& q) { q.Click(ui::profile_manager::kNew); }, false, nullptr},
      // The profile manager's OK with the main window's changes pending: the main window's
      // question, asked over the manager.
      {"ManagerApplyAsksAboutChanges", ui::control::kProfiles,
       [](Questions& q) {
         model::SetAssignment(q.H().Window().Models(), 0, 0x1E, model::kKindKey, 0, 0x171);
       },
       [](Questions& q) { q.Click(ui::profile_manager::kOk); }, /*changedBeforeAsking=*/true,
       nullptr},
      // The main window's Default: "MAIN_PROMPT_DEFAULT", answered No.
      {"MainWindowDefault", 0, [](Questions& q) { q.H().Prompts().AnswerNext(PromptAnswer::No); },
       [](Questions& q) { q.Click(ui::control::kDefault); }, false, nullptr},
  };
  return handlers;
}

TEST_P(Questions, TheWindowThatAskedClosesOnceAfterTheAnswerAndKeepsWhatTheUserDecided) {
  const Handler& handler = Handlers()[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const Trigger trigger = std::get<1>(GetParam());
  AskWithTrigger(handler, trigger);

  EXPECT_EQ(OpenCount(), 0);
  EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Macros), macrosBefore_);
  switch (trigger) {
    case Trigger::Kill:
      EXPECT_TRUE(h_.Quit());
      return;
    case Trigger::Unplug: {
      // The dialog closed as Cancel: nothing of it reached the model.
      if (!handler.changedBeforeAsking) {
        EXPECT_EQ(ModelMacroCount(), modelMacrosBefore_);
        EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Matrix), matrixBefore_);
      }
      OkStillApplies();
      return;
    }
    case Trigger::SecondLaunch:
      // Nothing closed and nothing more was asked.
      EXPECT_EQ(h_.Prompts().AskedSoFar().size(), 1u);
      EXPECT_FALSE(h_.Quit());
      return;
    case Trigger::ScriptsChange:
      EXPECT_FALSE(h_.Quit());
      // The window knows the profile the keyboard has active.
      EXPECT_EQ(h_.Window().Link().Commands().GetActiveProfile(), ActiveProfileOnKeyboard(h_));
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachHandlerAgainstEachTrigger, Questions,
    testing::Combine(testing::Range(0, static_cast<int>(Questions::Handlers().size())),
                     testing::Values(Trigger::Unplug, Trigger::Kill, Trigger::SecondLaunch,
                                     Trigger::ScriptsChange)),
    [](const testing::TestParamInfo<std::tuple<int, Trigger>>& info) {
      return std::string(
                 Questions::Handlers()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
             "_" + NameOf(std::get<1>(info.param));
    });

// A launch is answered at once, before the question it leads to ("No keyboard found") is
// answered, and launches meanwhile stack no further question.
TEST(LaunchesWhileAsking, AreAnsweredAtOnceAndStackNoQuestion) {
  MainWindowHarness h({.keyboardAttached = false});
  h.WaitUntilSettled();
  const pid_t self = getpid();
  int answered = 0;
  bool asked = false;
  h.Prompts().WhileAsking([&] {
    if (asked) return;
    asked = true;
    for (int launch = 0; launch < 5; ++launch) {
      // A launch that waited for the question would wait for ever: the question is up throughout.
      std::atomic<bool> finished = false;
      bool done = false;
      std::thread sender([&] {
        done = platform::NotifyInstance(app::kInstanceName, {&self, 1},
                                        {app::kMessageOpen, app::kTagOpen, 0}, std::nullopt,
                                        kPatienceMs);
        finished = true;
      });
      WaitUntil([&] { return finished.load(); }, 2 * kPatienceMs);
      sender.join();
      answered += done ? 1 : 0;
    }
  });
  h.Window().Messages().Post(app::kMessageOpen, app::kTagOpen, 0);
  ASSERT_TRUE(WaitUntil([&] { return asked; }, kPatienceMs));
  WaitUntil([] { return false; }, 50);
  EXPECT_EQ(answered, 5);
  EXPECT_EQ(h.Prompts().MessagesSoFar(), std::vector<std::string>{h.Text("MAIN_NO_DEVICE_PROMPT")});
}

// The warning about an unreadable default matrix does not hold the device-change worker: the
// arrival it warns of is complete while it is up, and an unplug meanwhile is followed at once.
TEST(DeviceChangesWhileAsking, FollowTheKeyboardWhileTheDefaultMatrixWarningIsUp) {
  MainWindowHarness h({.keyboardAttached = false});
  h.WaitUntilSettled();
  bool arrived = false;
  bool gone = false;
  h.Prompts().WhileAsking([&] {
    arrived = WaitUntil([&] { return h.Window().Presence().LastDeviceCount() == 1; }, kPatienceMs);
    h.Keyboard().Unplug();
    gone = WaitUntil([&] { return h.Window().Presence().LastDeviceCount() == 0; }, kPatienceMs);
  });
  h.Keyboard().Keyboard().InjectFault(hidserv::virt::FaultKind::RefuseFF, 3);
  h.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return !h.Prompts().MessagesSoFar().empty(); }, kPatienceMs));
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(gone);
  EXPECT_EQ(h.Prompts().MessagesSoFar(),
            std::vector<std::string>{h.Text("MAIN_DEFAULT_MATRIX_PROMPT")});
}

}  // namespace
