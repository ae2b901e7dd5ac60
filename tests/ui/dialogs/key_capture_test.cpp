#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "support/qt_application.hpp"
#include "ui/dialogs/keyboard_capture.hpp"

namespace ui {
namespace {

constexpr uint32_t kScanA = 38;  // X11: evdev + 8
constexpr uint32_t kScanMute = 121;

// A key event as the desktop hands it to a window, and whether the window's control got it.
class KeyTarget final : public QWidget {
 public:
  int keysSeen = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keysSeen; }
};

class KeyboardCaptureTest : public testing::Test {
 protected:
  // The application exists before the window the fixture makes.
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  KeyboardCaptureTest() {
    window_.show();
    window_.setFocus();
    EXPECT_TRUE(zelvor_test::WaitUntil([this] { return window_.windowHandle() != nullptr; }));
  }
  void Send(uint32_t scanCode) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0);
    QApplication::sendEvent(window_.windowHandle(), &event);
  }

  KeyTarget window_;
  KeyboardCapture capture_{window_};
  std::vector<platform::KeyMessage> handled_;
};

TEST_F(KeyboardCaptureTest, EachKeyEventReachesTheHandlerOnceAndTheHandlerDecidesItsWay) {
  capture_.Start([this](const platform::KeyMessage& message) {
    handled_.push_back(message);
    return message.virtualKey == 0x41;  // A is swallowed, the rest goes on
  });
  Send(kScanA);
  Send(kScanMute);
  ASSERT_EQ(handled_.size(), 2u);
  EXPECT_EQ(handled_[0].virtualKey, 0x41u);
  EXPECT_EQ(window_.keysSeen, 1);  // Mute only
}

TEST_F(KeyboardCaptureTest, TheKeyboardIsGrabbedWhileTheCaptureRunsAndLetGoAfterwards) {
  capture_.Start([](const platform::KeyMessage&) { return true; });
  EXPECT_EQ(QWidget::keyboardGrabber(), &window_);
  capture_.Stop();
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  Send(kScanA);
  EXPECT_EQ(window_.keysSeen, 1);
}

TEST_F(KeyboardCaptureTest, AKeyTheProgramDoesNotKnowGoesOnUnlooked) {
  capture_.Start([this](const platform::KeyMessage& message) {
    handled_.push_back(message);
    return true;
  });
  Send(0);  // no scan code at all
  EXPECT_TRUE(handled_.empty());
  EXPECT_EQ(window_.keysSeen, 1);
}

}  // namespace
}  // namespace ui
