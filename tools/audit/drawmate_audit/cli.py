"""The command line: draws each game with the tool, runs every test, decides
once, and writes the report.  Exit status 0 when every test passes, 1 when any
fails (or the tool writes something that is not games), 2 for bad usage or a
tool that cannot be run."""
import argparse
import os
import shlex
import sys

from drawmate_audit.battery import run_battery
from drawmate_audit.decision import decide
from drawmate_audit.facts import audit_facts
from drawmate_audit.figures import game_figure
from drawmate_audit.games import GAMES, NotGames, ToolError, draw
from drawmate_audit.report_html import write_report
from drawmate_audit.summary import write_summary
from drawmate_audit.verdict import holm_threshold, verdict_words

DEFAULT_GAMES = 1_000_000
FEWEST_GAMES = 1_000
MOST_GAMES = 10 ** 12


def game_count(text):
    if not text.isdigit() or not FEWEST_GAMES <= int(text) <= MOST_GAMES:
        raise argparse.ArgumentTypeError(
            f"'{text}' is not a whole number from {FEWEST_GAMES:,} to 10^12")
    return int(text)


def tool_command(text):
    command = shlex.split(text)
    if not command:
        raise argparse.ArgumentTypeError("the tool is empty")
    return command


def parser(default_tool):
    p = argparse.ArgumentParser(
        prog="drawmate-audit",
        description="Draws games of Lotto, Fantasy 5, Pick 4 and Pick 3 with a draw tool and "
                    "tests them for any sign of bias; writes DIR/index.html and "
                    "DIR/summary.json.")
    p.add_argument("--tool", type=tool_command, default=[default_tool], metavar="PROGRAM",
                   help="the draw tool: a program taking --game NAME --count N and writing "
                        "one game a line (a command with arguments is split as a shell "
                        f"would); default {default_tool}")
    p.add_argument("--games", type=game_count, default=DEFAULT_GAMES, metavar="N",
                   help=f"games of each kind (default {DEFAULT_GAMES:,})")
    p.add_argument("--out", default="drawmate-audit-report", metavar="DIR",
                   help="where the report goes (default drawmate-audit-report)")
    return p


def main(argv, version, default_tool):
    arguments = parser(default_tool).parse_args(argv)
    try:
        draws = [draw(arguments.tool, game, arguments.games) for game in GAMES]
    except ToolError as error:
        print(f"drawmate-audit: {error}", file=sys.stderr)
        return 2
    except NotGames as error:
        print(f"drawmate-audit: FAIL: the tool's output is not games: {error}", file=sys.stderr)
        return 1
    results = [result for d in draws for result in run_battery(d)]
    passed = decide(results)
    verdict = verdict_words(results, passed)
    threshold = holm_threshold(len(results))
    figures = {d.game.name: game_figure(d.game, [r for r in results if r.game == d.game.name],
                                        threshold) for d in draws}
    facts = audit_facts(version, arguments.tool, arguments.games, arguments.out)
    os.makedirs(arguments.out, exist_ok=True)
    write_report(os.path.join(arguments.out, "index.html"), facts, draws, results, figures,
                 passed, verdict)
    write_summary(os.path.join(arguments.out, "summary.json"), facts, draws, results, passed,
                  verdict)
    print(verdict)
    for r in results:
        if not r.passed:
            print(f"FAIL: {r.game} {r.name} ({r.title}): p = {r.p_value:.3g}")
    print(f"report: {os.path.join(arguments.out, 'index.html')}")
    return 0 if passed else 1
