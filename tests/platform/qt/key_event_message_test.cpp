/*
 * Checks that a Qt key event becomes the same kind of keyboard message, built from its native scan
 * code, its type and its repeat flag. Event makes the Qt events, and the table gives the message
 * expected for each, or none.
 */
#include "platform/qt/key_event_message.hpp"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QKeyEvent>

#include "tests/support/qt_application.hpp"

namespace platform {
namespace {

constexpr uint32_t kRepeatBits = kKeyPreviousStateBit;
constexpr uint32_t kReleaseBits = kKeyPreviousStateBit | kKeyTransitionBit;

// Key events belong to the application's keyboard, made with the application.
QKeyEvent Event(QEvent::Type type, int qtKey, uint32_t evdev, bool autoRepeat) {
  // Has to come before the event is built, as the event refers to the keyboard that the
  // application sets up.
  zelvor_test::TestApplication();
  return QKeyEvent(type, qtKey, Qt::NoModifier, evdev + kNativeScanCodeOffset, 0, 0, QString(),
                   autoRepeat);
}

TEST(KeyEventMessageTest, KeyEventsAreReadByTheirNativeScanCodeTypeAndRepeat) {
  struct Case {
    const char* what;
    QEvent::Type type;
    int qtKey;
    uint32_t evdev;
    bool autoRepeat;
    std::optional<KeyMessage> message;
  };
  // Home is an extended key with scan code 0x47, hence 0x01470001; a repeat makes it 0x41470001
  // and a release 0xC1470001. ShortcutOverride is also carried by a QKeyEvent, so the type has to
  // be checked.
  const Case cases[] = {
      {"Home pressed", QEvent::KeyPress, Qt::Key_Home, KEY_HOME, false,
       KeyMessage{0x24, 0x01470001}},
      {"Home repeated", QEvent::KeyPress, Qt::Key_Home, KEY_HOME, true,
       KeyMessage{0x24, 0x01470001 | kRepeatBits}},
      {"Home released", QEvent::KeyRelease, Qt::Key_Home, KEY_HOME, false,
       KeyMessage{0x24, 0x01470001 | kReleaseBits}},
      // Qt's key says nothing: the scan code names the key, whatever the layout.
      {"A on another layout", QEvent::KeyPress, Qt::Key_Q, KEY_A, false,
       KeyMessage{0x41, 0x001E0001}},
      {"not a press or release", QEvent::ShortcutOverride, Qt::Key_A, KEY_A, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeyMessageOfEvent(Event(c.type, c.qtKey, c.evdev, c.autoRepeat)), c.message);
  }
}

}  // namespace
}  // namespace platform
