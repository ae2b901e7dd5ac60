#include "ui/main/keyboard_presence.hpp"

#include <iostream>

#include "app/main_messages.hpp"

namespace ui {

// worker_ is the last member, so the thread starts with the others constructed. The count handler
// is registered after that and captures this object.
KeyboardPresence::KeyboardPresence(const MainContext& context, TrayState& tray,
                                   std::atomic<bool>& suppressAutoOpen,
                                   std::function<void()> putAway)
    : context_(context),
      tray_(tray),
      suppressAutoOpen_(suppressAutoOpen),
      putAway_(std::move(putAway)),
      worker_([this] { WorkerLoop(); }) {
  context.events.OnDeviceCount([this](int count) { DeviceCountChanged(count); });
}

KeyboardPresence::~KeyboardPresence() {
  Shutdown();
}

void KeyboardPresence::Start() {
  if (const device::LinkOpening opening = context_.link.Open(&context_.events); !opening.Ok()) {
    std::cerr << "zelvor: " << opening.Failure() << '\n';
  }
  const int count = context_.link.DeviceCount();
  if (count == 0) suppressAutoOpen_ = true;
  DeviceCountChanged(count);
}

void KeyboardPresence::DeviceCountChanged(int count) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    counts_.push_back(count);
  }
  changed_.notify_all();
}

void KeyboardPresence::WindowReady() {
  {
    std::lock_guard lock(mutex_);
    windowReady_ = true;
  }
  changed_.notify_all();
}

void KeyboardPresence::Shutdown() {
  context_.events.ForgetDeviceCount();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    counts_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

// One worker for all changes, so that runs never overlap and keep the order of their events.
void KeyboardPresence::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !counts_.empty(); });
    if (stopping_) return;
    const int count = counts_.front();
    counts_.pop_front();
    // WaitForWindow takes the same mutex during the run, and events must be able to queue
    // meanwhile.
    lock.unlock();
    HandleCount(count);
    lock.lock();
  }
}

void KeyboardPresence::HandleCount(int count) {
  if (count == lastDeviceCount_) return;
  if (count == 0) {
    Removal();
  } else {
    Arrival();
  }
  // When stopping, the run ends before the tray is touched, and lastDeviceCount_ keeps its old
  // value.
  if (!WaitForWindow()) return;
  tray_.ShowPresence(count != 0);
  lastDeviceCount_ = count;
  if (!suppressAutoOpen_) {
    if (count != 0) context_.controls.Messages().Post(app::kMessageOpen, app::kTagOpen, 0);
    suppressAutoOpen_ = true;
  }
}

void KeyboardPresence::Arrival() {
  const model::ArrivalFacts read =
      model::ReadKeyboardFacts(context_.link.Commands(), context_.facts);
  // The previous default matrix stays and the user is told. The worker never waits for the
  // answer: the changes that follow are the keyboard's, whatever the user is doing.
  if (!read.defaultMatrixRead) {
    QMetaObject::invokeMethod(
        &context_.controls.Surface(),
        [&context = context_] {
          context.prompts.Message(nullptr, context.language.Text("MAIN_DEFAULT_MATRIX_PROMPT"),
                                  QString(), platform::PromptButtons::Ok,
                                  platform::PromptIcon::Warning);
        },
        Qt::QueuedConnection);
  }
  // Read here, not when the window takes it in: at start-up the window makes itself meanwhile.
  model::KeyboardArrival arrival = model::ReadKeyboardArrival(
      context_.link.Commands(), context_.facts, context_.language.Index());
  {
    std::lock_guard lock(mutex_);
    arrival_ = std::move(arrival);
  }
  context_.controls.Messages().Send(app::kMessageReloadProfile, app::kTagProf, 0);
  std::lock_guard lock(mutex_);
  arrival_.reset();  // not taken when the window was closing
}

model::KeyboardArrival KeyboardPresence::TakeArrival() {
  {
    std::lock_guard lock(mutex_);
    if (arrival_) {
      model::KeyboardArrival taken = std::move(*arrival_);
      arrival_.reset();
      return taken;
    }
  }
  return model::ReadKeyboardArrival(context_.link.Commands(), context_.facts,
                                    context_.language.Index());
}

void KeyboardPresence::Removal() {
  context_.link.Commands().ForgetActiveProfile();
  context_.controls.Messages().Send(app::kMessageKeyboardGone, 0, 0);
  // Queued to the thread of the surface, since widgets may be used only there; the worker does not
  // wait for it.
  QMetaObject::invokeMethod(&context_.controls.Surface(), putAway_, Qt::QueuedConnection);
}

// The tray icon exists only once the window's initialisation has run. False when stopping.
bool KeyboardPresence::WaitForWindow() {
  std::unique_lock lock(mutex_);
  // windowReady_ is never cleared, so once the window is ready later runs pass without waiting.
  changed_.wait(lock, [this] { return stopping_ || windowReady_; });
  return !stopping_;
}

}  // namespace ui
