// Keystroke recording into the macro being edited: which actions each key event gives, with the
// time since the previous event as the delay. Timing comes from a monotonic millisecond clock that
// tests replace.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "model/macro_record.hpp"
#include "platform/key_message.hpp"

namespace model {

struct RecordedEvent {
  bool passOn = false;  // the event goes to the system untouched; otherwise it is swallowed
  // The actions to insert, in order (see InsertRecordedAction), each with the measured pause
  // before it as its delay.
  std::vector<MacroAction> actions;
};

class MacroRecorder {
 public:
  using Clock = std::function<uint64_t()>;

  explicit MacroRecorder(Clock clock);
  MacroRecorder();  // on the program's monotonic clock

  // The timing starts at the press of the record button.
  void Start();
  void Stop();
  bool Recording() const { return recording_; }

  // While recording, a key's first press and its release each give an action, whatever the
  // auto-repeat; a key the system delivers as a single event (Sys Req, the Korean keys, Print
  // Screen) gives a press 2 ms after the previous action and then the event itself. Media keys and
  // keys the program does not know reach the system, as does everything while not recording.
  // `lateMs`: how long ago the event happened, when it is handed on late.
  RecordedEvent OnKeyEvent(const platform::KeyMessage& message, uint64_t lateMs = 0);

 private:
  Clock clock_;
  bool recording_ = false;
  uint64_t lastEventTime_ = 0;
  std::set<KeyCode> down_;  // pressed during the recording, not released yet
};

}  // namespace model
