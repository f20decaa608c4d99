"""The program's own page (the web build's site) in a Chromium of the test's
own, for the tests of what only the real page does: printing, phones,
accessibility. One browser for a test program; each test opens a fresh tab.

    class MyTest(ProgramPageTest):
        def test_something(self):
            page = self.open_program()
            page.click_element("#cmdDoQuickPick")
"""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
import chromium_page  # noqa: E402

# The site to test: the web build's, unless the test is told another.
SITE = os.environ.get("DRAWMATE_WEB_SITE") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "build", "web", "site")

# A headless print dialog would hold the page; the call is recorded instead,
# with the page's title at that moment (the name the job goes by).
PRINT_HOOK = r"""
window.drawmatePrintTitles = [];
window.print = () => { window.drawmatePrintTitles.push(document.title); };
"""


class ProgramPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = chromium_page.chromium_available()
        if reason is None and not os.path.exists(os.path.join(SITE, "index.html")):
            reason = f"no web site at {SITE} (make web builds it)"
        if reason:
            raise unittest.SkipTest(reason)
        cls.server = chromium_page.StaticServer(SITE).start()
        cls.browser = chromium_page.Chromium().start()

    @classmethod
    def tearDownClass(cls):
        cls.browser.stop()
        cls.server.stop()

    def open_program(self, width=1280, height=960, mobile=False, touch=False, scale=1.0,
                     font_size=16, before_start=""):
        """A new tab with the program started in it, on a viewport of the size given, the
        browser's text at `font_size` CSS pixels (16 unless the user sets another);
        `before_start` runs in the page before the page's own scripts."""
        page = self.browser.new_page()
        self.addCleanup(self.browser.close_page, page)
        page.on_new_document(PRINT_HOOK)
        if before_start:
            page.on_new_document(before_start)
        page.send("Page.setFontSizes", fontSizes={"standard": font_size, "fixed": font_size})
        page.emulate_device(width, height, scale=scale, mobile=mobile, touch=touch)
        page.navigate(self.server.url("index.html"))
        page.wait_for("document.getElementById('cmdDoQuickPick') !== null")
        page.settle()
        self.addCleanup(lambda: self.assertEqual(page.errors(), [], "the page reported errors"))
        return page

    @staticmethod
    def rows(page):
        """The rows on show, top to bottom, as their text reads."""
        return page.evaluate(
            "[...document.querySelectorAll('[id=\"lblSet\"], [id^=\"lblSet_\"]')]"
            ".filter(e => !e.hidden && e.getClientRects().length > 0)"
            ".sort((a, b) => (+a.id.split('_')[1] || 0) - (+b.id.split('_')[1] || 0))"
            ".map(e => e.textContent)")

    @staticmethod
    def choose(page, *path):
        """Menu items clicked one after another, as a user opens a menu and picks."""
        for name in path:
            # An item is clicked where it stands once its menu has opened.
            page.wait_for(f"(e => e !== null && e.getClientRects().length > 0)"
                          f"(document.getElementById({json.dumps(name)}))")
            page.click_element("#" + name)
            page.settle()

    @staticmethod
    def set_count(page, count):
        """The count raised to `count` from 1 by the scroll bar's right arrow."""
        for _ in range(count - 1):
            page.click_element("#hsbHowMany .arrow.right")
        page.settle()
