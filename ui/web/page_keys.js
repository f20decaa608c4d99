// The page's keys that no control owns: access keys, the menu bar's F10 and
// Alt, Tab round the command buttons, Enter and Esc for the default and cancel
// buttons, and Ctrl+C for the games as text.

mergeInto(LibraryManager.library, {
  $DMKeys__deps: ['$DM', '$DMMenus'],
  $DMKeys: {
    altAlone: false,  // Alt went down and nothing else yet

    // Keys of the window that no control owns: access keys (Alt+key, taken
    // before the browser's own menus see them), F10 and Alt for the menu
    // bar, Enter for the default button, Esc for the cancel button.
    windowKey: function(e) {
      if (DM.ended || DM.boxOpen) return;
      if (e.key === 'Alt') {
        DMKeys.altAlone = !e.repeat;
        e.preventDefault();
        return;
      }
      DMKeys.altAlone = false;
      if (DM.menuBar.contains(e.target) && !e.altKey && DMMenus.menuKey(e)) {
        e.preventDefault();
        return;
      }
      if (e.key === 'F10' && !e.altKey && !e.ctrlKey && !e.shiftKey) {
        e.preventDefault();
        if (DM.menuBar.contains(document.activeElement)) DMMenus.closeMenus(true); else DMMenus.enterMenuBar();
        return;
      }
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
        // e.code names the key whatever the keyboard layout and Alt do to e.key.
        var key = e.code.indexOf('Key') === 0 ? e.code.slice(3).toLowerCase()
                : e.code.indexOf('Digit') === 0 ? e.code.slice(5) : e.key.toLowerCase();
        var name = DM.accessKeys[key];
        e.preventDefault();
        if (!name) return;
        DMMenus.closeMenus(false);
        var c = DM.controls[name];
        if (name === 'lblHowMany') {
          DM.notify(DM.COUNT_KEY, 0);
        } else if (c && DM.isEnabled(c)) {
          c.focus();
          c.click();
        }
        return;
      }
      if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey && !DMMenus.openMenu) {
        // Tab goes round the enabled command buttons, in tab order, as in the window.
        var stops = Array.prototype.filter.call(DM.client.querySelectorAll('button.command'),
                                                function(b) { return !b.disabled; });
        if (stops.length === 0) return;
        var at = stops.indexOf(document.activeElement);
        var to = at < 0 ? (e.shiftKey ? stops.length - 1 : 0)
                        : (at + (e.shiftKey ? -1 : 1) + stops.length) % stops.length;
        e.preventDefault();
        stops[to].focus();
        return;
      }
      if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.code === 'KeyC' || e.key === 'c' || e.key === 'Insert') &&
          !DMKeys.hasSelection()) {
        if (DMKeys.copyGames()) e.preventDefault();
        return;
      }
      if (e.key === 'Escape') {
        e.preventDefault();
        if (DMMenus.openMenu || DM.menuBar.contains(document.activeElement)) {
          DMMenus.closeMenus(true);
        } else {
          DM.controls[DM.cancelButton].click();
        }
        return;
      }
      if (e.key === 'Enter') {
        // Enter presses the default button while it is enabled and no other
        // command button has the focus.
        var go = DM.controls[DM.defaultButton];
        var focused = document.activeElement;
        var onButton = focused && focused.tagName === 'BUTTON' && DM.client.contains(focused);
        if (onButton && focused !== go) return;
        e.preventDefault();
        if (!go.disabled) go.click();
      }
    },

    hasSelection: function() {
      return !!window.getSelection && String(window.getSelection()) !== '';
    },
    // Ctrl+C: the games on show go to the clipboard as text, through the
    // browser's own copy, so that no permission is asked.
    pendingCopy: null,
    // The games on show as the program copies them; null with none on show.
    gamesText: function() {
      DM.copied = null;
      DM.notify(DM.COPY, 0);
      return DM.copied;
    },
    copyGames: function() {
      var text = DMKeys.gamesText();
      if (text === null) return false;
      DMKeys.pendingCopy = text;
      var done = false;
      try {
        done = document.execCommand('copy');
      } catch (err) {
        done = false;
      }
      DMKeys.pendingCopy = null;
      if (!done && navigator.clipboard) navigator.clipboard.writeText(text).catch(function() {});
      return true;
    },

    windowKeyUp: function(e) {
      if (e.key !== 'Alt') return;
      e.preventDefault();  // Firefox would show its own menu bar
      if (!DMKeys.altAlone || DM.ended || DM.boxOpen) return;
      DMKeys.altAlone = false;
      if (DM.menuBar.contains(document.activeElement)) DMMenus.closeMenus(true); else DMMenus.enterMenuBar();
    }
  },
});
