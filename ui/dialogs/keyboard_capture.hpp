// Taking the keyboard for the assignment dialog while it captures a key or records a macro: every
// key event of the program's windows reaches the handler before any window sees it, and the
// keyboard is grabbed, so that the Windows (Super) and Menu keys reach the dialog instead of the
// desktop. The handler decides per event whether it is swallowed or goes on as if nobody had
// looked (media keys, keys the program does not know).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/key_message.hpp"

namespace ui {

class KeyboardCapture : public QObject {
 public:
  // True: the event is swallowed.
  using Handler = std::function<bool(const platform::KeyMessage&)>;

  // The grab is taken for the window, whenever it is on screen while the capture runs.
  explicit KeyboardCapture(QWidget& window);
  ~KeyboardCapture() override;

  // Starts the capture with the handler, or gives a running capture the new handler.
  void Start(Handler handler);
  // Ends the capture and lets go of the keyboard; nothing when none runs.
  void Stop();
  bool Active() const { return static_cast<bool>(handler_); }

  // Lets go of the keyboard for as long as it lives (a question the program asks must take the
  // user's keys), then takes it again if the capture still runs.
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
  void Take();
  void LetGo();
  void Grab();

  QPointer<QWidget> window_;
  Handler handler_;
  int pauses_ = 0;
};

}  // namespace ui
