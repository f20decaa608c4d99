"""The program's page with the screen reader a Linux user runs (Orca) and a
headed Chromium, on a display of the test's own with a window manager and a
D-Bus session of its own: the reader says the choice of Pick 4 by its access
key, the count, and, once, the games of a run as the rows show them."""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SITE = os.environ.get("DRAWMATE_WEB_SITE") or os.path.join(HERE, "..", "..", "..", "build", "web",
                                                            "site")
TOOLS = ["/usr/bin/orca", "/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xprop",
         "/usr/bin/dbus-run-session", "/usr/bin/chromium", "/usr/bin/pgrep"]


def own_processes():
    """A command prefix that runs a command in a process namespace of its own,
    where another reader of the same user (another test's) cannot be seen, or
    None where the system allows none."""
    prefix = ["/usr/bin/unshare", "--pid", "--fork", "--mount-proc"]
    if os.geteuid() != 0:
        prefix[1:1] = ["--user", "--map-root-user"]
    try:
        if subprocess.run(prefix + ["/bin/true"], capture_output=True, timeout=30).returncode == 0:
            return prefix
    except (OSError, subprocess.TimeoutExpired):
        pass
    return None


def why_it_cannot_run(namespace):
    for tool in TOOLS:
        if not os.access(tool, os.X_OK):
            return f"{tool} is not installed (scripts/install-deps test)"
    if not os.path.exists(os.path.join(SITE, "index.html")):
        return f"no web site at {SITE} (make web builds it)"
    # Orca stands down beside another Orca of the same user, and the test must
    # not end that one; in a namespace of its own it sees none.
    if namespace is None and subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                            capture_output=True).returncode == 0:
        return "another Orca of this user is running, and Orca keeps to one for each user"
    return None


class Desktop:
    """A virtual display on a number the X server picks, with a window manager."""

    def __enter__(self):
        read, write = os.pipe()
        self.display = subprocess.Popen(
            ["/usr/bin/Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()
        self.manager = subprocess.Popen(["/usr/bin/openbox"],
                                        env=dict(os.environ, DISPLAY=self.name),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            check = subprocess.run(["/usr/bin/xprop", "-display", self.name, "-root",
                                    "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            if "window id" in check.stdout:
                return self
            time.sleep(0.1)
        self.__exit__()
        raise RuntimeError("openbox did not take the display over")

    def __exit__(self, *exc):
        for process in (self.manager, self.display):
            process.terminate()
            process.wait()


class ScreenReaderTest(unittest.TestCase):
    def test_the_reader_says_the_choice_and_the_games_of_a_run(self):
        namespace = own_processes()
        reason = why_it_cannot_run(namespace)
        if reason:
            self.skipTest(reason)
        home = tempfile.mkdtemp(prefix="drawmate-reader-")
        self.addCleanup(shutil.rmtree, home, True)
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        with Desktop() as desktop:
            env = {k: v for k, v in os.environ.items()
                   if k not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE",
                                "DBUS_SESSION_BUS_ADDRESS")}
            env.update(DISPLAY=desktop.name, HOME=home, XDG_RUNTIME_DIR=runtime,
                       XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"))
            run = subprocess.run(
                (namespace or []) + ["/usr/bin/dbus-run-session", "--", "/usr/bin/python3",
                 os.path.join(HERE, "screen_reader_driver.py"), SITE,
                 os.path.join(home, "orca.log")],
                env=env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stderr + run.stdout)
        said, rows = {}, []
        for line in run.stdout.splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "said":
                step, _, text = rest.partition(" ")
                said.setdefault(step, []).append(text)
            elif kind == "row":
                rows.append(rest)
        heard = {step: " | ".join(texts) for step, texts in said.items()}

        self.assertIn("Do Quick Picks", heard.get("start", ""))
        choice = heard.get("alt+4", "")
        self.assertIn("Pick 4", choice)
        self.assertIn("radio button", choice)
        self.assertRegex(choice, r"(?<!not )selected")
        self.assertNotIn("not selected", choice)
        self.assertRegex(heard.get("count", ""), r"How Many Games\?.*\b3\b")

        # The games are said once, in order, each with the numbers of its row.
        run_said = heard.get("run", "")
        self.assertEqual(len(rows), 3, run.stdout)
        games = re.findall(r"Game (\d+):([^.]*)", run_said)
        self.assertEqual([int(n) for n, _ in games], [1, 2, 3], run_said)
        for (_, numbers), row in zip(games, rows):
            self.assertEqual(re.findall(r"\d+", numbers), re.findall(r"\d+", row), run_said)
        self.assertEqual(run_said.count("Game 1:"), 1, run_said)


if __name__ == "__main__":
    unittest.main()
