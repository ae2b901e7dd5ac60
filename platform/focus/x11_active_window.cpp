#include "platform/focus/x11_active_window.hpp"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {

struct X11ActiveWindow::Connection {
  xcb_connection_t* xcb = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t activeWindow = XCB_ATOM_NONE;
  xcb_atom_t wmPid = XCB_ATOM_NONE;
  xcb_atom_t clientList = XCB_ATOM_NONE;

  ~Connection() {
    if (xcb) xcb_disconnect(xcb);
  }
};

namespace {

xcb_atom_t Intern(xcb_connection_t* xcb, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(xcb, 0, static_cast<uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(xcb, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// A property's bytes; empty when the window or the property is missing.
std::string Property(xcb_connection_t* xcb, xcb_window_t window, xcb_atom_t property,
                     xcb_atom_t type, uint32_t longs) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(xcb, 0, window, property, type, 0, longs);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(xcb, cookie, nullptr);
  if (!reply) return {};
  std::string bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return bytes;
}

uint32_t Cardinal(const std::string& bytes) {
  if (bytes.size() < sizeof(uint32_t)) return 0;
  uint32_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);  // the server's answer is in our byte order
  return value;
}

}  // namespace

std::unique_ptr<X11ActiveWindow> X11ActiveWindow::Connect() {
  auto connection = std::make_unique<Connection>();
  int screenNumber = 0;
  connection->xcb = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection->xcb)) return nullptr;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) return nullptr;
  connection->root = screens.data->root;
  connection->activeWindow = Intern(connection->xcb, "_NET_ACTIVE_WINDOW");
  connection->wmPid = Intern(connection->xcb, "_NET_WM_PID");
  connection->clientList = Intern(connection->xcb, "_NET_CLIENT_LIST");
  // Only the root's property changes are heard; the windows themselves are asked when active.
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection->xcb, connection->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection->xcb);
  return std::unique_ptr<X11ActiveWindow>(new X11ActiveWindow(std::move(connection)));
}

X11ActiveWindow::X11ActiveWindow(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

X11ActiveWindow::~X11ActiveWindow() = default;

int X11ActiveWindow::Fd() const {
  return xcb_get_file_descriptor(connection_->xcb);
}

bool X11ActiveWindow::Lost() const {
  return xcb_connection_has_error(connection_->xcb) != 0;
}

std::optional<ActiveWindow> X11ActiveWindow::Read() {
  Connection& c = *connection_;
  activeWindow_ = Cardinal(Property(c.xcb, c.root, c.activeWindow, XCB_ATOM_WINDOW, 1));
  if (activeWindow_ == 0) return std::nullopt;
  return Describe(activeWindow_);
}

std::vector<ActiveWindow> X11ActiveWindow::OpenWindows() {
  Connection& c = *connection_;
  constexpr uint32_t kMostWindows = 1024;
  const std::string ids = Property(c.xcb, c.root, c.clientList, XCB_ATOM_WINDOW, kMostWindows);
  std::vector<ActiveWindow> windows;
  for (std::size_t at = 0; at + sizeof(uint32_t) <= ids.size(); at += sizeof(uint32_t)) {
    windows.push_back(Describe(Cardinal(ids.substr(at, sizeof(uint32_t)))));
  }
  return windows;
}

ActiveWindow X11ActiveWindow::Describe(unsigned id) {
  Connection& c = *connection_;
  // WM_CLASS is the instance and the class, each ended by a NUL.
  const std::string wmClass = Property(c.xcb, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64);
  ActiveWindow window;
  const std::size_t end = wmClass.find('\0');
  window.instance = wmClass.substr(0, end);
  if (end != std::string::npos) {
    window.windowClass = wmClass.substr(end + 1);
    window.windowClass = window.windowClass.substr(0, window.windowClass.find('\0'));
  }
  window.pid = static_cast<pid_t>(Cardinal(Property(c.xcb, id, c.wmPid, XCB_ATOM_CARDINAL, 1)));
  return window;
}

// The replies Read waits for can bring further events with them, which xcb then keeps in its
// own queue where the descriptor no longer shows them: they are taken here too, until none is
// left.
std::optional<ActiveWindow> X11ActiveWindow::TakeChange() {
  const unsigned before = activeWindow_;
  std::optional<ActiveWindow> window;
  for (bool activeChanged = true; activeChanged;) {
    activeChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->xcb)) {
      if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        activeChanged |=
            notify->window == connection_->root && notify->atom == connection_->activeWindow;
      }
      std::free(event);
    }
    if (activeChanged) window = Read();
  }
  if (activeWindow_ == before) return std::nullopt;
  return window;
}

std::string ExecutableName(pid_t pid) {
  if (pid <= 0) return {};
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink(process / "exe", error);
  if (!error) return exe.filename().string();
  std::string name;
  std::getline(std::ifstream(process / "comm"), name);
  return name;
}

}  // namespace platform
