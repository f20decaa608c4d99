"""The browser harness itself, on a small page of its own: what a web test
relies on (trusted input, access keys, the accessibility tree, printing to
PDF, a phone's screen and touch) works as the tests assume."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
import chromium_page  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class HarnessTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = chromium_page.chromium_available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.server = chromium_page.StaticServer(os.path.join(HERE, "harness_page")).start()
        cls.browser = chromium_page.Chromium().start()
        cls.page = cls.browser.new_page()

    @classmethod
    def tearDownClass(cls):
        cls.browser.stop()
        cls.server.stop()

    def setUp(self):
        self.page.clear_device()
        self.page.navigate(self.server.url("index.html"))
        self.addCleanup(lambda: self.assertEqual(self.page.errors(), []))

    def log(self):
        return self.page.evaluate("document.getElementById('log').textContent")

    def test_a_click_and_an_access_key_reach_the_page_as_trusted_input(self):
        self.page.click_element("#go")
        self.page.access_key("g")
        self.page.key("Escape")
        self.page.settle()
        self.assertEqual(self.log(), "go:true go:true escape")

    def test_keys_move_the_focus_and_type(self):
        self.page.key("Tab")
        self.page.key("Tab")
        self.page.key("Tab")
        self.page.type_text("a1")
        self.assertEqual(self.page.evaluate("document.activeElement.id"), "field")
        self.assertEqual(self.page.evaluate("document.activeElement.value"), "a1")

    def test_the_accessibility_tree_names_the_controls(self):
        nodes = self.page.accessibility_tree()
        found = {(n["role"], n["name"]) for n in nodes}
        self.assertIn(("button", "Go"), found)
        self.assertIn(("textbox", "Field"), found)
        self.page.click_element("#go")
        self.page.settle()
        status = [n for n in self.page.accessibility_tree() if n["role"] == "status"]
        self.assertEqual(len(status), 1)
        self.assertEqual(status[0]["properties"].get("live"), "polite")

    def test_the_printed_page_is_letter_with_the_print_only_text(self):
        if not shutil.which("pdftotext"):
            self.skipTest("no pdftotext")
        with tempfile.TemporaryDirectory() as folder:
            pdf = os.path.join(folder, "page.pdf")
            self.page.print_to_pdf(pdf)
            html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True,
                                  text=True, check=True).stdout
        self.assertIn('<page width="612.000000" height="792.000000">', html)
        self.assertIn(">FIRST</word>", html)
        self.assertIn(">second</word>", html)
        self.assertNotIn(">Go</word>", html)

    def test_a_phone_screen_takes_a_tap_as_touch(self):
        self.page.emulate_device(360, 740, scale=2, mobile=True, touch=True)
        self.page.settle()
        self.assertEqual(self.page.evaluate("[innerWidth, innerHeight]"), [360, 740])
        self.page.tap_element("#other")
        self.page.settle()
        self.assertEqual(self.log(), "touch:true")

    def test_a_screenshot_is_a_png_and_the_server_saw_the_request(self):
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "shot.png")
            self.page.screenshot(shot)
            with open(shot, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        self.assertIn("/index.html", self.server.requests)

    def test_what_a_page_says_as_its_tab_closes_is_kept(self):
        page = self.browser.new_page()
        page.navigate(self.server.url("index.html"))
        page.evaluate("addEventListener('pagehide', () => console.debug('last words'))")
        self.browser.close_page(page, wait=True)
        said = [e["args"][0].get("value") for e in page.take_events("Runtime.consoleAPICalled")]
        self.assertEqual(said, ["last words"])

    def test_an_error_in_the_page_is_reported(self):
        self.page.evaluate("setTimeout(() => { throw new Error('planted') }, 0)")
        self.page.settle()
        errors = self.page.errors()
        self.assertEqual(len(errors), 1)
        self.assertIn("planted", errors[0])


if __name__ == "__main__":
    unittest.main()
