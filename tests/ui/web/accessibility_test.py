"""The program's page as assistive technology finds it: axe-core (the version
the lock file pins) finds no violation at start, after a run and with a
message box open; and the browser's accessibility tree, which a screen reader
reads, gives the controls the names, roles and states the desktop window gives
them."""
import os
import unittest

from program_page import ProgramPageTest

AXE = os.environ.get("DRAWMATE_AXE_CORE", "")


class AccessibilityTest(ProgramPageTest):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(AXE):
            raise unittest.SkipTest(f"no axe-core at {AXE!r} (its install step did not run)")
        with open(AXE, encoding="utf-8") as f:
            cls.axe_source = f.read()
        super().setUpClass()

    def violations(self, page):
        if not page.evaluate("typeof axe !== 'undefined'"):
            page.evaluate(self.axe_source)
        found = page.evaluate(
            "axe.run(document).then(r => r.violations.map(v => v.id + ': ' + v.help + ' ('"
            " + v.nodes.map(n => n.target.join(' ')).join(', ') + ')'))",
            await_promise=True, timeout=60)
        return found

    def test_no_violation_at_start_after_a_run_and_with_a_message_box_open(self):
        page = self.open_program()
        self.assertEqual(self.violations(page), [], "at start")

        self.set_count(page, 20)
        page.click_element("#cmdDoQuickPick")
        page.settle()
        self.assertEqual(len(self.rows(page)), 20)
        self.assertEqual(self.violations(page), [], "after a run")

        self.choose(page, "mnuHelp", "mnuAbout")
        self.assertTrue(page.wait_for("document.getElementById('messageBox')?.open"))
        self.assertEqual(self.violations(page), [], "with the About box open")
        page.click_element("#messageOk")
        page.settle()

    def test_no_violation_on_a_phone(self):
        page = self.open_program(360, 740, mobile=True, touch=True, scale=2)
        page.tap_element("#cmdDoQuickPick")
        page.settle()
        self.assertEqual(self.violations(page), [])

    def node(self, nodes, role, name):
        found = [n for n in nodes if n["role"] == role and n["name"] == name]
        self.assertEqual(len(found), 1, f"{role} {name!r}: {len(found)} found")
        return found[0]

    def test_a_screen_reader_gets_the_names_roles_and_states(self):
        page = self.open_program()
        self.set_count(page, 3)
        nodes = page.accessibility_tree()
        for name in ("Do Quick Picks", "Print", "Clear", "Exit"):
            self.node(nodes, "button", name)
        lotto = self.node(nodes, "radio", "Lotto")
        self.assertEqual(lotto["properties"].get("checked"), "true")
        for name in ("Fantasy 5", "Pick 4", "Pick 3"):
            self.assertEqual(self.node(nodes, "radio", name)["properties"].get("checked"), "false")
        count = self.node(nodes, "scrollbar", "How Many Games?")
        self.assertEqual(str(count["value"]), "3")
        self.assertEqual(count["properties"].get("valuemin"), 1)
        self.assertEqual(count["properties"].get("valuemax"), 20)
        self.assertEqual(self.node(nodes, "button", "Print")["properties"].get("disabled"), True)

        self.choose(page, "mnuDrawmate", "mnuPrintOptions")
        nodes = page.accessibility_tree()
        self.assertEqual(self.node(nodes, "menuitemcheckbox", "Printing Off")["properties"]
                         .get("checked"), "true")
        self.assertEqual(self.node(nodes, "menuitemcheckbox", "Printing On")["properties"]
                         .get("checked"), "false")


if __name__ == "__main__":
    unittest.main()
