// The running program on the user's session bus: the name "org.zelvor.Keyboard" and the object
// "/org/zelvor/Keyboard" with the interface "org.zelvor.Keyboard1". Its properties: the active
// profile (1 to 3, read and set), the active profile's report rate (Hz), lighting mode and
// brightness (read), and whether following the focused application is paused (read and set);
// each announces its changes with PropertiesChanged. Its method ReportFocus(app_id, executable)
// is how a desktop script or extension tells of each window activated.
//
// Only the session bus, and on it only callers of the same user: a bus set up to let others in
// does not let them reach the keyboard. Without a session bus the program runs as before.
#pragma once

#include <QDBusVirtualObject>
#include <functional>
#include <optional>

#include "ui/main/focus_following.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

inline constexpr const char* kBusName = "org.zelvor.Keyboard";
inline constexpr const char* kBusPath = "/org/zelvor/Keyboard";
inline constexpr const char* kBusInterface = "org.zelvor.Keyboard1";

class SessionBus final : public QDBusVirtualObject {
 public:
  // `setProfile` makes a profile (0 to 2) active without a question and says whether it did.
  SessionBus(const MainContext& context, FocusFollowing& focus,
             std::function<bool(int)> setProfile);
  ~SessionBus() override;

  // Whether the name and the object are on the bus.
  bool Registered() const { return registered_; }
  // Looks at what the properties show and announces those that changed since the last look.
  // Cheap; called after anything that may have changed the keyboard.
  void Announce();

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
  // The user's clicks, keys and wheel turns in the program's windows may change the lighting:
  // each is followed by a look once the window has handled it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    int activeProfile = -1;
    int reportRate = -1;
    int mode = -1;
    int brightness = -1;
    bool paused = false;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() const;
  QVariantMap Properties(const Shown& shown) const;
  bool FromSameUser(const QDBusMessage& message, const QDBusConnection& connection) const;
  QDBusMessage Get(const QDBusMessage& message) const;
  QDBusMessage Set(const QDBusMessage& message);
  QDBusMessage ReportFocus(const QDBusMessage& message);

  const MainContext& context_;
  FocusFollowing& focus_;
  std::function<bool(int)> setProfile_;
  bool registered_ = false;
  std::optional<Shown> announced_;
  WindowNotices::Subscription windowNotices_;
};

}  // namespace ui
