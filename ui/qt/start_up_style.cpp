#include "ui/qt/start_up_style.h"

#include <QApplication>

namespace drawmate::qt {

// The style the application would have had, by the same name (a style given
// on the command line or in the environment included).
StartUpStyle::StartUpStyle() : QProxyStyle(QApplication::style()->name()) {}

QIcon StartUpStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return {};
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace drawmate::qt
