"""The program's page on a phone held upright, as Chromium emulates one (its
screen, its pixel density, touch): every control stands inside the screen's
width, none on another, in the order a user works down the page, its text at
16 CSS pixels or more; and a run and Clear work by touch."""
import re
import unittest

from program_page import ProgramPageTest

PHONES = [(360, 740, 2.0), (412, 915, 2.625)]

# The controls a user works, top to bottom; the rows come between Do Quick
# Picks and Print.
ORDER = ["opt6", "opt5", "opt4", "opt3", "lblHowMany", "txtHowMany", "hsbHowMany",
         "cmdDoQuickPick", "ROWS", "cmdPrint", "cmdClear", "cmdExit"]

# Each control's box as the user sees it (an option with its caption), its
# text's size and whether it shows, read from the page.
CONTROLS = r"""
(() => {
  const boxes = {};
  const ids = ['caption', 'mnuDrawmate', 'mnuHelp', 'opt6', 'opt5', 'opt4', 'opt3', 'lblHowMany',
               'txtHowMany', 'hsbHowMany', 'cmdDoQuickPick', 'cmdPrint', 'cmdClear', 'cmdExit'];
  document.querySelectorAll('[id="lblSet"], [id^="lblSet_"]').forEach(e => ids.push(e.id));
  for (const id of ids) {
    const e = document.getElementById(id);
    const box = e.closest('label') || e;
    if (box.hidden || box.getClientRects().length === 0) continue;
    const r = box.getBoundingClientRect();
    const text = e.closest('label') ? box.querySelector('span') : e;
    boxes[id] = {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX,
                 bottom: r.bottom + scrollY, font: parseFloat(getComputedStyle(text).fontSize),
                 text: text.textContent || text.value || ''};
  }
  return {boxes, width: innerWidth, height: innerHeight,
          scrollWidth: document.documentElement.scrollWidth};
})()
"""


def overlap(a, b):
    width = min(a["right"], b["right"]) - max(a["left"], b["left"])
    height = min(a["bottom"], b["bottom"]) - max(a["top"], b["top"])
    return width > 0.5 and height > 0.5


class PhoneTest(ProgramPageTest):
    def check_layout(self, page, what):
        seen = page.evaluate(CONTROLS)
        boxes, width = seen["boxes"], seen["width"]
        self.assertLessEqual(seen["scrollWidth"], width,
                             f"{what}: the page is wider than the screen")
        for name, box in boxes.items():
            self.assertGreaterEqual(box["left"], 0, f"{what}: {name} starts left of the screen")
            self.assertLessEqual(box["right"], width, f"{what}: {name} passes the screen's right")
            self.assertGreaterEqual(box["top"], 0, f"{what}: {name} starts above the page")
            if box["text"].strip():
                self.assertGreaterEqual(box["font"], 16, f"{what}: {name}'s text is small")
        names = sorted(boxes)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                self.assertFalse(overlap(boxes[a], boxes[b]), f"{what}: {a} lies on {b}")
        rows = sorted((n for n in boxes if n.startswith("lblSet")), key=lambda n: boxes[n]["top"])
        order = [n for step in ORDER for n in (rows if step == "ROWS" else [step]) if n in boxes]
        tops = [boxes[n]["top"] for n in order]
        self.assertEqual(tops, sorted(tops), f"{what}: the controls stand out of order: {order}")
        return boxes

    def tap(self, page, selector):
        # The user brings it on screen first, as a finger scrolls the page.
        page.evaluate(f"document.querySelector({selector!r}).scrollIntoView({{block: 'center'}})")
        page.settle()
        page.tap_element(selector)
        page.settle()

    def test_a_phone_holds_every_control_and_takes_a_run_and_clear_by_touch(self):
        for width, height, scale in PHONES:
            with self.subTest(phone=f"{width}x{height}"):
                page = self.open_program(width, height, mobile=True, touch=True, scale=scale)
                self.assertEqual(page.evaluate("[innerWidth, innerHeight]"), [width, height])
                at_start = self.check_layout(page, "at start")
                for name in ORDER[:-4] + ORDER[-3:]:
                    if name != "ROWS":
                        self.assertIn(name, at_start, f"{name} is not on show")
                self.assertTrue(all(b["bottom"] <= height for b in at_start.values()),
                                "a control at start is below the screen")

                self.tap(page, "#opt4Box")
                for _ in range(19):
                    self.tap(page, "#hsbHowMany .arrow.right")
                self.assertEqual(page.evaluate("txtHowMany.value.trim()"), "20")
                self.tap(page, "#cmdDoQuickPick")
                rows = self.rows(page)
                self.assertEqual(len(rows), 20)
                for row in rows:
                    self.assertEqual(len(re.findall(r"\d", row)), 4, f"not a Pick 4 game: {row}")
                self.check_layout(page, "after a run of 20")

                self.tap(page, "#cmdClear")
                self.assertEqual(self.rows(page), [])
                self.check_layout(page, "after Clear")


if __name__ == "__main__":
    unittest.main()
