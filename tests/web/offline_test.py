"""The page without a network, in a real Chromium: the site opened once from
its server keeps working after the server has gone, and the single file works
opened from disk. "Works" is what a user sees: the window appears and Do Quick
Picks shows a game.

    offline_test.py SITE_FOLDER SINGLE_FILE [unittest options]
"""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import chromium_page  # noqa: E402

SITE, SINGLE_FILE = sys.argv[1:3]
del sys.argv[1:3]

# One Lotto game, as the first row shows it: six numbers of 1 to 49 between dashes.
NUMBER = r"([1-9]|[1-4][0-9])"
LOTTO_GAME = re.compile(rf"^{NUMBER}(  -  {NUMBER}){{5}}$")


class OfflineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = chromium_page.chromium_available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.browser = chromium_page.Chromium().start()

    @classmethod
    def tearDownClass(cls):
        cls.browser.stop()

    def setUp(self):
        self.page = self.browser.new_page()
        self.addCleanup(self.browser.close_page, self.page)

    def assert_a_quick_pick_shows_a_game(self, where):
        page = self.page
        page.wait_for("document.getElementById('cmdDoQuickPick') !== null", timeout=20)
        page.click_element("#cmdDoQuickPick")
        shown = page.wait_for("document.getElementById('lblSet').textContent.trim()")
        self.assertRegex(shown, LOTTO_GAME, f"{where}: the first row after Do Quick Picks")
        self.assertEqual(page.errors(), [], where)

    def test_the_site_opened_once_works_after_its_server_has_gone(self):
        server = chromium_page.StaticServer(SITE).start()
        address = server.url("index.html")
        try:
            self.page.navigate(address)
            # The service worker has kept the page's files once it controls the page.
            self.page.evaluate("navigator.serviceWorker.ready.then(() => true)",
                               await_promise=True)
            self.page.wait_for("navigator.serviceWorker.controller !== null")
            self.assert_a_quick_pick_shows_a_game("online")
        finally:
            server.stop()
        self.page.reload()
        self.assertEqual(self.page.evaluate("location.href"), address)
        self.assert_a_quick_pick_shows_a_game("reloaded with the server gone")

    def test_a_site_never_opened_does_not_open_without_its_server(self):
        # The other side of the test above: with no server and nothing kept, the
        # browser has no page to show, so the reload above was answered by the
        # page's own store and not by some other cache.
        server = chromium_page.StaticServer(SITE).start()
        address = server.url("index.html")
        server.stop()
        with self.assertRaises(chromium_page.BrowserError):
            self.page.navigate(address)

    def test_the_single_file_works_opened_from_disk(self):
        self.page.navigate(chromium_page.file_url(SINGLE_FILE))
        self.assert_a_quick_pick_shows_a_game("the single file from file://")


if __name__ == "__main__":
    unittest.main()
