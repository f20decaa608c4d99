"""The program's own page, as the site is built, keeps running once it has
started: a message box needs the program to wait for its OK, so About opens
its box from the menu, OK closes it and gives the focus back, and the window
takes input again. (The behaviour table runs on its own test page; this is
the program users get.)"""
import unittest

from program_page import ProgramPageTest

BOX = r"""
(() => {
  const box = document.getElementById('messageBox');
  if (!box || !box.open) return null;
  return {title: document.getElementById('messageTitle').textContent,
          prompt: document.getElementById('messagePrompt').textContent,
          focus: document.activeElement.id};
})()
"""


class MessageBoxTest(ProgramPageTest):
    def test_about_waits_for_its_ok_and_the_window_goes_on_after(self):
        page = self.open_program()
        caption = page.evaluate("document.getElementById('caption').textContent")
        focused = page.evaluate("document.activeElement.id")
        self.assertTrue(focused)

        self.choose(page, "mnuHelp", "mnuAbout")
        box = page.wait_for(BOX)
        self.assertEqual(box["title"], f"About {caption}")
        self.assertRegex(box["prompt"], rf"^{caption} Version \d+\.\d+$")
        self.assertEqual(box["focus"], "messageOk")

        page.click_element("#messageOk")
        page.settle()
        self.assertIsNone(page.evaluate("document.getElementById('messageBox')"))
        self.assertEqual(page.evaluate("document.activeElement.id"), focused)

        page.click_element("#cmdDoQuickPick")
        page.settle()
        self.assertEqual(len(self.rows(page)), 1)


if __name__ == "__main__":
    unittest.main()
