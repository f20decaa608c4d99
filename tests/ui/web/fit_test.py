"""The program's page on a desktop: the window at the design's size where the
viewport holds it, larger where the browser's text is larger, and smaller,
scaled by the desktop's fit rule, where the viewport is too small; in every
case inside the viewport where it can be, and every caption, the rows' games
included, whole."""
import unittest

from program_page import ProgramPageTest

# The design's client area, 9,480 twips wide at 15 twips to the pixel.
DESIGN_WIDTH = 632

# The window's outer box and every control whose text does not fit it, as
# [id, needed, given] (a text box's own line spacing makes it taller than its
# box, so only its width counts).
SEEN = r"""
(() => {
  const window = document.getElementById('drawmate').getBoundingClientRect();
  const cut = [];
  for (const e of document.querySelectorAll('#clientArea > *')) {
    if (e.hidden || e.id === 'hsbHowMany' || e.id === 'gamesNotice') continue;
    if (e.scrollWidth > e.clientWidth) cut.push([e.id, 'width', e.scrollWidth, e.clientWidth]);
    if (e.tagName !== 'TEXTAREA' && e.scrollHeight > e.clientHeight) {
      cut.push([e.id, 'height', e.scrollHeight, e.clientHeight]);
    }
  }
  return {width: window.width, height: window.height, right: window.right,
          bottom: window.bottom, left: window.left, top: window.top,
          client: document.getElementById('clientArea').getBoundingClientRect().width,
          viewportWidth: document.documentElement.clientWidth,
          viewportHeight: document.documentElement.clientHeight, cut};
})()
"""

# (viewport width, height, the browser's text size, how the client area
# compares with the design's width, and with the size the same text asks of a
# viewport that holds it all)
CASES = [
    (1280, 960, 16, "as designed", "as asked"),
    (1280, 960, 24, "larger", "as asked"),
    (700, 420, 16, "smaller", "smaller"),
    (900, 560, 24, "larger", "smaller"),
]
ROOMY = (1280, 960)


# Where each control and row of the window stands in its client area.
PLACES = r"""
(() => {
  const client = document.getElementById('clientArea').getBoundingClientRect();
  return [...document.querySelectorAll('#clientArea > *')].filter(e => !e.hidden).map(e => {
    const r = e.getBoundingClientRect();
    return [e.id, r.left - client.left, r.top - client.top, r.width, r.height];
  });
})()
"""

# A browser that cannot give a script a style sheet of its own.
NO_SCRIPT_STYLE_SHEETS = "delete Document.prototype.adoptedStyleSheets;"


class FitTest(ProgramPageTest):
    def run_of_twenty(self, width, height, font, before_start=""):
        """What the window shows after a run of twenty Lotto games."""
        page = self.open_program(width, height, font_size=font, before_start=before_start)
        page.click_element("#opt6Box")
        page.evaluate("document.getElementById('hsbHowMany').focus()")
        page.key("End")
        page.click_element("#cmdDoQuickPick")
        page.settle()
        self.assertEqual(len(self.rows(page)), 20)
        return page.evaluate(SEEN) | {"places": page.evaluate(PLACES)}

    def test_the_window_fits_the_viewport_and_its_text(self):
        for width, height, font, to_design, to_asked in CASES:
            with self.subTest(viewport=(width, height), font=font):
                seen = self.run_of_twenty(width, height, font)
                self.assertEqual(seen["cut"], [], "text cut off")
                self.assertGreaterEqual(seen["left"], 0)
                self.assertGreaterEqual(seen["top"], 0)
                self.assertLessEqual(seen["right"], seen["viewportWidth"])
                self.assertLessEqual(seen["bottom"], seen["viewportHeight"])
                compare = {"as designed": self.assertEqual, "larger": self.assertGreater,
                           "smaller": self.assertLess}
                compare[to_design](seen["client"], DESIGN_WIDTH)
                asked = self.run_of_twenty(*ROOMY, font)["client"]
                compare["as designed" if to_asked == "as asked" else to_asked](
                    seen["client"], asked)

    def test_a_browser_without_script_style_sheets_places_every_control_alike(self):
        for width, height, font, _, _ in CASES[::2]:
            with self.subTest(viewport=(width, height), font=font):
                seen = self.run_of_twenty(width, height, font)
                without = self.run_of_twenty(width, height, font, NO_SCRIPT_STYLE_SHEETS)
                self.assertEqual(len(seen["places"]), 31)  # 20 rows and the 11 other controls
                self.assertEqual(without["places"], seen["places"])
                self.assertEqual(without["cut"], [])


if __name__ == "__main__":
    unittest.main()
