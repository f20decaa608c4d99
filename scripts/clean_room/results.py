"""The figures of the clean-room check's steps: a test suite's results as
ctest writes them (--output-junit), a wall time, and one release's summary.

    suites = test_suites(clone)          # each test preset's results, in the order run
    suite_figures(suites)                # "412 tests, 0 failed;..."
    summary("12", "bookworm", lines)     # "  Debian 12 (bookworm): PASS, 8 of 8 steps passed"
"""
import dataclasses
import json
import os
import xml.etree.ElementTree as ElementTree


@dataclasses.dataclass(frozen=True)
class Suite:
    """One ctest run's results, counted as ctest's own summary counts them."""
    file: str
    started: str    # ctest's timestamp of the run
    passed: int
    failed: int     # ran and failed
    skipped: int    # ran and asked to be skipped (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION)
    not_run: int    # could not be started (a missing program, a failed fixture)
    disabled: int

    @property
    def tests(self):
        """The tests ctest's summary line counts: all but the disabled ones."""
        return self.passed + self.failed + self.skipped + self.not_run

    @property
    def unsuccessful(self):
        """What ctest's summary line calls failed: a test not run fails too."""
        return self.failed + self.not_run

    @property
    def left_out(self):
        """The tests that were skipped, not run or disabled."""
        return self.skipped + self.not_run + self.disabled


def read_suite(path):
    """The results ctest wrote to `path` with --output-junit. Raises ValueError
    when the file is not such results."""
    try:
        suite = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"{path}: {error}") from None
    if suite.tag != "testsuite":
        raise ValueError(f"{path}: not a test suite but <{suite.tag}>")
    counts = dict(passed=0, failed=0, skipped=0, not_run=0, disabled=0)
    for case in suite.iter("testcase"):
        status = case.get("status")
        skipped = case.find("skipped")
        if status == "disabled":
            counts["disabled"] += 1
        elif case.find("failure") is not None or status == "fail":
            counts["failed"] += 1
        elif skipped is not None and skipped.get("message", "").startswith("SKIP_"):
            counts["skipped"] += 1
        elif status == "run":
            counts["passed"] += 1
        else:
            counts["not_run"] += 1
    return Suite(file=path, started=suite.get("timestamp", ""), **counts)


def junit_files(source_dir):
    """The results file of each test preset of the tree at `source_dir`, as
    CMakePresets.json names it (outputJUnitFile, in the configure preset's
    build folder)."""
    with open(os.path.join(source_dir, "CMakePresets.json"), encoding="utf-8") as file:
        presets = json.load(file)
    build_dirs = {preset["name"]: preset.get("binaryDir", "")
                  for preset in presets.get("configurePresets", [])}
    files = []
    for preset in presets.get("testPresets", []):
        name = preset.get("output", {}).get("outputJUnitFile")
        if not name:
            continue
        build_dir = build_dirs.get(preset.get("configurePreset"), "")
        build_dir = build_dir.replace("${sourceDir}", source_dir)
        files.append(os.path.normpath(os.path.join(source_dir, build_dir, name)))
    return files


def test_suites(source_dir):
    """The results of each test preset that ran tests in the tree at
    `source_dir`, in the order they ran, and the files that are there but
    unreadable. A preset that found no tests is no suite, as ctest, which
    prints no summary line for it, has it."""
    suites, unreadable = [], []
    for path in junit_files(source_dir):
        if not os.path.exists(path):
            continue
        try:
            suite = read_suite(path)
        except ValueError:
            unreadable.append(os.path.relpath(path, source_dir))
            continue
        if suite.tests + suite.disabled:
            suites.append(suite)
    suites.sort(key=lambda suite: suite.started)
    return suites, unreadable


def suite_figures(suites):
    """One "N tests, M failed" for each suite, in the order given."""
    return ";".join(f"{suite.tests} tests, {suite.unsuccessful} failed" for suite in suites)


def minutes(seconds):
    """A wall time as the steps quote it: 125 -> "2m05s"."""
    seconds = int(seconds)
    return f"{seconds // 60}m{seconds % 60:02d}s"


def summary(release, codename, lines):
    """One release's verdict, then its steps' result lines, indented."""
    failed = not lines or any(": FAIL" in line for line in lines)
    passed = sum(": PASS" in line for line in lines)
    verdict = "FAIL" if failed else "PASS"
    head = f"  Debian {release} ({codename}): {verdict}, {passed} of {len(lines)} steps passed"
    return [head] + [f"    {line}" for line in lines]
