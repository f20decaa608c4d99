// The toolkit's own style for the program's widgets, less one icon that the
// window never shows: the menu bar's overflow button, which the menu bar makes
// as it is built. Reading that icon's image file loads every image-format
// plug-in at start; the window's two menus always fit, so the button stays
// hidden and its icon can be left empty.
//
//   QApplication app(argc, argv);
//   QApplication::setStyle(new StartUpStyle);   // before the window exists
#pragma once

#include <QProxyStyle>

namespace drawmate::qt {

class StartUpStyle final : public QProxyStyle {
 public:
  StartUpStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace drawmate::qt
