/*
 * Offers the keyboard's state on the D-Bus session bus and lets programs of the same user switch
 * the profile, pause following and report the focused application. Calls arrive in handleMessage,
 * which checks the caller and passes them to Get, Set or ReportFocus. Announce works the other
 * way: it compares a fresh snapshot from Now with the last one announced and signals the
 * properties that differ. Window notices, user input and successful Set calls lead to it, and
 * Properties turns a snapshot into the values sent.
 */
#include "ui/main/session_bus.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QTimer>

#include "model/report_rate.hpp"

namespace ui {
namespace {

constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
constexpr const char* kErrorPrefix = "org.zelvor.Keyboard1.Error.";

constexpr const char* kIntrospection = R"(  <interface name="org.zelvor.Keyboard1">
    <property name="ActiveProfile" type="u" access="readwrite"/>
    <property name="ReportRate" type="u" access="read"/>
    <property name="LightingMode" type="u" access="read"/>
    <property name="Brightness" type="u" access="read"/>
    <property name="FollowingPaused" type="b" access="readwrite"/>
    <method name="ReportFocus">
      <arg name="app_id" type="s" direction="in"/>
      <arg name="executable" type="s" direction="in"/>
    </method>
  </interface>
)";

QDBusMessage Error(const QDBusMessage& message, const char* name, const QString& text) {
  return message.createErrorReply(QString(kErrorPrefix) + name, text);
}

}  // namespace

// Without a session bus, or when the path is taken, the constructor stops early and registered_
// stays unset, which turns Announce and the destructor into no-ops.
SessionBus::SessionBus(const MainContext& context, FocusFollowing& focus,
                       std::function<bool(int)> setProfile)
    : context_(context),
      focus_(focus),
      setProfile_(std::move(setProfile)),
      // A profile the window shows afresh, and another program's change once the window has read
      // it again.
      windowNotices_(context.notices.Listen([this](const WindowNotice& notice) {
        if (notice.event == WindowEvent::ProfileShown ||
            notice.event == WindowEvent::LightingChangedElsewhere) {
          Announce();
        }
      })) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The object first: a caller that sees the name finds the object behind it.
  if (!bus.registerVirtualObject(kBusPath, this)) return;
  registered_ = bus.registerService(kBusName);
  if (!registered_) bus.unregisterObject(kBusPath);  // another instance holds the name
  // The state at start is the baseline, so the first signal reports only what changed since then.
  announced_ = Now();
  // Installed on the application object, the filter sees the events of every window, dialogs
  // included.
  QCoreApplication::instance()->installEventFilter(this);
}

SessionBus::~SessionBus() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The name goes before the object, the reverse of registration, so that no caller finds the name
  // with nothing behind it.
  bus.unregisterService(kBusName);
  bus.unregisterObject(kBusPath);
}

void SessionBus::Announce() {
  if (!registered_) return;
  const Shown now = Now();
  // Makes extra calls cheap: several triggers for one change send one signal, and a click that
  // changed nothing sends none.
  if (announced_ == now) return;
  const QVariantMap before = announced_ ? Properties(*announced_) : QVariantMap();
  QVariantMap changed;
  const QVariantMap after = Properties(now);
  for (auto it = after.begin(); it != after.end(); ++it) {
    // If only the brightness went from 2 to 3, the map holds Brightness alone. With no earlier
    // snapshot, before is empty and every property counts as changed.
    if (before.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  }
  announced_ = now;
  QDBusMessage signal =
      QDBusMessage::createSignal(kBusPath, kPropertiesInterface, "PropertiesChanged");
  // The arguments are those the standard PropertiesChanged signal expects: the interface, the
  // changed values, and the names of properties invalidated without a value, of which there are
  // none here.
  signal << QString(kBusInterface) << changed << QStringList();
  QDBusConnection::sessionBus().send(signal);
}

// The lighting properties are the lighting profile's, which is the active profile but for the
// moment a profile button shows another profile's lighting before it is made active.
SessionBus::Shown SessionBus::Now() const {
  const model::LightSettings& lighting = context_.lighting;
  return {.activeProfile = context_.link.Commands().GetActiveProfile(),
          .reportRate = lighting.reportRate,
          .mode = lighting.mode,
          .brightness = lighting.brightness,
          .paused = focus_.Paused()};
}

// Unknown values (no keyboard) read as 0.
QVariantMap SessionBus::Properties(const Shown& shown) const {
  const auto count = [](int value) { return static_cast<uint>(std::max(value, 0)); };
  // reportRate is an index into the table of rates in hertz, not a rate. An index outside the
  // table is published as 0 and never used for the lookup.
  const bool rateKnown =
      shown.reportRate >= 0 && shown.reportRate < static_cast<int>(model::kReportRateHertz.size());
  // Profiles count from 0 inside the program and from 1 on the bus, so 0 is published as 1, and -1
  // for no keyboard becomes 0. Set makes the opposite step.
  return {
      {"ActiveProfile", shown.activeProfile >= 0 ? uint(shown.activeProfile + 1) : 0u},
      {"ReportRate",
       rateKnown ? uint(model::kReportRateHertz[static_cast<std::size_t>(shown.reportRate)]) : 0u},
      {"LightingMode", count(shown.mode)},
      {"Brightness", count(shown.brightness)},
      {"FollowingPaused", shown.paused},
  };
}

bool SessionBus::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::Wheel) {
    // The filter runs before the target handles the event, so the settings have not changed yet.
    // The zero timer puts the comparison off until control is back in the event loop.
    QTimer::singleShot(0, this, [this] { Announce(); });
  }
  // False lets the event go on to its target; the filter only watches.
  return false;
}

// A virtual object has no description generated by Qt, so this text is what callers see. It has to
// be changed together with Properties, Set and handleMessage.
QString SessionBus::introspect(const QString&) const {
  return kIntrospection;
}

bool SessionBus::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  QDBusMessage reply;
  // The caller is checked before the message is looked at further, so reading a property is
  // refused to other users just as setting one is.
  if (!FromSameUser(message, connection)) {
    reply = message.createErrorReply(QDBusError::AccessDenied, "only the user of the program");
  } else if (message.interface() == kPropertiesInterface && message.member() == "Get") {
    reply = Get(message);
  } else if (message.interface() == kPropertiesInterface && message.member() == "GetAll") {
    reply = message.createReply(QVariant(Properties(Now())));
  } else if (message.interface() == kPropertiesInterface && message.member() == "Set") {
    reply = Set(message);
  } else if (message.interface() == kBusInterface && message.member() == "ReportFocus") {
    reply = ReportFocus(message);
  } else {
    return false;  // the bus answers that there is no such method
  }
  connection.send(reply);
  return true;
}

// The uid comes from the bus itself, not from anything the caller wrote in the message. If the bus
// gives no valid answer, for instance because the caller has already gone, the call is refused.
bool SessionBus::FromSameUser(const QDBusMessage& message,
                              const QDBusConnection& connection) const {
  const QDBusReply<uint> uid = connection.interface()->serviceUid(message.service());
  return uid.isValid() && uid.value() == getuid();
}

QDBusMessage SessionBus::Get(const QDBusMessage& message) const {
  const QList<QVariant> args = message.arguments();
  if (args.size() != 2 || args[0].toString() != kBusInterface) {
    return message.createErrorReply(QDBusError::InvalidArgs, "no such interface");
  }
  const QVariantMap all = Properties(Now());
  const auto it = all.find(args[1].toString());
  if (it == all.end()) return message.createErrorReply(QDBusError::InvalidArgs, "no such property");
  // The standard Get returns a variant, so the value is wrapped in QDBusVariant; without it the
  // reply would carry the bare type.
  return message.createReply(QVariant::fromValue(QDBusVariant(it.value())));
}

QDBusMessage SessionBus::Set(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  if (args.size() != 3 || args[0].toString() != kBusInterface) {
    return message.createErrorReply(QDBusError::InvalidArgs, "no such interface");
  }
  const QString name = args[1].toString();
  // The new value travels inside a variant and is unwrapped here. If the third argument is of
  // another type, the result is an invalid QVariant, which the type checks below turn away.
  const QVariant value = args[2].value<QDBusVariant>().variant();
  if (name == "ActiveProfile") {
    bool ok = false;
    const uint profile = value.toUInt(&ok);
    // toUInt would also convert a signed number or a text such as "2", so the type is compared as
    // well: the property is declared as unsigned. Profiles 1 to 3 are then passed on as 0 to 2.
    if (!ok || value.metaType().id() != QMetaType::UInt || profile < 1 || profile > 3) {
      return message.createErrorReply(QDBusError::InvalidArgs, "the profile is 1, 2 or 3");
    }
    if (!setProfile_(static_cast<int>(profile) - 1)) {
      return Error(message, "Busy",
                   "no keyboard, or a configuration dialog is open; the profile stays");
    }
  } else if (name == "FollowingPaused") {
    if (value.metaType().id() != QMetaType::Bool) {
      return message.createErrorReply(QDBusError::InvalidArgs, "FollowingPaused is a boolean");
    }
    // False means the setting was not stored, and the caller gets an error instead of a reply that
    // suggests success.
    if (!focus_.SetPaused(value.toBool())) {
      return Error(message, "NotStored", "the settings could not be written");
    }
  } else if (Properties(Now()).contains(name)) {
    return message.createErrorReply(QDBusError::PropertyReadOnly, name + " is read-only");
  } else {
    return message.createErrorReply(QDBusError::InvalidArgs, "no such property");
  }
  // Reached only after a successful change. If the switch already led to an announcement through
  // ProfileShown, the snapshots match and no second signal is sent.
  Announce();
  return message.createReply();
}

QDBusMessage SessionBus::ReportFocus(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  // The signature settles both the number and the type of the arguments, so args[0] and args[1]
  // exist below.
  if (message.signature() != "ss") {
    return message.createErrorReply(QDBusError::InvalidArgs, "ReportFocus takes two strings");
  }
  // The bus call carries an application id and an executable; the field between them stays empty.
  focus_.ReportFocus({args[0].toString().toStdString(), {}, args[1].toString().toStdString()});
  return message.createReply();
}

}  // namespace ui
