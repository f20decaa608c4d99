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
    defaultButton: '',  // the name of the button that Enter presses
    cancelButton: '',   // the name of the button that Esc presses
    boxOpen: false,     // a message box waits for its OK
    ended: false,       // the program has ended: nothing more runs
    copied: null,       // what the program last put on the clipboard
    refitAfterBox: false,  // the viewport changed while a box was open
    fonts: {},          // name -> the font its text is measured in
    layout: null,       // the window's last layout: its --ppt, font scale and column
    measuring: null,    // a canvas's context that measures text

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
        if (!(e && e.name === 'ExitStatus') && e !== 'unwind') throw e;
      }
    },

    // A control's place and size in twips, at the window's --ppt. Each place
    // is a rule of the page's own style sheet, made the first time a control
    // takes it, not a style attribute: elements styled by rules alone share
    // the browser's cached styles, where each style attribute is styled anew,
    // and a run's twenty rows are the cheaper for it.
    placeSheet: null,
    placeRules: {},     // "left top width height" -> its class
    place: function(e, left, top, width, height) {
      var twips = function(n) { return 'calc(var(--ppt) * ' + n + 'px)'; };
      e.place = [left, top, width, height];
      if (!('adoptedStyleSheets' in document)) {
        // A browser without style sheets of a script's own: style attributes.
        e.style.left = twips(left);
        e.style.top = twips(top);
        e.style.width = twips(width);
        e.style.setProperty('--height', twips(height));
        return;
      }
      var key = e.place.join(' '), name = DM.placeRules[key];
      if (!name) {
        if (!DM.placeSheet) {
          DM.placeSheet = new CSSStyleSheet();
          document.adoptedStyleSheets = document.adoptedStyleSheets.concat([DM.placeSheet]);
        }
        name = 'at' + DM.placeSheet.cssRules.length;
        DM.placeSheet.insertRule('.' + name + ' { left: ' + twips(left) + '; top: ' + twips(top) +
                                 '; width: ' + twips(width) + '; --height: ' + twips(height) + '; }',
                                 DM.placeSheet.cssRules.length);
        DM.placeRules[key] = name;
      }
      if (e.placeRule) e.classList.remove(e.placeRule);
      e.classList.add(name);
      e.placeRule = name;
    },

    isEnabled: function(e) {
      return !(e.disabled || e.getAttribute('aria-disabled') === 'true');
    },

    // A hidden copy of control `name` showing `text` (or its own text), to
    // measure what the text needs.
    probe: function(name, text) {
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
      return probe;
    },

    // What each [name, text] needs, in whole CSS pixels: the copies go into the
    // page together, so that one layout measures them all.
    measureAll: function(requests) {
      var probes = requests.map(function(r) { return DM.probe(r[0], r[1]); });
      probes.forEach(function(p) { DM.client.appendChild(p); });
      var sizes = probes.map(function(p) {
        var r = p.getBoundingClientRect();
        return {width: Math.ceil(r.width), height: Math.ceil(r.height)};
      });
      probes.forEach(function(p) { p.remove(); });
      return sizes;
    }
  },

  dm_create_window__deps: ['$DM', '$DMKeys', '$DMMenus'],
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
    // Where the focus goes back to when the menus close: the control that had it.
    document.addEventListener('focusin', function(e) {
      if (DM.client.contains(e.target)) DMMenus.focusBeforeMenu = e.target;
    });
    document.addEventListener('keydown', DMKeys.windowKey);
    document.addEventListener('keyup', DMKeys.windowKeyUp);
    document.addEventListener('copy', function(e) {
      var text = DMKeys.pendingCopy;
      if (text === null) {
        // The browser's own Copy, from its menu: the games, unless the user chose text.
        if (DM.ended || DM.boxOpen || DMKeys.hasSelection()) return;
        text = DMKeys.gamesText();
      }
      if (text === null) return;
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
    });
    document.addEventListener('mousedown', function(e) {
      if (DMMenus.openMenu && !DM.menuBar.contains(e.target)) DMMenus.closeMenus(false);
    });
    // A page kept to come back to keeps its window; one let go ends it.
    window.addEventListener('pagehide', function(e) {
      if (!e.persisted) DM.notify(DM.TERMINATE, 0);
    });
    window.addEventListener('resize', function() {
      DM.layout = null;  // the fonts and bars are measured again at the new size
      if (DM.boxOpen) DM.refitAfterBox = true; else DM.notify(DM.REFIT, 0);
    });
  },

  dm_create_control__deps: ['$DM', '$DMScrollBar'],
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
      // One piece of text in the flex box, so that its name reads as written.
      e.captionElement = DM.el('span', {}, e);
    } else if (kind === 3) {
      e = DM.el('textarea', {'class': 'textbox', 'readonly': '', 'tabindex': '-1', 'rows': '1'},
                DM.client);
    } else {
      e = DM.el('div', {'class': 'scrollbar'}, DM.client);
      DMScrollBar.make(e);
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

  dm_set_key_buttons__deps: ['$DM'],
  dm_set_key_buttons: function(default_ptr, cancel_ptr) {
    DM.defaultButton = UTF8ToString(default_ptr);
    DM.cancelButton = UTF8ToString(cancel_ptr);
  },

  dm_set_enabled__deps: ['$DM'],
  dm_set_enabled: function(name_ptr, enabled) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name], kind = DM.kinds[name];
    // A form control shows its state by its own :disabled; an option's box,
    // a label and the scroll bar, which have none, by the class "disabled".
    if (kind === 0 || kind === 1 || kind === 3) e.disabled = !enabled;
    if (kind === 4) e.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    if (kind === 1) e.placeBox.classList.toggle('disabled', !enabled);
    if (kind === 2 || kind === 4) e.classList.toggle('disabled', !enabled);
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
    DM.place(e, left, top, e.place[2], e.place[3]);
  },

  dm_value__deps: ['$DM'],
  dm_value: function(name_ptr) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name];
    if (DM.kinds[name] === 1) return e.checked ? 1 : 0;
    if (DM.kinds[name] === 4) return +e.getAttribute('aria-valuenow');
    return 0;
  },

  dm_set_value__deps: ['$DM', '$DMScrollBar'],
  dm_set_value: function(name_ptr, value) {
    var name = UTF8ToString(name_ptr), e = DM.controls[name];
    if (DM.kinds[name] === 1) e.checked = value !== 0;
    if (DM.kinds[name] === 4) {
      e.setAttribute('aria-valuenow', value);
      DMScrollBar.showThumb(e);
    }
  },

  dm_set_focus__deps: ['$DM'],
  // The window fits the viewport, so the focus need not scroll it into view, and
  // not asking saves a layout; a column on a phone may need the scroll.
  dm_set_focus: function(name_ptr) {
    DM.controls[UTF8ToString(name_ptr)].focus({preventScroll: !DM.host.classList.contains('column')});
  },

  dm_load_row__deps: ['$DM'],
  dm_load_row: function(k) {
    // A row's caption is its whole text, so the copy needs none of row 0's children.
    var model = DM.controls.lblSet;
    var row = model.cloneNode(false);
    row.id = 'lblSet_' + k;
    row.placeRule = model.placeRule;
    row.place = model.place;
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
                                 'aria-describedby': 'messagePrompt'}, DM.host);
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
        if (DM.refitAfterBox && !DM.boxOpen) {
          DM.refitAfterBox = false;
          DM.notify(DM.REFIT, 0);
        }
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

  // The window's outer size, its frame, title and menu bar included.
  dm_window_width__deps: ['$DM'],
  dm_window_width: function() { return DM.host.getBoundingClientRect().width; },
  dm_window_height__deps: ['$DM'],
  dm_window_height: function() { return DM.host.getBoundingClientRect().height; },

  // The sizes `count` controls need for their text at the font they show now, in
  // CSS pixels: names[i] with texts[i] in its place, or its own caption where
  // texts[i] is empty; sizes gets width and height for each, in turn.
  dm_needed_sizes__deps: ['$DM'],
  dm_needed_sizes: function(count, names_ptr, texts_ptr, sizes_ptr) {
    var requests = [];
    for (var i = 0; i < count; ++i) {
      requests.push([UTF8ToString(HEAP32[(names_ptr >> 2) + i]),
                     UTF8ToString(HEAP32[(texts_ptr >> 2) + i])]);
    }
    DM.measureAll(requests).forEach(function(size, i) {
      HEAP32[(sizes_ptr >> 2) + 2 * i] = size.width;
      HEAP32[(sizes_ptr >> 2) + 2 * i + 1] = size.height;
    });
  },

  // How wide `text` is in control `name`'s font, in 64ths of a CSS pixel: the
  // font's own advance, with no layout, to tell which text is widest.
  dm_text_width__deps: ['$DM'],
  dm_text_width: function(name_ptr, text_ptr) {
    var name = UTF8ToString(name_ptr);
    if (!DM.measuring) DM.measuring = document.createElement('canvas').getContext('2d');
    if (!DM.fonts[name]) {
      var e = DM.controls[name], style = getComputedStyle(e.captionElement || e);
      DM.fonts[name] = [style.fontStyle, style.fontWeight, style.fontSize, style.fontFamily].join(' ');
    }
    DM.measuring.font = DM.fonts[name];
    return Math.round(DM.measuring.measureText(UTF8ToString(text_ptr)).width * 64);
  },

  // Lays the window out at `ppt` CSS pixels to the twip, its text at
  // `font_scale` times the page's own size; `column` stands the controls in
  // one column, in the order a user works, for a phone held upright.
  dm_lay_out__deps: ['$DM'],
  dm_lay_out: function(ppt, font_scale, column) {
    // Laid out so already, since the viewport last changed: nothing to do.
    var layout = [ppt, font_scale, !!column].join(' ');
    if (DM.layout === layout) return;
    DM.layout = layout;
    // A value the window has already (the design's size, from the style
    // sheet) is not set again, which would restyle every control for nothing.
    var style = getComputedStyle(DM.host);
    [['--ppt', ppt], ['--font-scale', font_scale]].forEach(function(variable) {
      if (style.getPropertyValue(variable[0]).trim() !== String(variable[1])) {
        DM.host.style.setProperty(variable[0], variable[1]);
      }
    });
    DM.fonts = {};  // the controls' fonts as they are measured from now on
    DM.host.classList.toggle('column', !!column);
    // The bars above the client area in whole pixels, as a window's frame is:
    // both measured in one layout, at the height their text gives them.
    var bars = [DM.host.querySelector('.caption'), DM.menuBar];
    bars.forEach(function(bar) { bar.style.height = ''; });
    var heights = bars.map(function(bar) { return Math.ceil(bar.getBoundingClientRect().height); });
    bars.forEach(function(bar, i) { bar.style.height = heights[i] + 'px'; });
  },

  // Where Form_Load puts the window, in CSS pixels from the viewport's corner.
  dm_place_window__deps: ['$DM'],
  dm_place_window: function(left, top) {
    DM.host.style.left = left + 'px';
    DM.host.style.top = top + 'px';
  },

  dm_end_program__deps: ['$DM', '$DMMenus'],
  dm_end_program: function() {
    DM.ended = true;
    DMMenus.closeMenus(false);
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
});
