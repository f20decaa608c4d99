"""Identical games: how many pairs of games are the same game (the same
numbers in any order where numbers differ, the same digits in the same order
where they may repeat), against the law of a fair draw."""
import math

import numpy as np
from scipy import stats

from drawmate_audit.result import TestResult

FEW_PAIRS = 100  # expected pairs below which their count is read as Poisson


def identical_pair_cumulants(games, possible):
    """Mean, variance and third cumulant of the number of pairs of identical
    games among `games` drawn evenly from `possible`. Two pairs' indicators
    are independent unless they are the same pair; three are jointly
    dependent only as a triangle (three games in one cell, chance p^2)."""
    p = 1 / possible
    pairs, triangles = math.comb(games, 2), math.comb(games, 3)
    return (pairs * p, pairs * p * (1 - p),
            pairs * p * (1 - p) * (1 - 2 * p) + 6 * triangles * (p * p - p ** 3))


def upper_tail(count, games, possible):
    """P(at least `count` pairs) under a fair draw, and the law's words: Poisson
    while few pairs are expected, else a Pearson type III (a shifted gamma)
    with the exact mean, variance and skewness."""
    mean, variance, third = identical_pair_cumulants(games, possible)
    if mean < FEW_PAIRS:
        return (float(stats.poisson.sf(count - 1, mean)),
                f"Poisson, mean {mean:,.4g}", True)
    shape = 4 * variance ** 3 / third ** 2
    scale = third / (2 * variance)
    shift = mean - shape * scale
    p = float(stats.gamma.sf(count - 0.5 - shift, shape, scale=scale))
    return (p, f"Pearson type III with the exact mean {mean:,.6g}, variance and skewness "
               f"of {games:,} games over {possible:,} possible games", False)


def identical_pairs(counts, piece=1 << 20):
    """The pairs of games that fall in the same cell, a piece of the table at a
    time (the whole table in floating point would be twice its size again)."""
    total = 0.0
    for start in range(0, counts.size, piece):
        part = counts[start:start + piece].astype(np.float64)
        total += float((part * (part - 1)).sum()) / 2
    return total


def identical(tally):
    game, games = tally.game, tally.games
    pairs = identical_pairs(tally.identical)
    p_value, law, discrete = upper_tail(pairs, games, tally.possible)
    what = (f"pairs of identical games, out of {tally.possible:,} possible sets"
            if game.distinct else
            f"pairs of identical games, out of the {tally.possible:,} possible games")
    return TestResult(game.name, "identical", what, pairs, None, p_value, law,
                      figures={"pairs": pairs,
                               "expected": identical_pair_cumulants(games, tally.possible)[0]},
                      discrete=discrete)
