"""The clean-room check's reading of test results, against what ctest itself
writes: a small CTest project with a test of each outcome, run through test
presets as `make test` runs the project's own; and the wording of its
summary.

  clean_room_test.py SOURCE_DIR CMAKE CTEST [unittest options]
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE_DIR, CMAKE, CTEST = sys.argv[1:4]
del sys.argv[1:4]
sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, os.path.join(SOURCE_DIR, "scripts"))
from clean_room.results import (minutes, read_suite, suite_figures, summary,  # noqa: E402
                                test_suites, junit_files)

# One test of each outcome ctest knows, in a project with two test presets.
PROJECT = """\
cmake_minimum_required(VERSION 3.25)
project(outcomes NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME passes_too COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME skips_by_status COMMAND sh -c "exit 77")
set_tests_properties(skips_by_status PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME skips_by_output COMMAND sh -c "echo '[  SKIPPED ] no display'")
set_tests_properties(skips_by_output PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED")
add_test(NAME program_missing COMMAND /nonexistent/program)
add_test(NAME disabled COMMAND true)
set_tests_properties(disabled PROPERTIES DISABLED TRUE)
add_test(NAME times_out COMMAND sleep 10)
set_tests_properties(times_out PROPERTIES TIMEOUT 0.5)
"""
PRESETS = """\
{"version": 6,
 "configurePresets": [{"name": "all", "binaryDir": "${sourceDir}/build/all"},
                      {"name": "other", "binaryDir": "${sourceDir}/build/other"}],
 "testPresets": [
   {"name": "all", "configurePreset": "all", "output": {"outputJUnitFile": "results.xml"}},
   {"name": "passing", "configurePreset": "other", "filter": {"include": {"name": "^passes"}},
    "output": {"outputJUnitFile": "passing.xml"}},
   {"name": "none", "configurePreset": "other", "filter": {"include": {"name": "^nothing$"}},
    "output": {"outputJUnitFile": "none.xml"}},
   {"name": "no-results", "configurePreset": "other"}]}
"""


class TestResults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.tree = cls.folder.name
        for name, text in (("CMakeLists.txt", PROJECT), ("CMakePresets.json", PRESETS)):
            with open(os.path.join(cls.tree, name), "w", encoding="utf-8") as file:
                file.write(text)
        for preset in ("all", "other"):
            cls.run_in_tree(CMAKE, "--preset", preset)
        # The second preset runs first; timestamps are to the second.
        cls.run_in_tree(CTEST, "--preset", "passing")
        cls.run_in_tree(CTEST, "--preset", "none")
        time.sleep(1.1)
        cls.run_in_tree(CTEST, "--preset", "all")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def run_in_tree(cls, *argv):
        subprocess.run(argv, cwd=cls.tree, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, LC_ALL="C.UTF-8"))

    def test_each_outcome_is_counted_as_ctest_counts_it(self):
        suite = read_suite(os.path.join(self.tree, "build/all/results.xml"))
        self.assertEqual((suite.passed, suite.failed, suite.skipped, suite.not_run,
                          suite.disabled), (2, 2, 2, 1, 1))
        # As ctest's own summary says: "57% tests passed, 3 tests failed out of 7".
        self.assertEqual((suite.tests, suite.unsuccessful, suite.left_out), (7, 3, 4))

    def test_the_presets_name_the_results_files(self):
        self.assertEqual(junit_files(self.tree), [
            os.path.join(self.tree, "build/all/results.xml"),
            os.path.join(self.tree, "build/other/passing.xml"),
            os.path.join(self.tree, "build/other/none.xml")])

    def test_the_suites_come_in_the_order_they_ran(self):
        # A preset that found no tests wrote results, but ran no suite.
        self.assertTrue(os.path.exists(os.path.join(self.tree, "build/other/none.xml")))
        suites, unreadable = test_suites(self.tree)
        self.assertEqual([os.path.basename(suite.file) for suite in suites],
                         ["passing.xml", "results.xml"])
        self.assertEqual(unreadable, [])
        self.assertEqual(suite_figures(suites), "2 tests, 0 failed;7 tests, 3 failed")

    def test_results_cut_short_are_unreadable_not_passed(self):
        with tempfile.TemporaryDirectory() as tree:
            for name, text in (("CMakePresets.json", PRESETS),
                               ("build/all/results.xml", '<?xml version="1.0"?>\n<testsuite '),
                               ("build/other/passing.xml", "<testcase/>")):
                os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
                with open(os.path.join(tree, name), "w", encoding="utf-8") as file:
                    file.write(text)
            suites, unreadable = test_suites(tree)
        self.assertEqual(suites, [])
        self.assertEqual(unreadable, ["build/all/results.xml", "build/other/passing.xml"])
        with self.assertRaises(ValueError):
            read_suite(os.path.join(self.tree, "CMakePresets.json"))

    def test_the_project_presets_write_a_results_file_in_each_build(self):
        files = junit_files(SOURCE_DIR)
        self.assertEqual([os.path.relpath(os.path.dirname(f), SOURCE_DIR) for f in files],
                         ["build/dev", "build/asan", "build/windows", "build/web"])


class TestWording(unittest.TestCase):
    def test_wall_times(self):
        for seconds, text in ((0, "0m00s"), (59.9, "0m59s"), (125, "2m05s"), (3600, "60m00s")):
            self.assertEqual(minutes(seconds), text)

    def test_a_release_summary(self):
        passing = ["make run as a user: PASS, window shown", "make test as root: PASS in 9m00s"]
        failing = passing + ["make web as a user: FAIL in 1m00s (make status 2)"]
        cases = (
            (passing, "PASS, 2 of 2 steps passed"),
            (failing, "FAIL, 2 of 3 steps passed"),
            ([], "FAIL, 0 of 0 steps passed"),
        )
        for lines, verdict in cases:
            with self.subTest(verdict=verdict):
                self.assertEqual(summary("13", "trixie", lines),
                                 [f"  Debian 13 (trixie): {verdict}"]
                                 + [f"    {line}" for line in lines])


if __name__ == "__main__":
    unittest.main()
