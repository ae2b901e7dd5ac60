#include "ui/main/outside_changes.hpp"

#include "app/main_messages.hpp"

namespace ui {

OutsideChanges::OutsideChanges(const MainContext& context) : context_(context) {
  context.controls.Messages().Handle(app::kMessageKeyboardChanged,
                                     [this](platform::WParam tag, platform::LParam what) {
                                       if (tag != app::kTagSync) return platform::LResult{0};
                                       KeyboardChangedElsewhere(what == app::kSyncConfiguration);
                                       return platform::LResult{1};
                                     });
}

// The active profile is cached by the command set, so the keyboard is asked afresh. Without a
// keyboard there is nothing to read; its arrival reads everything. The user's unapplied changes
// are made again on top of a configuration read afresh.
void OutsideChanges::KeyboardChangedElsewhere(bool configurationWritten) {
  device::CommandSet& commands = context_.link.Commands();
  const int shown = commands.GetActiveProfile();
  commands.ForgetActiveProfile();
  const int active = commands.GetActiveProfile();
  if (active < 0) return;
  if (active != shown || configurationWritten) {
    context_.notices.Tell({WindowEvent::ConfigurationChangedElsewhere});
  }
  context_.notices.Tell({WindowEvent::LightingChangedElsewhere});
}

}  // namespace ui
