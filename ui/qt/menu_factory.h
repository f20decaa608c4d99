// The window's menus made from its design: the bar's menus, their submenus
// and items, each with its design name, caption and check mark.
//
//   const MenuTree tree = CreateMenuTree(window.menuBar());
//   tree.Action(MenuId::mnuPrintOn)->isChecked();   // false, as designed
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <cstddef>

#include "ui/core/window_design.h"

namespace drawmate::qt {

struct MenuTree {
  std::array<QMenu*, kMenuCount> menus{};      // null for an item that opens no menu
  std::array<QAction*, kMenuCount> actions{};  // a menu's own action for a menu

  QMenu* Menu(MenuId id) const { return menus[static_cast<std::size_t>(id)]; }
  QAction* Action(MenuId id) const { return actions[static_cast<std::size_t>(id)]; }
};

MenuTree CreateMenuTree(QMenuBar* bar);

}  // namespace drawmate::qt
