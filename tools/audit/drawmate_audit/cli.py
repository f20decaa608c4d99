"""The command line: draws each game with the tool, counting as the games
come, runs every test, decides once, and writes the report. Exit status 0
when every test passes, 1 when any fails (or the tool writes something that
is not games), 2 for bad usage, a folder the report cannot go to, or a tool
that cannot be run, stops writing or fails; 130 when interrupted."""
import argparse
import os
import shlex
import sys

from drawmate_audit.battery import run_battery
from drawmate_audit.decision import decide
from drawmate_audit.facts import audit_facts
from drawmate_audit.figures import game_figure
from drawmate_audit.games import GAMES, Draw, GameReader, NotGames, ToolError
from drawmate_audit.heap import keep_freed_memory
from drawmate_audit.output import OutputError, ReportFolder
from drawmate_audit.progress import Progress
from drawmate_audit.report_html import write_report
from drawmate_audit.summary import write_summary
from drawmate_audit.tally import Tally
from drawmate_audit.tool import ToolRun
from drawmate_audit.verdict import holm_threshold, verdict_words

DEFAULT_GAMES = 1_000_000
FEWEST_GAMES = 1_000
MOST_GAMES = 10 ** 12
DEFAULT_TIMEOUT = 120


def game_count(text):
    if not text.isdigit() or not FEWEST_GAMES <= int(text) <= MOST_GAMES:
        raise argparse.ArgumentTypeError(
            f"'{text}' is not a whole number from {FEWEST_GAMES:,} to 10^12")
    return int(text)


def seconds(text):
    try:
        value = float(text)
    except ValueError:
        value = 0
    if not 0 < value < float("inf"):
        raise argparse.ArgumentTypeError(f"'{text}' is not a number of seconds above 0")
    return value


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
    p.add_argument("--timeout", type=seconds, default=DEFAULT_TIMEOUT, metavar="SECONDS",
                   help="stop a tool that writes nothing for this long "
                        f"(default {DEFAULT_TIMEOUT})")
    return p


def draw(tool, game, count, timeout, progress):
    """The counts of `count` games of `game`, read from the tool as it writes."""
    tally = Tally(game, count)
    reader = GameReader(game, count)
    run = ToolRun(tool, game, count, timeout)
    try:
        for piece in run:
            tally.add(reader.feed(piece))
            progress.update(game, reader.games, count)
        numbers, digest = reader.finish()
        tally.add(numbers)
    finally:
        run.stop()
    progress.update(game, count, count, final=True)
    return Draw(game, tally, digest)


def draw_and_test(arguments, progress):
    """Each kind's draw and every test's result: each kind tested as soon as it
    is drawn and its counts let go, so that only one kind's are held at once."""
    draws, results = [], []
    for game in GAMES:
        drawn = draw(arguments.tool, game, arguments.games, arguments.timeout, progress)
        results += run_battery(drawn.tally)
        drawn.tally = None
        draws.append(drawn)
    return draws, results


def report(arguments, version, folder, draws, results):
    passed = decide(results)
    verdict = verdict_words(results, passed)
    threshold = holm_threshold(len(results))
    figures = {d.game.name: game_figure(d.game, [r for r in results if r.game == d.game.name],
                                        threshold) for d in draws}
    facts = audit_facts(version, arguments.tool, arguments.games, arguments.out)
    write_report(folder.staging("index.html"), facts, draws, results, figures, passed, verdict)
    write_summary(folder.staging("summary.json"), facts, draws, results, passed, verdict)
    folder.publish()
    print(verdict)
    for r in results:
        if not r.passed:
            print(f"FAIL: {r.game} {r.name} ({r.title}): p = {r.p_value:.3g}")
    print(f"report: {os.path.join(arguments.out, 'index.html')}")
    return 0 if passed else 1


def failed(folder, progress, message, status):
    progress.abandon()
    removed = folder.discard()
    if removed:
        message += f" (the earlier report in {folder.path} was removed)"
    print(f"drawmate-audit: {message}", file=sys.stderr)
    return status


def main(argv, version, default_tool):
    arguments = parser(default_tool).parse_args(argv)
    try:
        folder = ReportFolder(arguments.out)
    except OutputError as error:
        print(f"drawmate-audit: {error}", file=sys.stderr)
        return 2
    progress = Progress(sys.stderr)
    keep_freed_memory()
    try:
        draws, results = draw_and_test(arguments, progress)
        return report(arguments, version, folder, draws, results)
    except ToolError as error:
        return failed(folder, progress, str(error), 2)
    except NotGames as error:
        return failed(folder, progress, f"FAIL: the tool's output is not games: {error}", 1)
    except KeyboardInterrupt:
        return failed(folder, progress, "interrupted", 130)
    except OSError as error:
        return failed(folder, progress, f"the report cannot be written: {error}", 2)
