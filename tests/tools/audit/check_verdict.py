#!/usr/bin/python3
"""Runs drawmate-audit and checks its verdict, its exit status and its report.

  check_verdict.py AUDIT [--tool "PROGRAM ARGS"] --games N --status S
                   [--fail GAME:TEST ...] [--clean GAME ...] [--same-twice]
                   [--confirm-bias] [--names-tool PROGRAM]

--fail names tests that must fail, --clean games none of whose tests may fail;
with --status 0 every test must pass. --same-twice runs the audit twice and
requires the same summary but for the time. --names-tool: the report must name
PROGRAM as the tool it audited (the audit's own default when --tool is not given).

--confirm-bias is for a tool that draws fresh games from a fresh seed at every
run and is meant to be fair (the real draw tool): one audit finds bias in a fair
draw with chance at most 0.001 (the report's family-wise level), which would make
the test fail one run in 1,000. So evidence of bias is confirmed before the test
fails: the tool is audited once more, on new games, and that second audit's
verdict is the test's. A fair tool fails two independent audits with chance at
most 0.001^2 = 10^-6. A bias the audit catches at this size is caught by both: the
planted faults' tests show the audit catching each of them (their CMakeLists
says by how far), and the test that plants a fault under --confirm-bias shows the second audit
failing it too.

Exit 77 (skipped) when Python's NumPy, SciPy or Matplotlib is missing
(scripts/install-deps test installs them).
"""
import argparse
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile

from checks import check, finish

for module in ("numpy", "scipy", "matplotlib"):
    if importlib.util.find_spec(module) is None:
        print(f"SKIPPED: Python's {module} is not installed (scripts/install-deps test installs it)")
        sys.exit(77)

GAMES = ("lotto", "fantasy5", "pick4", "pick3")
TESTS_PER_GAME = 15


def run_audit(arguments, out):
    """The audit's exit status, its summary and what it said."""
    command = [arguments.audit, "--games", str(arguments.games), "--out", out]
    if arguments.tool:
        command[1:1] = ["--tool", arguments.tool]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    print(run.stdout + run.stderr, end="")
    with open(os.path.join(out, "summary.json"), encoding="utf-8") as summary:
        return run.returncode, json.load(summary), run.stdout


def judged_audit(arguments, scratch):
    """The audit whose verdict the test judges: the first, or under
    --confirm-bias, when the first finds bias, a second one on fresh games."""
    out = os.path.join(scratch, "first")
    status, summary, stdout = run_audit(arguments, out)
    if arguments.confirm_bias and status == 1 and not summary["passed"]:
        print("note: the first audit found evidence of bias; confirming it with a second "
              "audit on fresh games, whose verdict is the test's")
        out = os.path.join(scratch, "confirmation")
        status, summary, stdout = run_audit(arguments, out)
    check(status == arguments.status, f"exit status {status}, expected {arguments.status}")
    return out, summary, stdout


def check_report(arguments, out, summary, stdout):
    with open(os.path.join(out, "index.html"), encoding="utf-8") as page:
        report = page.read()
    sources = re.findall(r"src='([^']*)'", report)
    check(len(sources) == len(GAMES) and all(s.startswith("data:image/png;base64,")
                                              for s in sources),
          "the report holds one picture per game, inside the page")
    check(not re.search(r"(href|src)=['\"]?(https?:|//|file:)", report),
          "the report refers to nothing outside it")
    if arguments.names_tool:
        check(summary["tool"] == arguments.names_tool,
              f"the report names {arguments.names_tool} as the tool (it says {summary['tool']})")
    for fact in ("version", "tool", "time", "seed_source"):
        check(str(summary[fact]) in report.replace("&#x27;", "'"), f"the report states the {fact}")
    check(summary["verdict"] in report.replace("&#x27;", "'") and summary["verdict"] in stdout,
          "the report and the command say the verdict")
    check(summary["games_per_kind"] == int(re.search(r"([\d,]+) of each game",
                                                     report)[1].replace(",", "")),
          "the report states the games drawn")
    for game in GAMES:
        tests = summary["games"][game]["tests"]
        check(len(tests) == TESTS_PER_GAME, f"{game}: {TESTS_PER_GAME} tests")
        for test in tests:
            check(0 <= test["p_value"] <= 1 and (test["passed"] ==
                                                 (test["holm_adjusted_p_value"] > 0.001)),
                  f"{game} {test['name']}: a p-value and the verdict Holm's procedure gives")


def check_verdicts(arguments, summary):
    verdicts = {(game, test["name"]): test["passed"] for game in GAMES
                for test in summary["games"][game]["tests"]}
    for named in arguments.fail:
        game, test = named.split(":")
        check(verdicts[(game, test)] is False, f"{game} {test} fails")
    for game in arguments.clean:
        check(summary["games"][game]["passed"], f"every {game} test passes")
    if arguments.status == 0:
        check(summary["passed"] and all(verdicts.values()), "every test passes")
        check(summary["verdict"].startswith("No evidence of bias at this size"),
              "the verdict says no evidence of bias at this size")
    else:
        check(not summary["passed"] and summary["verdict"].startswith("Evidence of bias"),
              "the verdict says evidence of bias")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("audit")
    p.add_argument("--tool")
    p.add_argument("--games", type=int, required=True)
    p.add_argument("--status", type=int, required=True)
    p.add_argument("--fail", nargs="*", default=[])
    p.add_argument("--clean", nargs="*", default=[])
    p.add_argument("--same-twice", action="store_true")
    p.add_argument("--confirm-bias", action="store_true")
    p.add_argument("--names-tool")
    arguments = p.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        out, summary, stdout = judged_audit(arguments, scratch)
        check_report(arguments, out, summary, stdout)
        check_verdicts(arguments, summary)
        if arguments.same_twice:
            status, again, _ = run_audit(arguments, os.path.join(scratch, "second"))
            check(status == arguments.status,
                  f"the second run's exit status {status}, expected {arguments.status}")
            for s in (summary, again):
                del s["time"]
                del s["command"]
            check(summary == again, "the same games give the same summary")
    finish()


main()
