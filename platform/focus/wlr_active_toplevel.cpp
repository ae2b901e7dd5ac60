#include "platform/focus/wlr_active_toplevel.hpp"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>

#include "platform/focus/toplevel_list.hpp"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace platform {

struct WlrActiveToplevel::Connection {
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  zwlr_foreign_toplevel_manager_v1* manager = nullptr;
  std::set<zwlr_foreign_toplevel_handle_v1*> handles;
  ToplevelList windows;
  bool finished = false;

  ~Connection() {
    for (zwlr_foreign_toplevel_handle_v1* handle : handles) {
      zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }
    if (manager) zwlr_foreign_toplevel_manager_v1_destroy(manager);
    if (registry) wl_registry_destroy(registry);
    if (display) wl_display_disconnect(display);
  }
};

namespace {

using Connection = WlrActiveToplevel::Connection;

// Version 3 is the newest this program knows; a compositor that offers less sends less.
constexpr uint32_t kManagerVersion = 3;

Connection& Of(void* data) {
  return *static_cast<Connection*>(data);
}

ToplevelList::Id IdOf(zwlr_foreign_toplevel_handle_v1* handle) {
  return reinterpret_cast<ToplevelList::Id>(handle);
}

void OnAppId(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* appId) {
  Of(data).windows.AppId(IdOf(handle), appId);
}

void OnState(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* states) {
  const std::span<const uint32_t> values(static_cast<const uint32_t*>(states->data),
                                         states->size / sizeof(uint32_t));
  const bool activated =
      std::ranges::find(values, uint32_t{ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED}) !=
      values.end();
  Of(data).windows.Activated(IdOf(handle), activated);
}

void OnDone(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
  Of(data).windows.Done(IdOf(handle));
}

void OnClosed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
  Connection& c = Of(data);
  c.windows.Closed(IdOf(handle));
  c.handles.erase(handle);
  zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

void OnTitle(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void OnOutput(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void OnParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

constexpr zwlr_foreign_toplevel_handle_v1_listener kWindowEvents = {
    .title = OnTitle,
    .app_id = OnAppId,
    .output_enter = OnOutput,
    .output_leave = OnOutput,
    .state = OnState,
    .done = OnDone,
    .closed = OnClosed,
    .parent = OnParent,
};

void OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                zwlr_foreign_toplevel_handle_v1* handle) {
  Of(data).handles.insert(handle);
  zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kWindowEvents, data);
}

void OnFinished(void* data, zwlr_foreign_toplevel_manager_v1*) {
  Of(data).finished = true;
}

constexpr zwlr_foreign_toplevel_manager_v1_listener kManagerEvents = {
    .toplevel = OnToplevel,
    .finished = OnFinished,
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
  Connection& c = Of(data);
  if (c.manager || std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) != 0) {
    return;
  }
  c.manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
      registry, name, &zwlr_foreign_toplevel_manager_v1_interface,
      std::min(version, kManagerVersion)));
  zwlr_foreign_toplevel_manager_v1_add_listener(c.manager, &kManagerEvents, data);
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryEvents = {
    .global = OnGlobal,
    .global_remove = OnGlobalRemoved,
};

}  // namespace

// The first round trip brings the compositor's globals, the second the windows open now.
std::unique_ptr<WlrActiveToplevel> WlrActiveToplevel::Connect() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = wl_display_connect(nullptr);
  if (!connection->display) return nullptr;
  connection->registry = wl_display_get_registry(connection->display);
  wl_registry_add_listener(connection->registry, &kRegistryEvents, connection.get());
  if (wl_display_roundtrip(connection->display) < 0 || !connection->manager) return nullptr;
  if (wl_display_roundtrip(connection->display) < 0) return nullptr;
  std::unique_ptr<WlrActiveToplevel> watcher(new WlrActiveToplevel(std::move(connection)));
  watcher->connection_->windows.TakeChange();  // what is active now is Read's, not a change
  return watcher;
}

WlrActiveToplevel::WlrActiveToplevel(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

WlrActiveToplevel::~WlrActiveToplevel() = default;

int WlrActiveToplevel::Fd() const {
  return wl_display_get_fd(connection_->display);
}

bool WlrActiveToplevel::Lost() const {
  return connection_->finished || wl_display_get_error(connection_->display) != 0;
}

std::optional<std::string> WlrActiveToplevel::Read() const {
  return connection_->windows.Active();
}

std::vector<std::string> WlrActiveToplevel::OpenWindows() const {
  return connection_->windows.AppIds();
}

// Events already queued (read along with a round trip) are handled before the descriptor is
// read, which the compositor has made readable: reading does not wait.
std::optional<std::string> WlrActiveToplevel::TakeChange() {
  wl_display* display = connection_->display;
  while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
  if (wl_display_read_events(display) == 0) wl_display_dispatch_pending(display);
  wl_display_flush(display);  // the handles of closed windows destroyed
  return connection_->windows.TakeChange();
}

}  // namespace platform
