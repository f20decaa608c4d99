// The window's checkable menu items (Printing Off, Printing On) as check menu
// items on the accessibility bus, so that a screen reader announces them as
// items that are checked or not. The toolkit's bridge to the bus gives every
// menu item the role "menu item" and carries the check mark only as a state,
// and no role of the toolkit's maps to a check menu item. The bridge answers
// the bus through one object for all of the program's accessible objects;
// this stands in front of it, answers the role questions about a checkable
// menu item itself and hands every other message on to the bridge unchanged.
//
//   CheckMenuItemRoles::Watch(window);   // from the first activation and menu on
#pragma once

#include <QDBusVirtualObject>
#include <QWidget>

namespace drawmate::qt {

class CheckMenuItemRoles final : public QDBusVirtualObject {
 public:
  // Stands in front of the bridge whenever `window` is activated or one of its
  // menus is about to show, once the bridge is on the bus; the bridge connects
  // to the bus some time after start-up, and again if the bus comes back.
  static void Watch(QWidget* window);
  // Once now; nothing when the bridge is not on the bus or already behind us.
  static void StandInFrontOfTheBridge();

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  explicit CheckMenuItemRoles(QDBusVirtualObject* bridge);

  QDBusVirtualObject* bridge_;
};

}  // namespace drawmate::qt
