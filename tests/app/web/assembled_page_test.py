"""The page as assemble_page.py leaves it: the flag with the bitmap's own
pixels, a single file whose policy lets its own inline parts run and nothing
else, and a site whose service worker keeps every file the page loads.

  assembled_page_test.py SITE_DIR SINGLE_FILE FLAG_BMP [unittest options]
"""
import base64
import hashlib
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import unittest

SITE, SINGLE, FLAG_BMP = sys.argv[1:4]
del sys.argv[1:4]


class PageParts(html.parser.HTMLParser):
    """The policy, the inline scripts and styles, and the files a page names."""

    def __init__(self):
        super().__init__()
        self.policy = None
        self.scripts, self.styles, self.files = [], [], []
        self._in = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'meta' and attrs.get('http-equiv') == 'Content-Security-Policy':
            self.policy = attrs['content']
        for name in ('src', 'href'):
            if attrs.get(name) and not attrs[name].startswith('data:'):
                self.files.append(attrs[name])
        if tag in ('script', 'style') and 'src' not in attrs:
            self._in = tag
            (self.scripts if tag == 'script' else self.styles).append('')

    def handle_endtag(self, tag):
        if tag == self._in:
            self._in = None

    def handle_data(self, data):
        if self._in == 'script':
            self.scripts[-1] += data
        elif self._in == 'style':
            self.styles[-1] += data


def parts_of(path):
    parser = PageParts()
    with open(path, encoding='utf-8') as f:
        parser.feed(f.read())
    return parser


def directives(policy):
    found = {}
    for directive in policy.split(';'):
        words = directive.split()
        if words:
            found[words[0]] = words[1:]
    return found


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


class FlagTest(unittest.TestCase):
    @unittest.skipUnless(shutil.which('convert'), 'ImageMagick is not installed')
    def test_the_flag_has_the_bitmaps_pixels(self):
        def pixels(path):
            return subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], check=True,
                                  capture_output=True).stdout
        bitmap, png = pixels(FLAG_BMP), pixels(os.path.join(SITE, 'flag.png'))
        self.assertEqual(len(bitmap), 632 * 412 * 3)
        self.assertTrue(bitmap == png, 'the page\'s flag differs from the bitmap')


class SingleFileTest(unittest.TestCase):
    def setUp(self):
        self.page = parts_of(SINGLE)
        self.policy = directives(self.page.policy or '')

    def test_its_policy_lets_exactly_its_own_inline_parts_run(self):
        self.assertTrue(self.page.scripts and self.page.styles)
        self.assertEqual(self.policy.get('default-src'), ["'none'"])
        scripts, styles = self.policy.get('script-src', []), self.policy.get('style-src', [])
        self.assertEqual(sorted(scripts), sorted([digest(s) for s in self.page.scripts] +
                                                 ["'wasm-unsafe-eval'"]))
        self.assertEqual(styles, [digest(s) for s in self.page.styles])

    def test_it_reaches_for_nothing_outside_itself(self):
        self.assertEqual(self.page.files, [])
        for name in ('img-src', 'connect-src'):
            self.assertEqual(self.policy.get(name), ['data:'], name)
        self.assertNotIn('url(', re.sub(r'url\("data:[^"]*"\)', '', ''.join(self.page.styles)))


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.page = parts_of(os.path.join(SITE, 'index.html'))
        with open(os.path.join(SITE, 'sw.js'), encoding='utf-8') as f:
            worker = f.read()
        self.kept = json.loads(re.search(r'const FILES = (\[.*\]);', worker).group(1))

    def test_the_service_worker_keeps_every_file_the_page_loads(self):
        loaded = [f for f in self.page.files if f] + ['flag.png']
        for name in os.listdir(SITE):
            if name.endswith('.wasm'):
                loaded.append(name)
        for name in loaded:
            self.assertIn(name, self.kept)
        for name in self.kept:
            self.assertTrue(name == './' or os.path.isfile(os.path.join(SITE, name)), name)

    def test_its_policy_keeps_to_its_own_origin(self):
        policy = directives(self.page.policy or '')
        self.assertEqual(policy.get('script-src'), ["'self'", "'wasm-unsafe-eval'"])
        # Keywords only ('self', 'none', ...): no other address is named.
        for words in policy.values():
            for word in words:
                self.assertTrue(word.startswith("'"), word)


if __name__ == '__main__':
    unittest.main()
