// A font set on a widget as it is: none of its properties taken from the
// widget's parent, whatever font the parent has.
//
//   menuBar()->setFont(NotInherited(QApplication::font("QMenu")));
#pragma once

#include <QFont>

namespace drawmate::qt {

inline QFont NotInherited(QFont font) {
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace drawmate::qt
