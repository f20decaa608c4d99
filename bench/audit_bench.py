#!/usr/bin/python3
"""drawmate-audit's time and memory at two sizes, 10^5 and 10^7 games of each
kind (three runs each, the median kept): the memory must be the same at both
(target: below 200 MB), and 10^7 games of each kind take under 20 s of the
audit's own CPU. The draw tool runs beside the audit on a core of its own; its
CPU, measured alone, is taken from the total the two report together.

  audit_bench.py AUDIT JSON_OUT
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = (100_000, 10_000_000)
RUNS = 3
GAMES = ("lotto", "fantasy5", "pick4", "pick3")


def measured(command):
    """Wall time, CPU (with the children it waited for) and peak memory (MiB)."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status:
        sys.exit(f"{command[0]} ended with status {status}")
    return time.monotonic() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    audit, out = sys.argv[1:]
    tool = os.path.join(os.path.dirname(audit), "drawmate-sample-games")
    results = []
    with tempfile.TemporaryDirectory() as scratch:
        for games in SIZES:
            tool_cpu = sum(measured([tool, "--game", game, "--count", str(games)])[1]
                           for game in GAMES)
            runs = [measured([audit, "--games", str(games), "--out",
                              os.path.join(scratch, str(games))]) for _ in range(RUNS)]
            wall, cpu, peak = (statistics.median(figure) for figure in zip(*runs))
            results.append({"run_name": f"audit/{games:.0e} games of each kind",
                            "aggregate_name": "median", "time_unit": "s", "real_time": wall,
                            "cpu_time": cpu - tool_cpu, "peak_mib": peak,
                            "label": f"audit's CPU {cpu - tool_cpu:.1f} s, the tool's "
                                     f"{tool_cpu:.1f} s; peak {peak:.0f} MiB"})
            print(f"  {results[-1]['run_name']}: {wall:.1f} s, {results[-1]['label']}")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"benchmarks": results}, f, indent=1)


main()
