// Taking the keys of the assignment dialog while it captures a key or records a macro: every key
// event the dialog's window is given while it is the active window reaches the handler before any
// control sees it. Nothing is taken from the desktop or other programs: keys typed elsewhere never
// reach the dialog, and the desktop keeps its own (window switching, media keys, and the Windows
// and Menu keys where it has bound them). The handler decides per event whether it is swallowed
// or goes on as if nobody had looked (media keys, keys the program does not know).
//
// An X server repeats a held key as a release and a press of the same time, which the toolkit does
// not always mark as a repeat, and whose press may come a moment after the release. So the release
// of a key whose press was swallowed is held back a few milliseconds: a press of the same key and
// time turns the pair into one repeated press; otherwise the release is handed on, late by the time
// it was held (see LateMs). Events without a time (made by the program itself) are never held.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "platform/clock.hpp"
#include "platform/key_message.hpp"

class QKeyEvent;

namespace ui {

// How long a release waits for the press of a repeat pair.
inline constexpr int kRepeatPairWaitMs = 30;

class KeyboardCapture : public QObject {
 public:
  // True: the event is swallowed.
  using Handler = std::function<bool(const platform::KeyMessage&)>;

  using Clock = std::function<uint64_t()>;

  // The keys are the window's; `clock` (monotonic milliseconds) measures how long a release was
  // held back.
  explicit KeyboardCapture(QWidget& window, Clock clock = platform::TickCount);
  ~KeyboardCapture() override;

  // Starts the capture with the handler, or gives a running capture the new handler.
  void Start(Handler handler);
  // Ends the capture; nothing when none runs.
  void Stop();
  bool Active() const { return static_cast<bool>(handler_); }
  // While the handler runs: how long ago the event it is given happened; 0 but for a release that
  // was held back.
  uint64_t LateMs() const { return lateMs_; }

  // Lets go of the keys for as long as it lives (a question the program asks must take the user's
  // keys), then takes them again if the capture still runs.
  class Pause {
   public:
    explicit Pause(KeyboardCapture& capture);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    KeyboardCapture& capture_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(const QKeyEvent& event);
  // Hands the release held back to the handler; nothing when none is held.
  void DeliverHeldRelease();
  bool Deliver(const platform::KeyMessage& message);
  void Take();
  void LetGo();

  struct HeldRelease {
    platform::KeyMessage message;
    quint32 nativeScanCode = 0;
    quint64 timestamp = 0;
    uint64_t heldAt = 0;
  };

  QPointer<QWidget> window_;
  Clock clock_;
  Handler handler_;
  int pauses_ = 0;
  std::set<quint32> swallowedDown_;  // keys whose press the handler swallowed
  std::optional<HeldRelease> heldRelease_;
  QTimer releaseTimer_;
  uint64_t lateMs_ = 0;
};

}  // namespace ui
