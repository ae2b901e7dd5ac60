// What the parts of the main window tell each other, beside the ledger's changes: each part hears
// the notices it cares for and does its own share, and none calls another. A notice is told on the
// window's thread; what another thread or program does reaches the window as a message first.
#pragma once

#include "model/listeners.hpp"

namespace ui {

enum class WindowEvent {
  // The window shows the keyboard's active profile afresh: another one became active, or the
  // configuration was read again. The key buttons show its assignments; the session bus tells.
  ProfileShown,
  // The lighting view is about to open: the unapplied key changes are settled first, as a switch
  // of the active profile settles them.
  LightingViewOpening,
  // Back in the assignment view: the key buttons show their assignments again.
  LightingViewClosed,
  // Another program switched the active profile or wrote key assignments or macros: the
  // configuration is read again, then (below) the lighting.
  ConfigurationChangedElsewhere,
  // Another program may have changed the lighting: it is read again and shown.
  LightingChangedElsewhere,
};

struct WindowNotice {
  WindowEvent event;
};

using WindowNotices = model::Listeners<WindowNotice>;

}  // namespace ui
