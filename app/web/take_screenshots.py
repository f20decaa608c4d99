#!/usr/bin/env python3
"""Takes the README's pictures of the page in headless Chromium.

  take_screenshots.py SITE_DIR OUT_DIR
      OUT_DIR/screenshot-web.png: the window with twenty Lotto games on show
      OUT_DIR/screenshot-phone.png: a phone held upright (360 x 740), five Pick 4 games

The page is served on 127.0.0.1 by the test harness's own server; the fonts
are the ones the page names (Debian's fonts-liberation).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'tests', 'support'))
from chromium_page import Chromium, StaticServer  # noqa: E402


def started(page, url):
    page.navigate(url)
    page.wait_for("document.getElementById('cmdDoQuickPick') !== null")
    page.settle()


def count_to(page, games):
    page.access_key('m')
    for _ in range(games - 1):
        page.key('ArrowRight')


def main(site, out):
    os.makedirs(out, exist_ok=True)
    with StaticServer(site) as server, Chromium() as browser:
        page = browser.new_page()
        page.emulate_device(760, 520)
        started(page, server.url('index.html'))
        count_to(page, 20)
        page.key('Enter')
        page.settle()
        page.screenshot(os.path.join(out, 'screenshot-web.png'))

        phone = browser.new_page()
        phone.emulate_device(360, 740, scale=1, mobile=True, touch=True)
        started(phone, server.url('index.html'))
        phone.tap_element('#opt4Box')
        for _ in range(4):
            phone.tap_element('#hsbHowMany .arrow.right')
        phone.tap_element('#cmdDoQuickPick')
        phone.settle()
        phone.screenshot(os.path.join(out, 'screenshot-phone.png'), full_page=True)
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
