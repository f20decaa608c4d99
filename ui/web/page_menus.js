// The page's menu bar and its menus, as the window's menus behave: a click or
// Enter opens a menu, a submenu opens beside its item, the arrows move, Esc
// closes one level, and a command item tells the program (a MENU event).

mergeInto(LibraryManager.library, {
  $DMMenus__deps: ['$DM'],
  $DMMenus: {
    openMenu: null,         // the top-level menu item whose menu is open
    focusBeforeMenu: null,  // where the focus goes back to when the menus close

    // Menus: a menu bar of top-level items, each opening its menu; a
    // submenu opens beside its item. Keyboard as on the desktop.
    menuOf: function(item) { return item.submenu || null; },
    itemsOf: function(menu) { return menu.items; },
    openSubmenu: function(item, focusFirst) {
      var menu = DMMenus.menuOf(item);
      if (!menu) return;
      item.setAttribute('aria-expanded', 'true');
      menu.hidden = false;
      if (focusFirst) DMMenus.focusItem(DMMenus.itemsOf(menu)[0]);
    },
    closeSubmenu: function(item) {
      var menu = DMMenus.menuOf(item);
      if (!menu) return;
      DMMenus.itemsOf(menu).forEach(function(i) { DMMenus.closeSubmenu(i); });
      item.setAttribute('aria-expanded', 'false');
      menu.hidden = true;
    },
    closeMenus: function(restoreFocus) {
      var open = DMMenus.openMenu;
      DM.menuBar.items.forEach(function(top) { DMMenus.closeSubmenu(top); });
      DMMenus.openMenu = null;
      DMMenus.setBarTabStop(null);
      if (restoreFocus && DMMenus.focusBeforeMenu && document.contains(DMMenus.focusBeforeMenu)) {
        DMMenus.focusBeforeMenu.focus();
      } else if (restoreFocus && open) {
        open.blur();
      }
    },
    setBarTabStop: function(item) {
      DM.menuBar.items.forEach(function(top) {
        top.setAttribute('tabindex', '-1');
      });
      if (item) item.setAttribute('tabindex', '0');
    },
    focusItem: function(item) {
      if (!item) return;
      if (item.menu === DM.menuBar) DMMenus.setBarTabStop(item);
      item.focus();
    },
    enterMenuBar: function() {
      DMMenus.focusItem(DM.menuBar.items[0]);
    },
    openTop: function(top, focusFirst) {
      if (DMMenus.openMenu && DMMenus.openMenu !== top) DMMenus.closeSubmenu(DMMenus.openMenu);
      DMMenus.openMenu = top;
      DMMenus.focusItem(top);
      DMMenus.openSubmenu(top, focusFirst);
    },
    activateItem: function(item) {
      if (item.submenu) {
        DMMenus.openSubmenu(item, true);
        return;
      }
      if (!DM.isEnabled(item)) return;
      DMMenus.closeMenus(true);
      var id = DM.menuIds[item.id];
      if (id !== undefined) DM.notify(DM.MENU, id);
    },
    menuKey: function(e) {
      var item = e.target.closest('[role^="menuitem"]');
      if (!item) return false;
      var inBar = item.menu === DM.menuBar;
      var siblings = inBar ? DM.menuBar.items.slice()
                           : DMMenus.itemsOf(item.menu);
      var at = siblings.indexOf(item);
      var next = function(by) { return siblings[(at + by + siblings.length) % siblings.length]; };
      var parentItem = inBar ? null : item.menu.owner;
      switch (e.key) {
        case 'ArrowLeft':
        case 'ArrowRight': {
          var by = e.key === 'ArrowLeft' ? -1 : 1;
          if (inBar) {
            var wasOpen = !!DMMenus.openMenu;
            if (wasOpen) DMMenus.closeSubmenu(DMMenus.openMenu);
            DMMenus.openMenu = null;
            if (wasOpen) DMMenus.openTop(next(by), true); else DMMenus.focusItem(next(by));
          } else if (by > 0 && item.submenu) {
            DMMenus.openSubmenu(item, true);
          } else if (by < 0 && parentItem && parentItem.menu !== DM.menuBar) {
            DMMenus.closeSubmenu(parentItem);
            parentItem.focus();
          } else {
            var tops = DM.menuBar.items.slice();
            var top = DMMenus.openMenu;
            DMMenus.closeSubmenu(top);
            DMMenus.openMenu = null;
            DMMenus.openTop(tops[(tops.indexOf(top) + by + tops.length) % tops.length], true);
          }
          return true;
        }
        case 'ArrowDown':
        case 'ArrowUp':
          if (inBar) DMMenus.openTop(item, true); else next(e.key === 'ArrowDown' ? 1 : -1).focus();
          return true;
        case 'Enter':
        case ' ':
          if (inBar) DMMenus.openTop(item, true); else DMMenus.activateItem(item);
          return true;
        case 'Escape':
          if (inBar) {
            DMMenus.closeMenus(true);
          } else if (parentItem.menu === DM.menuBar) {
            DMMenus.closeSubmenu(parentItem);
            DMMenus.openMenu = null;
            DMMenus.focusItem(parentItem);
          } else {
            DMMenus.closeSubmenu(parentItem);
            parentItem.focus();
          }
          return true;
        case 'Tab':
          DMMenus.closeMenus(true);
          return true;
        case 'Home':
        case 'End':
          (e.key === 'Home' ? siblings[0] : siblings[siblings.length - 1]).focus();
          return true;
      }
      return false;
    }
  },

  dm_create_menu__deps: ['$DM', '$DMMenus'],
  dm_create_menu: function(id, name_ptr, caption_ptr, parent_ptr, opens, separator, checkable,
                           checked) {
    var name = UTF8ToString(name_ptr), caption = UTF8ToString(caption_ptr);
    var parentName = UTF8ToString(parent_ptr);
    if (!DM.menuBar.items) DM.menuBar.items = [];
    var list = DM.menuBar;
    if (parentName) {
      var owner = DM.menuItems[parentName];
      if (!owner.submenu) {
        // A menu stands beside the item that opens it, both in one entry.
        owner.submenu = DM.el('div', {'role': 'menu', 'id': parentName + 'Menu',
                                      'aria-label': owner.textContent}, owner.entry);
        owner.submenu.owner = owner;
        owner.submenu.items = [];
        owner.submenu.hidden = true;
        owner.submenu.classList.add(owner.menu === DM.menuBar ? 'dropdown' : 'submenu');
        owner.setAttribute('aria-haspopup', 'menu');
        owner.setAttribute('aria-expanded', 'false');
        owner.setAttribute('aria-controls', owner.submenu.id);
      }
      list = owner.submenu;
    }
    if (separator) {
      DM.el('div', {'role': 'separator', 'id': name, 'class': 'separator'}, list);
      return;
    }
    var entry = DM.el('div', {'class': list === DM.menuBar ? 'entry top' : 'entry',
                              'role': 'none'}, list);
    var item = DM.el('div', {'role': checkable ? 'menuitemcheckbox' : 'menuitem', 'id': name,
                             'tabindex': '-1', 'class': 'item'}, entry);
    item.entry = entry;
    item.menu = list;
    list.items.push(item);
    var text = DM.el('span', {'class': 'text'}, item);
    var key = DM.fillCaption(text, caption);
    if (checkable) item.setAttribute('aria-checked', checked ? 'true' : 'false');
    if (!opens) DM.menuIds[name] = id;
    DM.menuItems[name] = item;
    // A menu item's own access key works while its menu is open.
    if (key) item.dataset.key = key;
    item.addEventListener('click', function(e) {
      if (e.target.closest('[role^="menuitem"]') !== item) return;
      e.stopPropagation();
      if (item.menu === DM.menuBar) {
        if (DMMenus.openMenu === item) DMMenus.closeMenus(true); else DMMenus.openTop(item, false);
      } else {
        DMMenus.activateItem(item);
      }
    });
    item.addEventListener('mouseenter', function() {
      if (item.menu === DM.menuBar) {
        if (DMMenus.openMenu && DMMenus.openMenu !== item) DMMenus.openTop(item, false);
      } else {
        DMMenus.itemsOf(item.menu).forEach(function(i) { if (i !== item) DMMenus.closeSubmenu(i); });
        item.focus();
        if (item.submenu) DMMenus.openSubmenu(item, false);
      }
    });
    item.addEventListener('keydown', function(e) {
      if (e.altKey || e.ctrlKey || e.key.length !== 1) return;
      var menu = item.menu;
      if (menu === DM.menuBar) return;
      var match = DMMenus.itemsOf(menu).filter(function(i) {
        return i.dataset.key === e.key.toLowerCase();
      })[0];
      if (!match) return;
      e.preventDefault();
      e.stopPropagation();
      DMMenus.activateItem(match);
    });
  },

  dm_menu_set_enabled__deps: ['$DM', '$DMMenus'],
  dm_menu_set_enabled: function(name_ptr, enabled) {
    DM.menuItems[UTF8ToString(name_ptr)].setAttribute('aria-disabled', enabled ? 'false' : 'true');
  },

  dm_menu_set_checked__deps: ['$DM', '$DMMenus'],
  dm_menu_set_checked: function(name_ptr, checked) {
    DM.menuItems[UTF8ToString(name_ptr)].setAttribute('aria-checked', checked ? 'true' : 'false');
  },
});
