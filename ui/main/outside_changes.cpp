#include "ui/main/outside_changes.hpp"

#include "app/shell/main_messages.hpp"

namespace ui {

OutsideChanges::OutsideChanges(const MainContext& context, Reloads reloads)
    : context_(context), reloads_(std::move(reloads)) {
  context.controls.Messages().Handle(app::kMessageKeyboardChanged,
                                     [this](platform::WParam tag, platform::LParam) {
                                       if (tag != app::kTagSync) return platform::LResult{0};
                                       KeyboardChangedElsewhere();
                                       return platform::LResult{1};
                                     });
}

// The active profile is cached by the command set, so the keyboard is asked afresh. Without a
// keyboard there is nothing to read; its arrival reads everything. The key assignments and macros
// are read again whatever changed (a script may have restored a whole configuration); the user's
// unapplied changes are made again on top.
void OutsideChanges::KeyboardChangedElsewhere() {
  device::CommandSet& commands = context_.link.Commands();
  commands.ForgetActiveProfile();
  if (commands.GetActiveProfile() < 0) return;
  reloads_.configuration();
  reloads_.lighting();
}

}  // namespace ui
