// The window's message boxes: sized to their text, with room for the title
// whole on the window manager's title bar, yet never larger than the screen's
// work area with the frame around them, whatever the screen, font or scale.
//
//   ShowMessageBox(window, AboutMessage());   // returns once the user closed it
#pragma once

#include <QWidget>

#include "ui/core/form_toolkit.h"

namespace drawmate::qt {

// Modal over `owner`, with the OK button alone.
void ShowMessageBox(QWidget* owner, const Message& message);

}  // namespace drawmate::qt
