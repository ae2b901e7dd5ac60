// A Wayland compositor's toplevel windows as it lists them to a task bar: each window's app_id and
// whether it is activated (has the keyboard focus), from the properties it announces. A window's
// properties come in batches ended by "done" and hold only from then, so a focus that moves from
// one window to another is seen once, whole, whichever of the two the compositor tells first.
//
// It knows nothing of the protocol: the watcher feeds it each window's events by an id of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ToplevelList {
 public:
  using Id = std::uintptr_t;

  void AppId(Id window, std::string appId);
  void Activated(Id window, bool activated);
  void Done(Id window);
  void Closed(Id window);

  // The activated window's app_id (empty when the window names none); none when no window is.
  std::optional<std::string> Active() const;
  // The app_ids of the windows, in the order they were listed.
  std::vector<std::string> AppIds() const;
  // The activated window's app_id when another window, or another app_id, has become the active
  // one since the last look; none when nothing changed or no window is activated.
  std::optional<std::string> TakeChange();

 private:
  struct Window {
    Id id = 0;
    std::string appId, pendingAppId;
    bool activated = false, pendingActivated = false;
    std::uint64_t activatedAt = 0;  // when it last became activated, to choose among several
  };
  struct Seen {
    Id window;
    std::string appId;
    bool operator==(const Seen&) const = default;
  };

  Window& At(Id window);
  const Window* ActiveWindow() const;

  std::vector<Window> windows_;  // in the order they were listed
  std::uint64_t activations_ = 0;
  std::optional<Seen> seen_;
};

}  // namespace platform
