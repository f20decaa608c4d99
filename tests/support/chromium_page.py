"""A real Chromium for the web tests, driven through its DevTools protocol.

One `Chromium` per test program: it starts the browser with a throwaway
profile, and each `Page` it opens is a tab spoken to over the browser's one
websocket. Input is trusted (it goes through the browser's own input
pipeline, as a user's does), so access keys, focus and :active behave as they
do for a person. `StaticServer` serves a folder on 127.0.0.1 for the page.

    with StaticServer(site_dir) as server, Chromium() as browser:
        page = browser.new_page()
        page.navigate(server.url("index.html"))
        page.click_element("#cmdDoQuickPick")
        rows = page.evaluate("document.querySelectorAll('.row').length")

Only Python's standard library and Debian's python3-websocket are used.
"""
import base64
import collections
import contextlib
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time
import urllib.parse

import websocket

CHROMIUM = os.environ.get("DRAWMATE_CHROMIUM", "/usr/bin/chromium")

# What keeps the browser to itself: no first-run pages, no update or sync
# traffic, no QUIC probes; every request it makes is one the page made.
QUIET_FLAGS = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--disable-features=Translate,MediaRouter,OptimizationHints",
    "--password-store=basic",
    "--use-mock-keychain",
]


class BrowserError(RuntimeError):
    """The browser answered a command with an error, or never answered."""


def chromium_available():
    """Why the browser cannot run here, or None when it can."""
    if not os.access(CHROMIUM, os.X_OK):
        return f"no browser at {CHROMIUM}"
    return None


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(
        http.server.SimpleHTTPRequestHandler.extensions_map,
        **{
            ".wasm": "application/wasm",
            ".js": "text/javascript",
            ".mjs": "text/javascript",
            ".webmanifest": "application/manifest+json",
            ".json": "application/json",
            ".svg": "image/svg+xml",
        },
    )

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        self.server.requests.append(self.path)

    def end_headers(self):
        # Each load reads the files as they are now: a test that rebuilt the
        # site must not see yesterday's copy.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class StaticServer:
    """A folder served over HTTP on 127.0.0.1, at a port the system picks."""

    def __init__(self, root):
        self.root = os.path.abspath(root)
        self._server = None
        self._thread = None

    def start(self):
        handler = functools.partial(_QuietHandler, directory=self.root)
        self._server = _Server(("127.0.0.1", 0), handler)
        self._server.requests = []
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        if self._server is not None:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._server = None

    @property
    def port(self):
        return self._server.server_address[1]

    @property
    def requests(self):
        """The paths asked for so far, in order."""
        return list(self._server.requests)

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path.lstrip('/')}"

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


class _Connection:
    """The browser's websocket: commands answered by id, events kept in order."""

    def __init__(self, url):
        self._socket = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self._next_id = 0
        self._events = collections.deque()

    def close(self):
        with contextlib.suppress(Exception):
            self._socket.close()

    def send(self, method, params=None, session=None, timeout=30):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._socket.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        while True:
            reply = self._receive(deadline, method)
            if reply.get("id") == message["id"]:
                if "error" in reply:
                    raise BrowserError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            if "method" in reply:
                self._events.append(reply)

    def _receive(self, deadline, waiting_for):
        left = deadline - time.monotonic()
        if left <= 0:
            raise BrowserError(f"no answer to {waiting_for}")
        self._socket.settimeout(left)
        try:
            return json.loads(self._socket.recv())
        except websocket.WebSocketTimeoutException:
            raise BrowserError(f"no answer to {waiting_for}") from None

    def wait_event(self, method, session=None, timeout=30, where=None):
        """The first event named `method` (of `session`) that `where` accepts."""
        deadline = time.monotonic() + timeout
        while True:
            for event in list(self._events):
                if self._matches(event, method, session, where):
                    self._events.remove(event)
                    return event["params"]
            self._events.append(self._receive(deadline, method))

    def take_events(self, method, session=None):
        """The events named `method` received so far, oldest first."""
        self.pump()
        found = [e["params"] for e in self._events if self._matches(e, method, session, None)]
        self._events = collections.deque(
            e for e in self._events if not self._matches(e, method, session, None))
        return found

    def pump(self):
        """Reads what the browser has already sent, without waiting."""
        self._socket.settimeout(0.001)
        try:
            while True:
                message = json.loads(self._socket.recv())
                if "method" in message:
                    self._events.append(message)
        except (websocket.WebSocketTimeoutException, BlockingIOError):
            pass

    @staticmethod
    def _matches(event, method, session, where):
        return (event.get("method") == method
                and (session is None or event.get("sessionId") == session)
                and (where is None or where(event["params"])))


# Keys by name: DOM key, DOM code, Windows virtual key code, the text they type.
KEYS = {
    "Tab": ("Tab", "Tab", 9, None),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, None),
    "Space": (" ", "Space", 32, " "),
    "PageUp": ("PageUp", "PageUp", 33, None),
    "PageDown": ("PageDown", "PageDown", 34, None),
    "End": ("End", "End", 35, None),
    "Home": ("Home", "Home", 36, None),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, None),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, None),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, None),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, None),
    "Backspace": ("Backspace", "Backspace", 8, None),
    "Delete": ("Delete", "Delete", 46, None),
    "Insert": ("Insert", "Insert", 45, None),
    "F10": ("F10", "F10", 121, None),
    "Alt": ("Alt", "AltLeft", 18, None),
}

ALT, CTRL, META, SHIFT = 1, 2, 4, 8


def _key_of(name):
    if name in KEYS:
        return KEYS[name]
    if len(name) == 1 and name.isalnum():
        upper = name.upper()
        code = f"Key{upper}" if name.isalpha() else f"Digit{name}"
        return (name, code, ord(upper), name)
    raise ValueError(f"no such key: {name}")


class Page:
    """One tab of the browser."""

    def __init__(self, connection, target_id, session):
        self._connection = connection
        self.target_id = target_id
        self.session = session
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Log.enable")

    def send(self, method, timeout=30, **params):
        return self._connection.send(method, params, self.session, timeout)

    def wait_event(self, method, timeout=30, where=None):
        return self._connection.wait_event(method, self.session, timeout, where)

    def take_events(self, method):
        return self._connection.take_events(method, self.session)

    # --- loading -------------------------------------------------------------

    def on_new_document(self, source):
        """Runs `source` in every document this tab loads, before its own scripts."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def navigate(self, url, timeout=30):
        """Opens `url` and returns when its load event has fired."""
        self.take_events("Page.loadEventFired")
        result = self.send("Page.navigate", url=url)
        if result.get("errorText"):
            raise BrowserError(f"{url}: {result['errorText']}")
        self.wait_event("Page.loadEventFired", timeout)

    def reload(self, timeout=30):
        self.take_events("Page.loadEventFired")
        self.send("Page.reload", ignoreCache=False)
        self.wait_event("Page.loadEventFired", timeout)

    def errors(self):
        """Uncaught exceptions and console errors since the last call, as text."""
        found = []
        for event in self.take_events("Runtime.exceptionThrown"):
            details = event["exceptionDetails"]
            found.append(details.get("exception", {}).get("description") or details["text"])
        for event in self.take_events("Runtime.consoleAPICalled"):
            if event["type"] == "error":
                found.append(" ".join(str(a.get("value", a.get("description")))
                                      for a in event["args"]))
        for event in self.take_events("Log.entryAdded"):
            if event["entry"]["level"] == "error":
                found.append(event["entry"]["text"])
        return found

    # --- the page's script ---------------------------------------------------

    def evaluate(self, expression, await_promise=False, timeout=30):
        """The value of a JavaScript expression in the page, as JSON gives it."""
        result = self.send("Runtime.evaluate", timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=await_promise,
                           userGesture=False)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:80]}: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=10, interval=0.01):
        """Waits until `expression` is truthy in the page and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"waited {timeout} s for: {expression}")
            time.sleep(interval)

    def settle(self):
        """Returns once the page has handled what was sent and painted it."""
        self.evaluate("new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)))",
                      await_promise=True)

    def box(self, selector):
        """The element's border box in CSS pixels of the viewport: x, y, width, height."""
        found = self.evaluate(
            f"(() => {{ const e = document.querySelector({json.dumps(selector)});"
            " if (!e) return null; const r = e.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        if found is None:
            raise BrowserError(f"no element {selector}")
        return found

    def centre(self, selector):
        x, y, width, height = self.box(selector)
        return x + width / 2, y + height / 2

    # --- trusted input -------------------------------------------------------

    def mouse(self, kind, x, y, button="left", buttons=0, click_count=1, modifiers=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=click_count, modifiers=modifiers)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, button="none")
        self.mouse("mousePressed", x, y, buttons=1)
        self.mouse("mouseReleased", x, y)

    def click_element(self, selector):
        self.click(*self.centre(selector))

    def key(self, name, modifiers=0):
        """A key pressed and let go, as the keyboard sends it."""
        key, code, vk, text = _key_of(name)
        if modifiers & (CTRL | ALT | META):
            text = None  # a chord types nothing
        common = dict(key=key, code=code, windowsVirtualKeyCode=vk,
                      nativeVirtualKeyCode=vk, modifiers=modifiers)
        if text is not None:
            self.send("Input.dispatchKeyEvent", type="keyDown", text=text,
                      unmodifiedText=text, **common)
        else:
            self.send("Input.dispatchKeyEvent", type="rawKeyDown", **common)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def access_key(self, letter):
        """Alt with a letter, as a page's access keys take it: the browser fires
        them on a raw key-down followed by its character."""
        key, code, vk, _ = _key_of(letter.lower())
        common = dict(key=key, code=code, windowsVirtualKeyCode=vk,
                      nativeVirtualKeyCode=vk, modifiers=ALT)
        self.send("Input.dispatchKeyEvent", type="rawKeyDown", **common)
        self.send("Input.dispatchKeyEvent", type="char", text=key, unmodifiedText=key,
                  **common)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def type_text(self, text):
        for character in text:
            self.send("Input.dispatchKeyEvent", type="char", text=character)

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y} for x, y in points])

    def tap(self, x, y):
        """A finger put down on (x, y) and lifted."""
        self.touch("touchStart", [(x, y)])
        self.touch("touchEnd", [])

    def tap_element(self, selector):
        self.tap(*self.centre(selector))

    # --- what the page shows -------------------------------------------------

    def accessibility_tree(self):
        """The page's accessibility nodes as the browser gives them to a screen
        reader: dicts of role, name, value, properties (by name) and children."""
        self.send("Accessibility.enable")
        nodes = self.send("Accessibility.getFullAXTree")["nodes"]
        return [_ax_node(n) for n in nodes if not n.get("ignored")]

    def screenshot(self, path, full_page=False):
        params = {"format": "png"}
        if full_page:
            params["captureBeyondViewport"] = True
        data = self.send("Page.captureScreenshot", **params)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def print_to_pdf(self, path):
        """The page as print lays it out, on the paper its CSS names."""
        data = self.send("Page.printToPDF", timeout=60, preferCSSPageSize=True,
                         printBackground=False)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def emulate_device(self, width, height, scale=1.0, mobile=False, touch=False):
        """A screen of `width` x `height` CSS pixels; with `touch`, a touch screen."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=touch,
                  maxTouchPoints=5 if touch else 1)
        self.send("Emulation.setEmitTouchEventsForMouse", enabled=touch,
                  configuration="mobile" if mobile else "desktop")

    def clear_device(self):
        self.send("Emulation.clearDeviceMetricsOverride")
        self.send("Emulation.setTouchEmulationEnabled", enabled=False)
        self.send("Emulation.setEmitTouchEventsForMouse", enabled=False)


def _ax_node(node):
    def value(field):
        return (node.get(field) or {}).get("value")

    return {
        "id": node["nodeId"],
        "role": value("role"),
        "name": value("name"),
        "value": value("value"),
        "description": value("description"),
        "properties": {p["name"]: p["value"].get("value") for p in node.get("properties", [])},
        "children": node.get("childIds", []),
        "dom": node.get("backendDOMNodeId"),
    }


class Chromium:
    """A Chromium of the test's own, with a profile that is thrown away after.

    headless=False runs it on the X display of DISPLAY (for a screen reader);
    `environment` adds variables to the browser's.
    """

    def __init__(self, headless=True, environment=None, extra_flags=()):
        self.headless = headless
        self.environment = environment or {}
        self.extra_flags = list(extra_flags)
        self._profile = None
        self._process = None
        self._connection = None
        self._pages = []

    def start(self, timeout=30):
        reason = chromium_available()
        if reason:
            raise BrowserError(reason)
        self._profile = tempfile.mkdtemp(prefix="drawmate-chromium-")
        flags = [f"--user-data-dir={self._profile}", "--remote-debugging-port=0",
                 *QUIET_FLAGS, *self.extra_flags]
        if self.headless:
            flags.insert(0, "--headless=new")
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # the browser's sandbox refuses to run as root
        # What the browser keeps beside its profile (its crash reports, its
        # caches) goes into the throwaway folder too, not the user's home.
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self._profile, "config"),
                   XDG_CACHE_HOME=os.path.join(self._profile, "cache"), **self.environment)
        self._log = open(os.path.join(self._profile, "browser.log"), "wb")
        self._process = subprocess.Popen([CHROMIUM, *flags, "about:blank"], env=env,
                                         stdin=subprocess.DEVNULL, stdout=self._log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        port_file = os.path.join(self._profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while True:
            if self._process.poll() is not None:
                raise BrowserError(f"the browser ended at start: {self._log_tail()}")
            with contextlib.suppress(OSError, ValueError):
                with open(port_file) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2 and lines[1]:
                    port, path = int(lines[0]), lines[1]
                    break
            if time.monotonic() > deadline:
                self.stop()
                raise BrowserError("the browser never opened its DevTools port")
            time.sleep(0.02)
        self._connection = _Connection(f"ws://127.0.0.1:{port}{path}")
        return self

    def _log_tail(self):
        self._log.flush()
        with open(self._log.name, "rb") as f:
            return f.read()[-2000:].decode(errors="replace")

    def new_page(self):
        """A new tab, at about:blank."""
        target = self._connection.send("Target.createTarget", {"url": "about:blank"})
        target_id = target["targetId"]
        session = self._connection.send("Target.attachToTarget",
                                        {"targetId": target_id, "flatten": True})["sessionId"]
        page = Page(self._connection, target_id, session)
        self._pages.append(page)
        return page

    def close_page(self, page, wait=False):
        """Closes the tab as its close box does; with `wait`, returns once the
        page has gone, with what it said while going kept for `page`."""
        self._connection.send("Target.setDiscoverTargets", {"discover": True})
        self._connection.send("Target.closeTarget", {"targetId": page.target_id})
        if wait:
            self._connection.wait_event(
                "Target.targetDestroyed", where=lambda e: e["targetId"] == page.target_id)
        self._pages.remove(page)

    def grant_clipboard(self, origin):
        """Lets pages of `origin` read and write the clipboard, as a user's
        permission would."""
        self._connection.send("Browser.grantPermissions", {
            "origin": origin.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def stop(self):
        if self._connection is not None:
            with contextlib.suppress(Exception):
                self._connection.send("Browser.close", timeout=5)
            self._connection.close()
            self._connection = None
        if self._process is not None:
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(self._process.pid, 9)
                self._process.wait()
            self._process = None
            self._log.close()
        if self._profile is not None:
            shutil.rmtree(self._profile, ignore_errors=True)
            self._profile = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def file_url(path):
    return "file://" + urllib.parse.quote(os.path.abspath(path))
