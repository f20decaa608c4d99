// The how-many scroll bar of the page: arrows, a track and a thumb, with the
// keys of a focused scroll bar. Its Value is aria-valuenow.

mergeInto(LibraryManager.library, {
  $DMScrollBar__deps: ['$DM'],
  $DMScrollBar: {
    // The scroll bar: arrows, track and keys move the count (a Change), the
    // thumb follows a drag (a Scroll at each step), and letting go of it where
    // it did not start is a Change.
    setValue: function(bar, value, event) {
      var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
      value = Math.max(min, Math.min(max, value));
      if (value === +bar.getAttribute('aria-valuenow')) return;
      bar.setAttribute('aria-valuenow', value);
      DMScrollBar.showThumb(bar);
      DM.notify(event, 0);
    },

    showThumb: function(bar) {
      var min = +bar.getAttribute('aria-valuemin'), max = +bar.getAttribute('aria-valuemax');
      var at = (+bar.getAttribute('aria-valuenow') - min) / (max - min);
      bar.thumb.style.left = 'calc((100% - var(--thumb)) * ' + at + ')';
    },

    make: function(bar) {
      bar.setAttribute('role', 'scrollbar');
      bar.setAttribute('aria-orientation', 'horizontal');
      bar.setAttribute('tabindex', '-1');
      var left = DM.el('span', {'class': 'arrow left', 'aria-hidden': 'true'}, bar);
      var track = DM.el('span', {'class': 'track', 'aria-hidden': 'true'}, bar);
      var right = DM.el('span', {'class': 'arrow right', 'aria-hidden': 'true'}, bar);
      bar.thumb = DM.el('span', {'class': 'thumb'}, track);
      var value = function() { return +bar.getAttribute('aria-valuenow'); };
      var step = function(by) {
        if (DM.isEnabled(bar)) DMScrollBar.setValue(bar, value() + by, DM.CHANGE);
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
        var at = bar.dragFrom + (x - bar.dragStart) / room * (max - min);
        DMScrollBar.setValue(bar, Math.round(at), DM.SCROLL);
      };
      var endDrag = function() {
        if (bar.dragStart === undefined) return;
        bar.dragStart = undefined;
        if (value() !== bar.dragFrom) DM.notify(DM.CHANGE, 0);
      };
      bar.thumb.addEventListener('pointerdown', function(e) {
        if (!DM.isEnabled(bar)) return;
        e.preventDefault();
        bar.focus();
        bar.thumb.setPointerCapture(e.pointerId);
        bar.dragStart = e.clientX;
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
        if (DM.isEnabled(bar)) DMScrollBar.setValue(bar, to, DM.CHANGE);
      });
    }
  },

  dm_set_scroll__deps: ['$DM', '$DMScrollBar'],
  dm_set_scroll: function(name_ptr, min, max, value) {
    var bar = DM.controls[UTF8ToString(name_ptr)];
    bar.setAttribute('aria-valuemin', min);
    bar.setAttribute('aria-valuemax', max);
    bar.setAttribute('aria-valuenow', value);
    DMScrollBar.showThumb(bar);
  },
});
