/*
 * Puts a wrapper in the place of the object registered at the accessibility path, keeping a
 * pointer to the one it displaced. Watch sets an event filter on a window and its menus, and their
 * activation and show events try the swap again. Messages then reach handleMessage, which judges
 * the item by its object path and passes on what it does not answer.
 */
#include "ui/qt/check_menu_item_roles.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QMenu>

namespace drawmate::qt {

namespace {

// Where the toolkit's bridge serves the program's accessible objects, on the
// connection it names "a11y", and the bus's number for a check menu item.
constexpr const char* kBridgeConnection = "a11y";
constexpr const char* kAccessiblePath = "/org/a11y/atspi/accessible";
constexpr const char* kAccessibleInterface = "org.a11y.atspi.Accessible";
constexpr uint kCheckMenuItemRole = 8;  // ATSPI_ROLE_CHECK_MENU_ITEM
constexpr const char* kCheckMenuItemName = "check menu item";

// The last part of the path is the toolkit's id: ".../accessible/12" looks up object 12, while
// ".../accessible/root" is no number and gives false.
bool IsCheckableMenuItem(const QString& path) {
  const QString prefix = QLatin1String(kAccessiblePath) + QLatin1Char('/');
  if (!path.startsWith(prefix)) return false;
  bool number = false;
  const QAccessible::Id id = path.mid(prefix.size()).toUInt(&number);
  if (!number) return false;
  QAccessibleInterface* item = QAccessible::accessibleInterface(id);
  return item && item->isValid() && item->role() == QAccessible::MenuItem &&
         item->state().checkable;
}

// Stands in front of the bridge as its menus open and its window activates.
class Trigger final : public QObject {
 public:
  explicit Trigger(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
      CheckMenuItemRoles::StandInFrontOfTheBridge();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// As the bridge's child the wrapper is deleted with it, so bridge_ does not outlive its object.
CheckMenuItemRoles::CheckMenuItemRoles(QDBusVirtualObject* bridge)
    : QDBusVirtualObject(bridge), bridge_(bridge) {}

void CheckMenuItemRoles::Watch(QWidget* window) {
  auto* trigger = new Trigger(window);
  window->installEventFilter(trigger);
  // Only menus that exist by now get the filter, so the window's menus must be built before Watch
  // is called.
  for (QMenu* menu : window->findChildren<QMenu*>()) menu->installEventFilter(trigger);
  StandInFrontOfTheBridge();
}

void CheckMenuItemRoles::StandInFrontOfTheBridge() {
  QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
  if (!bus.isConnected()) return;
  const QString path = QString::fromLatin1(kAccessiblePath);
  QObject* served = bus.objectRegisteredAt(path);
  auto* bridge = qobject_cast<QDBusVirtualObject*>(served);
  // Stops at an empty path and at our own wrapper, which would otherwise be wrapped again on each
  // event.
  if (!bridge || dynamic_cast<CheckMenuItemRoles*>(bridge)) return;
  // The path must be free before it can be registered again; SubPath then brings in the messages
  // for the objects below it.
  bus.unregisterObject(path);
  bus.registerVirtualObject(path, new CheckMenuItemRoles(bridge), QDBusConnection::SubPath);
}

QString CheckMenuItemRoles::introspect(const QString& path) const {
  return bridge_->introspect(path);
}

bool CheckMenuItemRoles::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection) {
  if (message.interface() == QLatin1String(kAccessibleInterface) &&
      IsCheckableMenuItem(message.path())) {
    if (message.member() == QLatin1String("GetRole")) {
      // The constant is a uint, so the reply carries D-Bus's unsigned type.
      return connection.send(message.createReply(QVariant::fromValue(kCheckMenuItemRole)));
    }
    if (message.member() == QLatin1String("GetRoleName") ||
        message.member() == QLatin1String("GetLocalizedRoleName")) {
      return connection.send(message.createReply(QString::fromLatin1(kCheckMenuItemName)));
    }
  }
  return bridge_->handleMessage(message, connection);
}

}  // namespace drawmate::qt
