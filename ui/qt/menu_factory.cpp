/*
 * Builds the menus in one pass over the design table, filing each under its id so later entries
 * can find their parent.
 */
#include "ui/qt/menu_factory.h"

#include <QString>

namespace drawmate::qt {

MenuTree CreateMenuTree(QMenuBar* bar) {
  MenuTree tree;
  for (const MenuDesign& design : kMenuDesigns) {
    const auto i = static_cast<std::size_t>(design.id);
    // A parent must precede its children in the table; otherwise this is null and a submenu lands
    // on the bar.
    QMenu* parent = design.parent ? tree.Menu(*design.parent) : nullptr;
    const QString caption = QString::fromUtf8(design.caption);
    if (design.opens_menu) {
      tree.menus[i] = parent ? parent->addMenu(caption) : bar->addMenu(caption);
      tree.menus[i]->setObjectName(design.name);
      tree.actions[i] = tree.menus[i]->menuAction();
    } else {
      // An item or separator must name a parent; only menus can sit directly on the bar.
      tree.actions[i] = design.separator ? parent->addSeparator() : parent->addAction(caption);
      tree.actions[i]->setObjectName(design.name);
      tree.actions[i]->setCheckable(design.checkable);
      tree.actions[i]->setChecked(design.checked);
    }
  }
  return tree;
}

}  // namespace drawmate::qt
