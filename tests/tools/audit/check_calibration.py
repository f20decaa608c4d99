#!/usr/bin/python3
"""The audit's laws and scale factors, checked on draws known to be fair: over
many small samples from NumPy's generator (a fixed seed, so the same samples
every run), each chi-square test's p-values must be spread evenly over 0 to 1
(Kolmogorov-Smirnov). A wrong degree of freedom, a missing correction for
numbers that exclude each other, or a wrong exact law skews them at once,
where the planted faults would still be caught.

  check_calibration.py MODULES_DIR
"""
import importlib.util
import sys

for module in ("numpy", "scipy", "matplotlib"):
    if importlib.util.find_spec(module) is None:
        print(f"SKIPPED: Python's {module} is not installed (scripts/install-deps test installs it)")
        sys.exit(77)

import numpy as np  # noqa: E402
from scipy import stats  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, sys.argv[1])
from drawmate_audit.battery import run_battery  # noqa: E402
from drawmate_audit.games import GAMES  # noqa: E402
from drawmate_audit.identical import identical_pairs, upper_tail  # noqa: E402
from drawmate_audit.tally import Tally  # noqa: E402
from checks import check, finish  # noqa: E402

SAMPLES = 300
GAMES_PER_SAMPLE = 5000
# Per test. With the fixed seed the outcome is the same every run, so the check
# cannot fail by chance: NumPy 1.24 (Debian 12) and 2.2 (Debian 13) draw the same
# samples and give the same figures, the smallest p 0.06. Only a change of
# NumPy's streams would draw new samples, which the 30 tests then fail with
# chance 0.003 at most, once, not at random from run to run.
LEVEL = 1e-4

rng = np.random.default_rng(20261224)
p_values = {}
for game in GAMES:
    every_number = np.tile(np.arange(game.span), (GAMES_PER_SAMPLE, 1))
    for _ in range(SAMPLES):
        if game.distinct:
            numbers = rng.permuted(every_number, axis=1)[:, :game.count]
        else:
            numbers = rng.integers(0, game.span, (GAMES_PER_SAMPLE, game.count))
        tally = Tally(game, GAMES_PER_SAMPLE)
        tally.add(numbers.astype(np.uint8))
        for result in run_battery(tally):
            # The exact counts' tests are too discrete for this check.
            if not result.discrete:
                p_values.setdefault((game.name, result.name), []).append(result.p_value)

# The identical games' law where the games above are too few to show it (Lotto's
# 5,000 games expect under one pair): games drawn evenly from a number of
# possible games, sparse and dense, with many pairs expected.
for possible, games in ((100_000, 20_000), (1_000_000, 100_000), (1_000, 100_000)):
    for _ in range(SAMPLES):
        counts = np.bincount(rng.integers(0, possible, games), minlength=possible)
        p_values.setdefault((f"{games:,} of {possible:,}", "identical law"), []).append(
            upper_tail(identical_pairs(counts), games, possible)[0])

for (game, test), values in p_values.items():
    fit = stats.kstest(values, "uniform")
    check(fit.pvalue > LEVEL, f"{game} {test}: p-values uniform "
          f"(KS D = {fit.statistic:.3f}, p = {fit.pvalue:.3g}, mean {np.mean(values):.3f})")
finish()
