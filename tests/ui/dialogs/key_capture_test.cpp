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
  void Send(uint32_t scanCode, QEvent::Type type = QEvent::KeyPress, quint64 time = 0) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0);
    event.setTimestamp(time);
    QApplication::sendEvent(window_.windowHandle(), &event);
  }

  KeyTarget window_;
  uint64_t now_ = 1000;
  KeyboardCapture capture_{window_, [this] { return now_; }};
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

// Nothing is taken from the desktop: the keyboard is never grabbed, and the keys of another
// window go to it unlooked; after the capture the window has its keys again.
TEST_F(KeyboardCaptureTest, OnlyTheWindowsOwnKeysAreTakenAndNothingIsGrabbed) {
  KeyTarget other;
  other.show();
  ASSERT_TRUE(zelvor_test::WaitUntil([&] { return other.windowHandle() != nullptr; }));
  capture_.Start([this](const platform::KeyMessage& message) {
    handled_.push_back(message);
    return true;
  });
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  QKeyEvent elsewhere(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, kScanA, 0, 0, "a");
  QApplication::sendEvent(other.windowHandle(), &elsewhere);
  EXPECT_TRUE(handled_.empty());
  EXPECT_EQ(other.keysSeen, 1);
  Send(kScanA);
  EXPECT_EQ(handled_.size(), 1u);
  EXPECT_EQ(window_.keysSeen, 0);
  capture_.Stop();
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

// The X server repeats a held key as a release and a press of the same time, which the toolkit
// does not always say: such a pair is one repeated press. A release that no press of its time
// follows is handed on once the wait is over, saying how late it is.
TEST_F(KeyboardCaptureTest, AReleaseAndPressOfTheSameTimeAreARepeatedPress) {
  std::vector<uint64_t> late;
  capture_.Start([&](const platform::KeyMessage& message) {
    handled_.push_back(message);
    late.push_back(capture_.LateMs());
    return true;
  });
  const auto down = *platform::KeyMessageFromNativeScanCode(kScanA, true, false);
  const auto repeat = *platform::KeyMessageFromNativeScanCode(kScanA, true, true);
  const auto up = *platform::KeyMessageFromNativeScanCode(kScanA, false, false);
  Send(kScanA, QEvent::KeyPress, 100);
  Send(kScanA, QEvent::KeyRelease, 600);
  Send(kScanA, QEvent::KeyPress, 600);
  Send(kScanA, QEvent::KeyRelease, 650);
  now_ += 7;
  EXPECT_EQ(handled_, (std::vector{down, repeat}));
  ASSERT_TRUE(zelvor_test::WaitUntil([this] { return handled_.size() == 3; }));
  EXPECT_EQ(handled_.back(), up);
  EXPECT_EQ(late, (std::vector<uint64_t>{0, 0, 7}));

  // A release before a press of another time, or before the capture ends, is handed on first.
  handled_.clear();
  Send(kScanA, QEvent::KeyPress, 700);
  Send(kScanA, QEvent::KeyRelease, 750);
  Send(kScanA, QEvent::KeyPress, 800);
  Send(kScanA, QEvent::KeyRelease, 850);
  capture_.Stop();
  EXPECT_EQ(handled_, (std::vector{down, up, down, up}));
}

}  // namespace
}  // namespace ui
