// The page's side of the window: the DOM elements of the controls, menus and
// message box, and the user's input turned into the window's notifications.
// The program calls the functions below; each notification goes to the one
// export _drawmate_notify(event, argument), which runs the window's handlers.
// The state of the window lives in the program: the page shows it.

mergeInto(LibraryManager.library, {
  $DM: {
    // The events of _drawmate_notify, as ui/web/page_events.h numbers them.
    CLICK: 1, MENU: 2, CHANGE: 3, SCROLL: 4, COPY: 5, COUNT_KEY: 6, TERMINATE: 7, REFIT: 8,
    host: null,
    client: null,
    menuBar: null,
    notice: null,
    controls: {},       // name -> element: the controls and the rows
    kinds: {},          // name -> the control's kind
    controlIds: {},     // name -> its ControlId, for CLICK
    menuIds: {},        // name -> its MenuId, for MENU
    menuItems: {},      // name -> the menu item's element
    accessKeys: {},     // key -> the control's name
    boxOpen: false,     // a message box waits for its OK
    ended: false,       // the program has ended: nothing more runs
    copied: null,       // what the last copy put on the clipboard
    openMenu: null,     // the top-level menu item whose menu is open
    altAlone: false,    // Alt went down and nothing else yet

    el: function(tag, attributes, parent) {
      var e = document.createElement(tag);
      for (var a in attributes) e.setAttribute(a, attributes[a]);
      if (parent) parent.appendChild(e);
      return e;
    },

    // A caption with its access key marked: "Do &Quick Picks" shows an
    // underlined Q. Returns the key, lower case, or "".
    fillCaption: function(e, caption) {
      e.textContent = '';
      var key = '';
      for (var i = 0; i < caption.length; ++i) {
        var c = caption[i];
        if (c === '&' && i + 1 < caption.length) {
          c = caption[++i];
          if (c !== '&' && !key) {
            key = c.toLowerCase();
            var u = document.createElement('u');
            u.textContent = c;
            e.appendChild(u);
            continue;
          }
        }
        e.appendChild(document.createTextNode(c));
      }
      return key;
    },

    notify: function(event, argument) {
      if (DM.ended || DM.boxOpen) return;  // input waits for no one while a box is open
      try {
        _drawmate_notify(event, argument);
      } catch (e) {
        // Exit ends the program by unwinding out of the handler: nothing more runs.
        if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
      }
    },

    place: function(e, left, top, width, height) {
      e.style.left = 'calc(var(--ppt) * ' + left + 'px)';
      e.style.top = 'calc(var(--ppt) * ' + top + 'px)';
      e.style.width = 'calc(var(--ppt) * ' + width + 'px)';
      e.style.height = 'calc(var(--ppt) * ' + height + 'px)';
    },

    isEnabled: function(e) {
      return !(e.disabled || e.getAttribute('aria-disabled') === 'true');
    },

    // The scroll bar: arrows and track move the count by one, the thumb
    // follows a drag (Scroll) and letting go of it is a Change.
    setScrollValue: function(bar, value, event) {
      var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
      value = Math.max(min, Math.min(max, value));
      var old = +bar.getAttribute('aria-valuenow');
      if (value === old && event !== DM.CHANGE_AFTER_DRAG) return;
      bar.setAttribute('aria-valuenow', value);
      bar.setAttribute('aria-valuetext', String(value));
      DM.showThumb(bar);
      if (event === DM.CHANGE_AFTER_DRAG) event = DM.CHANGE;
      if (value !== old || bar.dragStart !== undefined) DM.notify(event, 0);
    },
    CHANGE_AFTER_DRAG: -1,

    showThumb: function(bar) {
      var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
      var at = (+bar.getAttribute('aria-valuenow') - min) / (max - min);
      bar.thumb.style.left = 'calc((100% - var(--thumb)) * ' + at + ')';
    },

    makeScrollBar: function(bar) {
      bar.setAttribute('role', 'scrollbar');
      bar.setAttribute('aria-orientation', 'horizontal');
      bar.setAttribute('tabindex', '-1');
      var left = DM.el('span', {'class': 'arrow left', 'aria-hidden': 'true'}, bar);
      var track = DM.el('span', {'class': 'track', 'aria-hidden': 'true'}, bar);
      var right = DM.el('span', {'class': 'arrow right', 'aria-hidden': 'true'}, bar);
      bar.thumb = DM.el('span', {'class': 'thumb'}, track);
      var value = function() { return +bar.getAttribute('aria-valuenow'); };
      var step = function(by) {
        if (DM.isEnabled(bar)) DM.setScrollValue(bar, value() + by, DM.CHANGE);
      };
      left.addEventListener('mousedown', function(e) { e.preventDefault(); bar.focus(); step(-1); });
      right.addEventListener('mousedown', function(e) { e.preventDefault(); bar.focus(); step(1); });
      track.addEventListener('mousedown', function(e) {
        e.preventDefault();
        bar.focus();
        if (e.target === bar.thumb) return;
        var thumb = bar.thumb.getBoundingClientRect();
        step(e.clientX < thumb.left ? -1 : 1);
      });
      var drag = function(x) {
        var r = track.getBoundingClientRect(), t = bar.thumb.getBoundingClientRect();
        var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
        var room = Math.max(1, r.width - t.width);
        var at = bar.dragValue + (x - bar.dragStart) / room * (max - min);
        DM.setScrollValue(bar, Math.round(at), DM.SCROLL);
      };
      var endDrag = function() {
        if (bar.dragStart === undefined) return;
        DM.setScrollValue(bar, value(), DM.CHANGE_AFTER_DRAG);
        bar.dragStart = undefined;
      };
      bar.thumb.addEventListener('pointerdown', function(e) {
        if (!DM.isEnabled(bar)) return;
        e.preventDefault();
        bar.focus();
        bar.thumb.setPointerCapture(e.pointerId);
        bar.dragStart = e.clientX;
        bar.dragValue = value();
        bar.dragFrom = value();
      });
      bar.thumb.addEventListener('pointermove', function(e) {
        if (bar.dragStart !== undefined) drag(e.clientX);
      });
      bar.thumb.addEventListener('pointerup', endDrag);
      bar.thumb.addEventListener('pointercancel', endDrag);
      bar.addEventListener('keydown', function(e) {
        if (e.altKey || e.ctrlKey || e.metaKey) return;
        var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
        var to = {ArrowLeft: value() - 1, ArrowUp: value() - 1, ArrowRight: value() + 1,
                  ArrowDown: value() + 1, PageUp: value() - 1, PageDown: value() + 1,
                  Home: min, End: max}[e.key];
        if (to === undefined) return;
        e.preventDefault();
        e.stopPropagation();
        if (DM.isEnabled(bar)) DM.setScrollValue(bar, to, DM.CHANGE);
      });
    },

    // Menus: a menu bar of top-level items, each opening its menu; a
    // submenu opens beside its item. Keyboard as on the desktop.
    menuOf: function(item) { return item.submenu || null; },
    itemsOf: function(menu) { return menu.items; },
    openSubmenu: function(item, focusFirst) {
      var menu = DM.menuOf(item);
      if (!menu) return;
      item.setAttribute('aria-expanded', 'true');
      menu.hidden = false;
      if (focusFirst) DM.focusItem(DM.itemsOf(menu)[0]);
    },
    closeSubmenu: function(item) {
      var menu = DM.menuOf(item);
      if (!menu) return;
      DM.itemsOf(menu).forEach(function(i) { DM.closeSubmenu(i); });
      item.setAttribute('aria-expanded', 'false');
      menu.hidden = true;
    },
    closeMenus: function(restoreFocus) {
      var open = DM.openMenu;
      DM.menuBar.items.forEach(function(top) { DM.closeSubmenu(top); });
      DM.openMenu = null;
      DM.setBarTabStop(null);
      if (restoreFocus && DM.focusBeforeMenu && document.contains(DM.focusBeforeMenu)) {
        DM.focusBeforeMenu.focus();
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
      if (item.menu === DM.menuBar) DM.setBarTabStop(item);
      item.focus();
    },
    enterMenuBar: function() {
      var active = document.activeElement;
      if (!DM.menuBar.contains(active)) DM.focusBeforeMenu = active;
      DM.focusItem(DM.menuBar.items[0]);
    },
    openTop: function(top, focusFirst) {
      if (DM.openMenu && DM.openMenu !== top) DM.closeSubmenu(DM.openMenu);
      if (!DM.menuBar.contains(document.activeElement)) DM.focusBeforeMenu = document.activeElement;
      DM.openMenu = top;
      DM.focusItem(top);
      DM.openSubmenu(top, focusFirst);
    },
    activateItem: function(item) {
      if (item.submenu) {
        DM.openSubmenu(item, true);
        return;
      }
      if (!DM.isEnabled(item)) return;
      DM.closeMenus(true);
      var id = DM.menuIds[item.id];
      if (id !== undefined) DM.notify(DM.MENU, id);
    },
    menuKey: function(e) {
      var item = e.target.closest('[role^="menuitem"]');
      if (!item) return false;
      var inBar = item.menu === DM.menuBar;
      var siblings = inBar ? DM.menuBar.items.slice()
                           : DM.itemsOf(item.menu);
      var at = siblings.indexOf(item);
      var next = function(by) { return siblings[(at + by + siblings.length) % siblings.length]; };
      var parentItem = inBar ? null : item.menu.owner;
      switch (e.key) {
        case 'ArrowLeft':
        case 'ArrowRight': {
          var by = e.key === 'ArrowLeft' ? -1 : 1;
          if (inBar) {
            var wasOpen = !!DM.openMenu;
            if (wasOpen) DM.closeSubmenu(DM.openMenu);
            DM.openMenu = null;
            if (wasOpen) DM.openTop(next(by), true); else DM.focusItem(next(by));
          } else if (by > 0 && item.submenu) {
            DM.openSubmenu(item, true);
          } else if (by < 0 && parentItem && parentItem.menu !== DM.menuBar) {
            DM.closeSubmenu(parentItem);
            parentItem.focus();
          } else {
            var tops = DM.menuBar.items.slice();
            var top = DM.openMenu;
            DM.closeSubmenu(top);
            DM.openMenu = null;
            DM.openTop(tops[(tops.indexOf(top) + by + tops.length) % tops.length], true);
          }
          return true;
        }
        case 'ArrowDown':
        case 'ArrowUp':
          if (inBar) DM.openTop(item, true); else next(e.key === 'ArrowDown' ? 1 : -1).focus();
          return true;
        case 'Enter':
        case ' ':
          if (inBar) DM.openTop(item, true); else DM.activateItem(item);
          return true;
        case 'Escape':
          if (inBar) {
            DM.closeMenus(true);
          } else if (parentItem.menu === DM.menuBar) {
            DM.closeSubmenu(parentItem);
            DM.openMenu = null;
            DM.focusItem(parentItem);
          } else {
            DM.closeSubmenu(parentItem);
            parentItem.focus();
          }
          return true;
        case 'Tab':
          DM.closeMenus(true);
          return true;
        case 'Home':
        case 'End':
          (e.key === 'Home' ? siblings[0] : siblings[siblings.length - 1]).focus();
          return true;
      }
      return false;
    },

    // Keys of the window that no control owns: access keys (Alt+key, taken
    // before the browser's own menus see them), F10 and Alt for the menu
    // bar, Enter for the default button, Esc for the cancel button.
    windowKey: function(e) {
      if (DM.ended || DM.boxOpen) return;
      if (e.key === 'Alt') {
        DM.altAlone = !e.repeat;
        e.preventDefault();
        return;
      }
      DM.altAlone = false;
      if (DM.menuBar.contains(e.target) && !e.altKey && DM.menuKey(e)) {
        e.preventDefault();
        return;
      }
      if (e.key === 'F10' && !e.altKey && !e.ctrlKey && !e.shiftKey) {
        e.preventDefault();
        if (DM.menuBar.contains(document.activeElement)) DM.closeMenus(true); else DM.enterMenuBar();
        return;
      }
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
        // e.code names the key whatever the keyboard layout and Alt do to e.key.
        var key = e.code.indexOf('Key') === 0 ? e.code.slice(3).toLowerCase()
                : e.code.indexOf('Digit') === 0 ? e.code.slice(5) : e.key.toLowerCase();
        var name = DM.accessKeys[key];
        e.preventDefault();
        if (!name) return;
        DM.closeMenus(false);
        var c = DM.controls[name];
        if (name === 'lblHowMany') {
          DM.notify(DM.COUNT_KEY, 0);
        } else if (c && DM.isEnabled(c)) {
          c.focus();
          c.click();
        }
        return;
      }
      if (e.key === 'Escape') {
        e.preventDefault();
        if (DM.openMenu || DM.menuBar.contains(document.activeElement)) {
          DM.closeMenus(true);
        } else {
          DM.controls.cmdExit.click();
        }
        return;
      }
      if (e.key === 'Enter') {
        // Enter presses the default button while it is enabled and no other
        // command button has the focus.
        var focused = document.activeElement;
        var onButton = focused && focused.tagName === 'BUTTON' && DM.client.contains(focused);
        if (onButton && focused !== DM.controls.cmdDoQuickPick) return;
        e.preventDefault();
        var go = DM.controls.cmdDoQuickPick;
        if (!go.disabled) go.click();
      }
    },
    // What a control's text needs, in CSS pixels, measured on a copy of it.
    measure: function(name, text) {
      var e = DM.controls[name], box = e.placeBox || e, probe;
      if (box.tagName === 'TEXTAREA') {
        // A text box's text, in its font and padding, on one line.
        probe = document.createElement('div');
        probe.className = box.className;
        probe.textContent = box.value;
      } else {
        probe = box.cloneNode(true);
      }
      probe.removeAttribute('id');
      probe.querySelectorAll('[id]').forEach(function(c) { c.removeAttribute('id'); });
      // A copy of a selected option must not join the group, or it takes the selection.
      probe.querySelectorAll('input').forEach(function(i) { i.removeAttribute('name'); });
      probe.hidden = false;
      probe.classList.add('measuring');
      probe.setAttribute('aria-hidden', 'true');
      if (text) probe.textContent = text;
      DM.client.appendChild(probe);
      var r = probe.getBoundingClientRect();
      var size = {width: Math.ceil(r.width), height: Math.ceil(r.height)};
      probe.remove();
      return size;
    },

    windowKeyUp: function(e) {
      if (e.key !== 'Alt') return;
      e.preventDefault();  // Firefox would show its own menu bar
      if (!DM.altAlone || DM.ended || DM.boxOpen) return;
      DM.altAlone = false;
      if (DM.menuBar.contains(document.activeElement)) DM.closeMenus(true); else DM.enterMenuBar();
    },
  },

  dm_create_window__deps: ['$DM'],
  dm_create_window: function(host_id, caption) {
    var host = document.getElementById(UTF8ToString(host_id));
    host.textContent = '';
    DM.host = host;
    host.classList.add('window');
    host.setAttribute('aria-label', UTF8ToString(caption));
    DM.el('h1', {'class': 'caption', 'id': 'caption'}, host).textContent = UTF8ToString(caption);
    DM.menuBar = DM.el('div', {'role': 'menubar', 'id': 'menuBar',
                              'aria-label': UTF8ToString(caption)}, host);
    DM.client = DM.el('div', {'id': 'clientArea', 'class': 'client'}, host);
    DM.notice = DM.el('div', {'id': 'gamesNotice', 'role': 'status', 'class': 'notice'}, host);
    document.addEventListener('keydown', DM.windowKey);
    document.addEventListener('keyup', DM.windowKeyUp);
    document.addEventListener('copy', function(e) {
      if (DM.ended || DM.boxOpen) return;
      var active = document.activeElement;
      if (window.getSelection && String(window.getSelection()) !== '') return;  // the user's own
      DM.copied = null;
      DM.notify(DM.COPY, 0);
      if (DM.copied === null) return;
      e.clipboardData.setData('text/plain', DM.copied);
      e.preventDefault();
    });
    document.addEventListener('mousedown', function(e) {
      if (DM.openMenu && !DM.menuBar.contains(e.target)) DM.closeMenus(false);
    });
    window.addEventListener('pagehide', function() { DM.notify(DM.TERMINATE, 0); });
    window.addEventListener('resize', function() { DM.notify(DM.REFIT, 0); });
  },

  dm_create_control__deps: ['$DM'],
  dm_create_control: function(id, name_ptr, kind, caption_ptr, left, top, width, height, flags) {
    var name = UTF8ToString(name_ptr), caption = UTF8ToString(caption_ptr);
    // Kinds as ControlKind numbers them; flags as ui/web/page_events.h does.
    var e;
    if (kind === 0) {
      e = DM.el('button', {'type': 'button', 'class': 'command'}, DM.client);
      e.addEventListener('click', function() { DM.notify(DM.CLICK, id); });
    } else if (kind === 1) {
      var box = DM.el('label', {'class': 'option', 'id': name + 'Box'}, DM.client);
      e = DM.el('input', {'type': 'radio', 'name': 'game', 'tabindex': '-1'}, box);
      var text = DM.el('span', {}, box);
      e.placeBox = box;
      e.captionElement = text;
    } else if (kind === 2) {
      e = DM.el('div', {'class': 'label'}, DM.client);
    } else if (kind === 3) {
      e = DM.el('textarea', {'class': 'textbox', 'readonly': '', 'tabindex': '-1', 'rows': '1'},
                DM.client);
    } else {
      e = DM.el('div', {'class': 'scrollbar'}, DM.client);
      DM.makeScrollBar(e);
    }
    e.id = name;
    DM.controls[name] = e;
    DM.kinds[name] = kind;
    DM.controlIds[name] = id;
    var styled = e.placeBox || e;
    if (flags & 1) styled.classList.add('white');
    if (flags & 2) styled.classList.add('black');
    if (flags & 4) styled.classList.add('centred');
    if (flags & 8) styled.classList.add('border');
    if (flags & 16) styled.classList.add('readable');
    if (flags & 32) { if (kind === 1) e.checked = true; }
    DM.place(e.placeBox || e, left, top, width, height);
    var key = kind === 3 || kind === 4 ? '' : DM.fillCaption(e.captionElement || e, caption);
    if (kind === 3) e.value = caption;
    if (key) {
      DM.accessKeys[key] = name;
      if (kind !== 2) e.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
    }
  },

  dm_set_named_by__deps: ['$DM'],
  dm_set_named_by: function(name_ptr, by_ptr) {
    var e = DM.controls[UTF8ToString(name_ptr)], by = UTF8ToString(by_ptr);
    e.setAttribute('aria-labelledby', by);
    if (e.getAttribute('role') === 'scrollbar') {
      e.setAttribute('aria-controls', 'txtHowMany');
      DM.controls[by].setAttribute('aria-keyshortcuts', 'Alt+M');
    }
  },

  dm_set_scroll__deps: ['$DM'],
  dm_set_scroll: function(name_ptr, min, max, value) {
    var bar = DM.controls[UTF8ToString(name_ptr)];
    bar.setAttribute('aria-valuemin', min);
    bar.setAttribute('aria-valuemax', max);
    bar.setAttribute('aria-valuenow', value);
    bar.setAttribute('aria-valuetext', String(value));
    DM.showThumb(bar);
  },

  dm_set_enabled__deps: ['$DM'],
  dm_set_enabled: function(name_ptr, enabled) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name], kind = DM.kinds[name];
    if (kind === 0 || kind === 1 || kind === 3) {
      e.disabled = !enabled;
    } else if (kind === 4) {
      e.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    }
    if (kind === 1) e.placeBox.classList.toggle('disabled', !enabled);
    e.classList.toggle('disabled', !enabled);
  },

  dm_set_visible__deps: ['$DM'],
  dm_set_visible: function(name_ptr, visible) {
    var e = DM.controls[UTF8ToString(name_ptr)];
    (e.placeBox || e).hidden = !visible;
  },

  dm_set_caption__deps: ['$DM'],
  dm_set_caption: function(name_ptr, caption_ptr) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name], caption = UTF8ToString(caption_ptr);
    if (DM.kinds[name] === 3) {
      e.value = caption;
    } else if (DM.kinds[name] === 2) {
      e.textContent = caption;  // a label's caption is its text: no access key on a row
    } else {
      DM.fillCaption(e.captionElement || e, caption);
    }
  },

  dm_set_place__deps: ['$DM'],
  dm_set_place: function(name_ptr, left, top) {
    var e = DM.controls[UTF8ToString(name_ptr)];
    e.style.left = 'calc(var(--ppt) * ' + left + 'px)';
    e.style.top = 'calc(var(--ppt) * ' + top + 'px)';
  },

  dm_value__deps: ['$DM'],
  dm_value: function(name_ptr) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name];
    if (DM.kinds[name] === 1) return e.checked ? 1 : 0;
    if (DM.kinds[name] === 4) return +e.getAttribute('aria-valuenow');
    return 0;
  },

  dm_set_focus__deps: ['$DM'],
  dm_set_focus: function(name_ptr) { DM.controls[UTF8ToString(name_ptr)].focus(); },

  dm_load_row__deps: ['$DM'],
  dm_load_row: function(k) {
    var model = DM.controls.lblSet;
    var row = model.cloneNode(true);
    row.id = 'lblSet_' + k;
    row.hidden = true;
    model.parentNode.appendChild(row);
    DM.controls[row.id] = row;
    DM.kinds[row.id] = 2;
  },

  dm_unload_row__deps: ['$DM'],
  dm_unload_row: function(k) {
    var name = 'lblSet_' + k;
    DM.controls[name].remove();
    delete DM.controls[name];
    delete DM.kinds[name];
  },

  dm_create_menu__deps: ['$DM'],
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
        if (DM.openMenu === item) DM.closeMenus(true); else DM.openTop(item, false);
      } else {
        DM.activateItem(item);
      }
    });
    item.addEventListener('mouseenter', function() {
      if (item.menu === DM.menuBar) {
        if (DM.openMenu && DM.openMenu !== item) DM.openTop(item, false);
      } else {
        DM.itemsOf(item.menu).forEach(function(i) { if (i !== item) DM.closeSubmenu(i); });
        item.focus();
        if (item.submenu) DM.openSubmenu(item, false);
      }
    });
    item.addEventListener('keydown', function(e) {
      if (e.altKey || e.ctrlKey || e.key.length !== 1) return;
      var menu = item.menu;
      if (menu === DM.menuBar) return;
      var match = DM.itemsOf(menu).filter(function(i) {
        return i.dataset.key === e.key.toLowerCase();
      })[0];
      if (!match) return;
      e.preventDefault();
      e.stopPropagation();
      DM.activateItem(match);
    });
  },

  dm_menu_set_enabled__deps: ['$DM'],
  dm_menu_set_enabled: function(name_ptr, enabled) {
    DM.menuItems[UTF8ToString(name_ptr)].setAttribute('aria-disabled', enabled ? 'false' : 'true');
  },

  dm_menu_set_checked__deps: ['$DM'],
  dm_menu_set_checked: function(name_ptr, checked) {
    DM.menuItems[UTF8ToString(name_ptr)].setAttribute('aria-checked', checked ? 'true' : 'false');
  },

  // The message box: modal, its title, prompt and OK; the handler that opened
  // it goes on once the user has closed it.
  dm_show_message__deps: ['$DM', '$Asyncify'],
  dm_show_message__sig: 'viii',
  dm_show_message: function(prompt_ptr, title_ptr, warning) {
    var prompt = UTF8ToString(prompt_ptr), title = UTF8ToString(title_ptr);
    return Asyncify.handleSleep(function(wakeUp) {
      var focused = document.activeElement;
      var box = DM.el('dialog', {'id': 'messageBox', 'class': warning ? 'warning' : 'information',
                                 'aria-labelledby': 'messageTitle',
                                 'aria-describedby': 'messagePrompt'}, document.body);
      var head = DM.el('div', {'class': 'title', 'id': 'messageTitle'}, box);
      head.textContent = title;
      var body = DM.el('div', {'class': 'body'}, box);
      DM.el('span', {'class': 'icon', 'aria-hidden': 'true'}, body).textContent =
          warning ? '!' : 'i';
      var text = DM.el('p', {'id': 'messagePrompt'}, body);
      text.textContent = prompt;
      var buttons = DM.el('div', {'class': 'buttons'}, box);
      var ok = DM.el('button', {'id': 'messageOk', 'type': 'button'}, buttons);
      ok.textContent = 'OK';
      ok.addEventListener('click', function() { box.close(); });
      DM.boxOpen = true;
      box.addEventListener('close', function() {
        box.remove();
        DM.boxOpen = false;
        if (focused && document.contains(focused)) focused.focus();
        wakeUp();
      });
      box.showModal();
      ok.focus();
    });
  },

  dm_set_busy__deps: ['$DM'],
  dm_set_busy: function(busy) { DM.host.classList.toggle('busy', !!busy); },

  dm_set_clipboard__deps: ['$DM'],
  dm_set_clipboard: function(text_ptr) { DM.copied = UTF8ToString(text_ptr); },

  dm_announce__deps: ['$DM'],
  dm_announce: function(text_ptr) { DM.notice.textContent = UTF8ToString(text_ptr); },

  // The viewport, in CSS pixels: the page's screen.
  dm_viewport_width: function() { return document.documentElement.clientWidth; },
  dm_viewport_height: function() { return document.documentElement.clientHeight; },

  dm_frame_height__deps: ['$DM'],
  dm_frame_height: function() {
    return DM.host.getBoundingClientRect().height - DM.client.getBoundingClientRect().height;
  },

  // What the text of control `name` needs at the font it shows now, in CSS
  // pixels: `text` in its place, or its own caption when `text` is empty.
  dm_needed_width__deps: ['$DM'],
  dm_needed_width: function(name_ptr, text_ptr) {
    return DM.measure(UTF8ToString(name_ptr), UTF8ToString(text_ptr)).width;
  },
  dm_needed_height__deps: ['$DM'],
  dm_needed_height: function(name_ptr, text_ptr) {
    return DM.measure(UTF8ToString(name_ptr), UTF8ToString(text_ptr)).height;
  },

  // Lays the window out at `ppt` CSS pixels to the twip, its text at
  // `font_scale` times the page's own size; `column` stands the controls in
  // one column, in the order a user works, for a phone held upright.
  dm_lay_out__deps: ['$DM'],
  dm_lay_out: function(ppt, font_scale, column) {
    DM.host.style.setProperty('--ppt', ppt);
    DM.host.style.setProperty('--font-scale', font_scale);
    DM.host.classList.toggle('column', !!column);
  },

  // Where Form_Load puts the window, in CSS pixels from the viewport's corner.
  dm_place_window__deps: ['$DM'],
  dm_place_window: function(left, top) {
    DM.host.style.left = left + 'px';
    DM.host.style.top = top + 'px';
  },

  dm_end_program__deps: ['$DM'],
  dm_end_program: function() {
    DM.ended = true;
    DM.closeMenus(false);
    var ended = document.getElementById('ended');
    DM.host.hidden = true;
    if (ended) {
      ended.hidden = false;
      var again = ended.querySelector('a, button');
      if (again) again.focus();
    }
    // An installed app's window goes away; a browser tab refuses and stays.
    if (window.matchMedia && (window.matchMedia('(display-mode: standalone)').matches ||
                              window.matchMedia('(display-mode: minimal-ui)').matches)) {
      window.close();
    }
  },

  // The printed page: a part of the page that only print shows, in CSS pixels
  // from the top-left corner of the paper.
  dm_print_begin: function() {
    var part = document.getElementById('printPage');
    part.textContent = '';
    part.appendChild(document.createElement('div')).className = 'sheet';
  },
  dm_print_text: function(left, top, text_ptr) {
    var part = document.getElementById('printPage');
    var span = document.createElement('span');
    span.textContent = UTF8ToString(text_ptr);
    span.style.left = left + 'px';
    span.style.top = top + 'px';
    part.lastChild.appendChild(span);
  },
  dm_print_new_page: function() {
    document.getElementById('printPage').appendChild(document.createElement('div')).className =
        'sheet';
  },
  // The print font's character width and line spacing, in CSS pixels.
  dm_print_column_width: function() {
    var probe = document.body.appendChild(document.createElement('span'));
    probe.className = 'printProbe';
    probe.textContent = '0000000000';
    var width = probe.getBoundingClientRect().width / 10;
    probe.remove();
    return width;
  },
  dm_print_line_height: function() {
    var probe = document.body.appendChild(document.createElement('span'));
    probe.className = 'printProbe';
    probe.textContent = '0';
    var height = probe.getBoundingClientRect().height;
    probe.remove();
    return height;
  },
  // Opens the browser's print dialog with the job's name as the page's title,
  // so that a printer that saves files offers it. False when this browser
  // cannot print a page.
  dm_print_open: function(title_ptr) {
    if (typeof window.print !== 'function') return 0;
    var title = document.title;
    document.title = UTF8ToString(title_ptr);
    document.body.classList.add('printing');
    var restore = function() {
      document.title = title;
      document.body.classList.remove('printing');
      window.removeEventListener('afterprint', restore);
    };
    window.addEventListener('afterprint', restore);
    try {
      window.print();
    } catch (e) {
      restore();
      return 0;
    }
    return 1;
  },
});
