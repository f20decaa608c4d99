"""What Print puts on paper from the page: the program's own page in Chromium,
printed to PDF as the browser prints it (its print call recorded instead of
the dialog), read back word by word with pdftotext -bbox. The page must match
the desktop's printed page: letter paper with no margin of the browser's, the
header one inch in from the left and the top, a 12 point fixed-pitch font at
ten characters to the inch, each text at its print column, an empty line after
the header and after each game; and the job goes by its name while the browser
prints."""
import html
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from program_page import ProgramPageTest

INCH = 72.0
COLUMN = INCH / 10  # a print column: one character of the 12 point fixed-pitch font
JOB_NAME = re.compile(r"^Drawmate Zuvivad - (Lotto|Fantasy 5|Pick 4|Pick 3) - (\d+) games? - "
                      r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")

# Where the words of a game line start, as print columns (column 1 at the left
# edge): "[Game", its number, "]", then each number (after its sign's space)
# and the dash after it.
GAME_COLUMNS = {
    "opt6": [11, 17, 19] + [c for k in range(6) for c in (23 + 5 * k, 26 + 5 * k)][:-1],
    "opt3": [11, 17, 19] + [c for k in range(3) for c in (23 + 5 * k, 26 + 5 * k)][:-1],
}


def pdf_lines(pdf):
    """The PDF's pages, each a list of lines top to bottom, each line a list of
    (x_min, y_min, text) left to right."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                         check=True).stdout
    pages = []
    for page in re.findall(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', out, re.S):
        width, height, body = float(page[0]), float(page[1]), page[2]
        words = [(float(x0), float(y0), html.unescape(text)) for x0, y0, text in re.findall(
            r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(.*?)</word>',
            body)]
        lines = {}
        for x, y, text in words:
            lines.setdefault(round(y, 1), []).append((x, y, text))
        pages.append(((width, height), [sorted(lines[y]) for y in sorted(lines)]))
    return pages


class PrintedPageTest(ProgramPageTest):
    @classmethod
    def setUpClass(cls):
        if not shutil.which("pdftotext"):
            raise unittest.SkipTest("no pdftotext (poppler-utils)")
        super().setUpClass()

    def print_run(self, option, games):
        page = self.open_program()
        self.choose(page, "mnuDrawmate", "mnuPrintOptions", "mnuPrintOn")
        page.click_element("#" + option)
        self.set_count(page, games)
        page.click_element("#cmdDoQuickPick")
        page.settle()
        rows = self.rows(page)
        self.assertEqual(len(rows), games)
        page.click_element("#cmdPrint")
        page.settle()
        folder = tempfile.mkdtemp(prefix="drawmate-print-")
        self.addCleanup(shutil.rmtree, folder)
        pdf = os.path.join(folder, "page.pdf")
        page.print_to_pdf(pdf)
        return page, rows, pdf_lines(pdf)

    def assert_at(self, word, x, what):
        self.assertAlmostEqual(word[0], x, delta=0.75,
                               msg=f"{what} ({word[2]!r}) starts at {word[0]:.2f} pt, not {x:.2f}")

    def assert_at_column(self, word, column, what):
        # The page has no margin: column 1 stands at the paper's left edge.
        self.assert_at(word, (column - 1) * COLUMN, what)

    def test_the_games_print_as_on_the_desktop_page(self):
        for option, games in (("opt6", 20), ("opt3", 1)):
            with self.subTest(option=option, games=games):
                page, rows, pages = self.print_run(option, games)
                self.assertEqual(len(pages), 1, "the games take one page")
                (width, height), lines = pages[0]
                self.assertEqual((width, height), (612.0, 792.0), "letter paper")

                header, wish, *game_lines = lines
                self.assertEqual(" ".join(w[2] for w in header), "Drawmate Zuvivad for Windows 95")
                self.assertEqual(" ".join(w[2] for w in wish), "Good Luck !!!")
                self.assert_at(header[0], INCH, "the header")
                self.assert_at(wish[0], INCH, "the wish")
                # The text's top is a little below its line's top, one inch down.
                self.assertGreater(header[0][1], INCH - 1)
                self.assertLess(header[0][1], INCH + 6)

                pitch = wish[0][1] - header[0][1]
                self.assertGreater(pitch, 11.5, "a line is at least the font's size")
                self.assertLess(pitch, 16)
                self.assertEqual(len(game_lines), games)
                for k, (line, row) in enumerate(zip(game_lines, rows)):
                    # after the wish, an empty line; after each game, another
                    self.assertAlmostEqual(line[0][1], wish[0][1] + (2 + 2 * k) * pitch, delta=0.6,
                                           msg=f"game {k + 1}'s line")
                    if line[1][2].endswith("]"):  # "[Game 10" runs into its "]"
                        x, y, text = line[1]
                        line[1:2] = [(x, y, text[:-1]), (x + (len(text) - 1) * COLUMN, y, "]")]
                    texts = [w[2] for w in line]
                    self.assertEqual(texts[:3], ["[Game", str(k + 1), "]"])
                    numbers = [t for t in texts[3:] if t != "-"]
                    self.assertEqual(numbers, re.findall(r"\d+", row),
                                     f"game {k + 1} is not the row on show")
                    self.assertEqual(len(line), len(GAME_COLUMNS[option]))
                    for word, column in zip(line, GAME_COLUMNS[option]):
                        self.assert_at_column(word, column, f"game {k + 1}")

    def test_the_job_is_named_while_the_browser_prints_and_the_page_comes_back(self):
        page, _, _ = self.print_run("opt6", 3)
        titles = page.evaluate("window.drawmatePrintTitles")
        self.assertEqual(len(titles), 1, "one print call")
        match = JOB_NAME.match(titles[0])
        self.assertIsNotNone(match, titles[0])
        self.assertEqual(match.groups(), ("Lotto", "3"))
        # Once the browser has printed, the page is the window again, under its own title.
        page.evaluate("window.dispatchEvent(new Event('afterprint'))")
        page.settle()
        self.assertEqual(page.evaluate("document.title"), "Drawmate Zuvivad for Windows 95")
        self.assertTrue(page.evaluate(
            "getComputedStyle(document.getElementById('cmdDoQuickPick')).display !== 'none'"))
        self.assertEqual(page.evaluate("window.drawmatePrintTitles.length"), 1)


if __name__ == "__main__":
    unittest.main()
