#include "model/macro_recorder.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "model/key_messages.hpp"
#include "model/media_table.hpp"
#include "platform/clock.hpp"

namespace model {
namespace {

// The keys for which the system delivers one event and no matching press.
constexpr std::array<KeyCode, 4> kOneEventKeys = {kKeySysReq, kKeyHanja, kKeyHangul,
                                                  kKeyPrintScreen};
constexpr uint32_t kOneEventPressDelayMs = 2;

bool IsOneEventKey(KeyCode key) {
  return std::find(kOneEventKeys.begin(), kOneEventKeys.end(), key) != kOneEventKeys.end();
}

}  // namespace

MacroRecorder::MacroRecorder(Clock clock) : clock_(std::move(clock)) {}

MacroRecorder::MacroRecorder() : MacroRecorder(platform::TickCount) {}

void MacroRecorder::Start() {
  recording_ = true;
  lastEventTime_ = clock_();
  down_.clear();
}

void MacroRecorder::Stop() {
  recording_ = false;
}

RecordedEvent MacroRecorder::OnKeyEvent(const platform::KeyMessage& message, uint64_t lateMs) {
  if (!recording_) return {true, {}};
  const KeyCode key = KeyCodeFromKeyMessage(message.virtualKey, message.lParam);
  if (key == kNoKey || IsMediaKey(key)) return {true, {}};
  if (platform::IsKeyAutoRepeat(message.lParam)) return {};
  // A release whose press came before the recording, or went to another window (the one the
  // focus came from by Alt+Tab), is not the macro's.
  const bool release = platform::IsKeyRelease(message.lParam);
  if (release && !IsOneEventKey(key) && down_.erase(key) == 0) return {true, {}};
  if (!release) down_.insert(key);
  RecordedEvent event;
  if (IsOneEventKey(key)) event.actions.push_back({kOneEventPressDelayMs, key, kActionPress});
  const uint64_t now = clock_() - lateMs;
  // The clock's difference in 32 bits, as the pause before this event.
  const auto delay = static_cast<uint32_t>(now - lastEventTime_);
  const uint16_t type = release ? kActionRelease : kActionPress;
  event.actions.push_back({delay, key, type});
  lastEventTime_ = now;
  return event;
}

}  // namespace model
