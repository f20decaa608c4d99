#!/usr/bin/env python3
"""Works the web window in a real Chromium for a test program in another
language: one request a line on standard input, one answer a line on standard
output. Fields are separated by tabs; a tab, a line end or a backslash inside
a field is written \\t, \\n or \\\\. An answer starts with "ok" or "error".

usage: page_bridge.py SITE_DIR PAGE

  open WIDTH HEIGHT          a fresh window on a screen of WIDTH x HEIGHT pixels
  click NAME                 the mouse on a control (a row: lblSet_k)
  choose NAME                a menu item, through its menus, with the mouse
  arrow STEP                 the scroll bar's right (1) or left (-1) arrow
  drag VALUE / release       the thumb held and moved to VALUE; let go
  key KEY [MODIFIERS]        a key (chromium_page.KEYS names), to the focus
  access LETTER              Alt+LETTER, as an access key
  switch                     another tab in front, then this one again
  put TEXT                   another program puts TEXT on the clipboard
  close                      the tab closed
  refuse [REASON]            the printer refuses (no reason: takes again)
  seen NAME     -> enabled visible caption value
  rows          -> how many rows the label array has, row 0 included
  row_at K      -> left top: row K's place in the client area, in CSS pixels
  menu NAME     -> enabled checked
  focus         -> the design name of the control with the focus, or ""
  messages      -> title, prompt, icon of each box closed since the last call
  clipboard     -> the clipboard's text
  window        -> twips-per-pixel left top outer-width outer-height
  max_id        -> MaxID
  job           -> the job's document (see held_document_text.h), or ""
  world         -> calls ended, then each printed document
  quit
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
import chromium_page  # noqa: E402

# What the test reads off the page, as a user sees it: a control's caption
# with its access key marked by "&" (the underlined letter), its state.
READER = r"""
// A function of the test page's program (conformance_page.cpp), as the
// runtime of each Emscripten release makes it reachable.
window.drawmateHook = (name) => {
  const hook = globalThis['_' + name] ||
               (typeof Module !== 'undefined' ? Module['_' + name] : undefined);
  return typeof hook === 'function' ? hook : undefined;
};
window.drawmateSeen = {
  design(name) {
    return document.getElementById(name);
  },
  caption(e) {
    // A page's text box keeps its line ends as "\n" whatever it was given;
    // the program's text is in the program's line ends, "\r\n".
    if (e.tagName === 'TEXTAREA') return e.value.replace(/\n/g, '\r\n');
    let text = '';
    const walk = (node) => {
      for (const child of node.childNodes) {
        if (child.nodeType === Node.TEXT_NODE) {
          text += child.textContent;
        } else if (child.nodeType === Node.ELEMENT_NODE) {
          if (child.getAttribute('aria-hidden') === 'true' || child.tagName === 'INPUT') continue;
          if (child.tagName === 'U') text += '&';
          walk(child);
        }
      }
    };
    walk(e.closest('label') || e);
    return text;
  },
  shown(e) {
    const box = e.closest('label') || e;
    return !box.hidden && box.getClientRects().length > 0 &&
           getComputedStyle(box).visibility !== 'hidden';
  },
  enabled(e) {
    return !(e.disabled || e.getAttribute('aria-disabled') === 'true' ||
             e.classList.contains('disabled'));
  },
  value(e) {
    if (e.type === 'radio') return e.checked ? 1 : 0;
    if (e.getAttribute('role') === 'scrollbar') return +e.getAttribute('aria-valuenow');
    return 0;
  },
  seen(name) {
    const e = this.design(name);
    if (!e) return null;
    return [this.enabled(e), this.shown(e), this.caption(e), this.value(e)];
  },
  rowAt(k) {
    const row = this.design(k === 0 ? 'lblSet' : 'lblSet_' + k);
    const client = document.getElementById('clientArea') || row.offsetParent;
    const r = row.getBoundingClientRect(), c = client.getBoundingClientRect();
    return [r.left - c.left - client.clientLeft, r.top - c.top - client.clientTop];
  },
  rows() {
    return document.querySelectorAll('[id="lblSet"], [id^="lblSet_"]').length;
  },
  focus() {
    const e = document.activeElement;
    return e && e.id ? e.id : '';
  },
  box() {
    const box = document.getElementById('messageBox');
    if (!box || !box.open) return null;
    return [document.getElementById('messageTitle').textContent,
            document.getElementById('messagePrompt').textContent,
            box.classList.contains('warning') ? 'warning' : 'information'];
  },
  // The menu items that open the menus down to `name`, outermost first.
  menuPath(name) {
    const path = [];
    let menu = this.design(name).closest('[role="menu"]');
    while (menu) {
      const owner = document.querySelector('[aria-controls="' + menu.id + '"]');
      if (!owner) break;
      path.unshift(owner.id);
      menu = owner.parentElement.closest('[role="menu"]');
    }
    return path;
  },
  menuOpen() {
    return document.querySelector('[role^="menuitem"][aria-expanded="true"]') !== null;
  },
};
"""

# Nothing the page does reaches the machine's own clipboard or printer.
TEST_HOOKS = r"""
window.print = () => { window.drawmatePrintCalls = (window.drawmatePrintCalls || 0) + 1; };
"""


def escape(field):
    return str(field).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(field[i + 1], field[i + 1]))
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def js(value):
    return json.dumps(value)


class Bridge:
    def __init__(self, site, page_path):
        self.server = chromium_page.StaticServer(site).start()
        self.browser = chromium_page.Chromium().start()
        self.page_path = page_path
        self.page = None
        self.boxes = []
        self.printed = []
        self.calls = 0
        self.ended = 0
        self.ended_while_waiting = 0
        self.waiting = False
        self.dragging = None
        self.page_errors = []

    def stop(self):
        self.browser.stop()
        self.server.stop()

    # --- the page --------------------------------------------------------------

    def open(self, width, height):
        if self.page is not None:
            self.browser.close_page(self.page)
        self.page = self.browser.new_page()
        self.browser.grant_clipboard(self.server.url())
        self.page.on_new_document(READER + TEST_HOOKS)
        self.page.emulate_device(int(width), int(height))
        self.boxes, self.printed, self.calls, self.ended = [], [], 0, 0
        self.ended_while_waiting, self.waiting = 0, False
        self.page.navigate(self.server.url(f"{self.page_path}?screen={width}x{height}"))
        # The window is there once the program's main has made it.
        self.page.wait_for("drawmateHook('drawmate_test_max_id') !== undefined &&"
                           " document.getElementById('cmdDoQuickPick') !== null")
        self.page.send("Page.bringToFront")
        self.settle()
        return []

    def settle(self):
        """Waits for the page to be done with what it was sent, closing with
        OK each message box it opened meanwhile, as the user would."""
        while True:
            self.page.settle()
            box = self.page.evaluate("drawmateSeen.box()")
            if box is None:
                break
            self.boxes.append(box)
            self.page.click_element("#messageOk")
        self.read_announcements()
        errors = self.page_errors + self.page.errors()
        self.page_errors = []
        if errors:
            raise chromium_page.BrowserError("the page reports: " + " | ".join(errors))

    def read_announcements(self):
        for event in self.page.take_events("Runtime.consoleAPICalled"):
            args = event.get("args") or [{}]
            text = str(args[0].get("value", ""))
            if event["type"] == "error":
                self.page_errors.append(" ".join(str(a.get("value", a.get("description")))
                                                 for a in args))
                continue
            if not text.startswith("drawmate-test "):
                continue
            what = text[len("drawmate-test "):]
            if what == "ended":
                self.ended += 1
            elif what == "ended while waiting":
                self.ended += 1
                self.ended_while_waiting += 1
            elif what == "waiting":
                self.waiting = True
            elif what == "refused":
                self.calls += 1
            elif what.startswith("printed\n"):
                self.calls += 1
                self.printed.append(what[len("printed\n"):])

    def hook(self, expression):
        return self.page.evaluate(expression)

    # --- what the user does ------------------------------------------------------

    def click(self, name):
        self.page.click_element("#" + name)
        self.settle()

    def choose(self, name):
        for owner in self.page.evaluate(f"drawmateSeen.menuPath({js(name)})"):
            if self.page.evaluate(f"document.getElementById({js(owner)})"
                                  ".getAttribute('aria-expanded') !== 'true'"):
                self.page.click_element("#" + owner)
                self.page.settle()
        self.page.click_element("#" + name)
        self.settle()
        if self.page.evaluate("drawmateSeen.menuOpen()"):
            # A disabled item leaves its menu open; the user puts it away.
            self.page.key("Escape")
            self.settle()
        if self.page.evaluate("drawmateSeen.menuOpen()"):
            self.page.key("Escape")
            self.settle()

    def arrow(self, step):
        side = "right" if int(step) > 0 else "left"
        self.page.click_element(f"#hsbHowMany .arrow.{side}")
        self.settle()

    def drag(self, value):
        value = int(value)
        if self.dragging is None:
            x, y = self.page.centre("#hsbHowMany .thumb")
            self.page.mouse("mouseMoved", x, y, button="none")
            self.page.mouse("mousePressed", x, y, buttons=1)
            self.dragging = (x, y)
            self.page.settle()
        track = self.page.box("#hsbHowMany .track")
        thumb = self.page.box("#hsbHowMany .thumb")
        low, high = self.page.evaluate(
            "(bar => [+bar.getAttribute('aria-valuemin'), +bar.getAttribute('aria-valuemax')])"
            "(document.getElementById('hsbHowMany'))")
        room = track[2] - thumb[2]
        # Where the thumb's centre stands at `value`, from where it was grabbed.
        x = track[0] + thumb[2] / 2 + room * (value - low) / (high - low)
        self.page.mouse("mouseMoved", x, self.dragging[1], buttons=1)
        self.dragging = (x, self.dragging[1])
        self.settle()

    # What an assistive tool does through the browser: its default action on an
    # element is a click the page did not get from the mouse, whatever the
    # element's state, and its increment and decrement of a scroll bar are the
    # arrow keys sent to the bar itself.

    def tool_press(self, name):
        self.page.evaluate(f"document.getElementById({js(name)}).click()")
        self.settle()

    def tool_sets_count(self, value):
        self.page.evaluate(
            "(bar => { const now = +bar.getAttribute('aria-valuenow');"
            f" const key = {int(value)} > now ? 'ArrowRight' : 'ArrowLeft';"
            f" for (let i = 0; i < Math.abs({int(value)} - now); ++i)"
            "   bar.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));"
            " })(document.getElementById('hsbHowMany'))")
        self.settle()

    def release(self):
        if self.dragging is None:
            return
        x, y = self.dragging
        self.page.mouse("mouseReleased", x, y)
        self.dragging = None
        self.settle()

    def key(self, name, modifiers="0"):
        self.page.key(name, int(modifiers))
        self.settle()

    def access(self, letter):
        self.page.access_key(letter)
        self.settle()

    def switch(self):
        other = self.browser.new_page()
        other.send("Page.bringToFront")
        other.settle()
        self.browser.close_page(other)
        self.page.send("Page.bringToFront")
        self.settle()

    def put(self, text):
        self.page.evaluate(f"navigator.clipboard.writeText({js(text)})", await_promise=True)

    def close(self):
        self.browser.close_page(self.page, wait=True)
        self.read_announcements()
        self.page = None

    # While the next print waits: the program holds inside its wait, the test
    # acts, then lets it go on.

    def hold_next_wait(self, hold="1"):
        self.hook(f"drawmateHook('drawmate_test_hold_next_wait')({int(hold)})")

    def waits(self):
        self.read_announcements()
        return [int(self.waiting)]

    def resume(self):
        self.waiting = False
        self.hook("window.drawmateResume()")
        self.settle()

    def refuse(self, reason=""):
        self.hook(f"window.drawmateRefusal = {js(reason)}; drawmateHook('drawmate_test_refuse')()")

    # --- what the user sees --------------------------------------------------------

    def seen(self, name):
        found = self.page.evaluate(f"drawmateSeen.seen({js(name)})")
        if found is None:
            raise chromium_page.BrowserError(f"no control #{name}")
        enabled, visible, caption, value = found
        return [int(enabled), int(visible), caption, value]

    def rows(self):
        return [self.page.evaluate("drawmateSeen.rows()")]

    def row_at(self, k):
        return self.page.evaluate(f"drawmateSeen.rowAt({int(k)})")

    def menu(self, name):
        return self.page.evaluate(
            f"(e => [e.getAttribute('aria-disabled') !== 'true' ? 1 : 0,"
            f" e.getAttribute('aria-checked') === 'true' ? 1 : 0])"
            f"(document.getElementById({js(name)}))")

    def focus(self):
        return [self.page.evaluate("drawmateSeen.focus()")]

    def messages(self):
        found = [field for box in self.boxes for field in box]
        self.boxes = []
        return found

    def clipboard(self):
        return [self.page.evaluate("navigator.clipboard.readText()", await_promise=True)]

    def window(self):
        ratio, left, top = self.hook(
            "UTF8ToString(drawmateHook('drawmate_test_window')())").split(" ")
        # The window as it stands on the page: its menu bar, client area and
        # frame, in twips at its ratio.
        width, height = self.page.evaluate(
            "(r => [r.width, r.height])(document.getElementById('drawmate')"
            ".getBoundingClientRect())")
        return [ratio, left, top, width * float(ratio), height * float(ratio)]

    def max_id(self):
        return [self.hook("drawmateHook('drawmate_test_max_id')()")]

    def job(self):
        return [self.hook("UTF8ToString(drawmateHook('drawmate_test_job')())")]

    def world(self):
        if self.page is not None:
            self.read_announcements()
        return [self.calls, self.ended, self.ended_while_waiting, *self.printed]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    reason = chromium_page.chromium_available()
    if reason is None and not os.path.exists(os.path.join(sys.argv[1], sys.argv[2])):
        reason = f"no page at {os.path.join(sys.argv[1], sys.argv[2])}"
    if reason:
        print("error\tskip\t" + escape(reason), flush=True)
        return 0
    bridge = Bridge(sys.argv[1], sys.argv[2])
    print("ok", flush=True)
    try:
        for line in sys.stdin:
            fields = [unescape(f) for f in line.rstrip("\n").split("\t")]
            verb, arguments = fields[0], fields[1:]
            if verb == "quit":
                print("ok", flush=True)
                break
            try:
                if verb.startswith("_") or not hasattr(Bridge, verb):
                    raise chromium_page.BrowserError(f"no such request: {verb}")
                answer = getattr(bridge, verb)(*arguments) or []
                print("\t".join(["ok", *map(escape, answer)]), flush=True)
            except Exception as e:  # noqa: BLE001 - every failure goes back to the test
                print("error\t" + escape(f"{type(e).__name__}: {e}"), flush=True)
    finally:
        bridge.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
