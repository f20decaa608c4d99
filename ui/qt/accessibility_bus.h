// The program on the accessibility bus once, whatever platform theme the
// desktop gives it. The GTK theme (the one Qt picks by itself on a GNOME
// desktop, and the base of the portal theme there) starts GTK inside the
// program, and GTK's own bridge then puts the process on the bus a second
// time, as an application with no windows that a screen reader lists and
// steps into. Qt's bridge is the one that knows the window; GTK's is kept off.
//
//   drawmate::qt::LeaveTheAccessibilityBusToQt();   // before the QApplication
//   QApplication app(argc, argv);
#pragma once

namespace drawmate::qt {

void LeaveTheAccessibilityBusToQt();

}  // namespace drawmate::qt
