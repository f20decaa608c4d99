#include "ui/qt/accessibility_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace drawmate::qt {

void LeaveTheAccessibilityBusToQt() {
  // GTK's bridge stays away from the bus where this is set. The program
  // starts no other program, so it stays set for the whole run: a theme may
  // start GTK at any time, not only with the application.
  qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}

}  // namespace drawmate::qt
