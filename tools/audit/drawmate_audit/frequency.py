"""Each number's frequency, over the whole game and at each draw position."""
import numpy as np
from scipy import stats

from drawmate_audit.result import TestResult, chi_square_upper


def position_correlation(game):
    """The correlation of the indicators 'number v at position i' and 'number v
    at position j' (i != j), over the same v: -1/(span - 1) where a game's
    numbers differ (v at one position rules it out at the others), else 0."""
    return -1 / (game.span - 1) if game.distinct else 0.0


def number_frequency(tally):
    """Counts of each number over all positions against count/span of the
    games each. Where numbers differ, one game's counts are tied together and
    the plain chi-square is (span - count)/(span - 1) times a chi-square with
    span - 1 degrees of freedom: the statistic is scaled back to that law."""
    game, games = tally.game, tally.games
    counts = tally.positions.sum(axis=0)
    expected = games * game.count / game.span
    scale = (game.span - game.count) / (game.span - 1) if game.distinct else 1.0
    statistic = float(((counts - expected) ** 2 / expected).sum() / scale)
    dof = game.span - 1
    # The band a count stays in 999 times in 1,000 under a fair draw: binomial,
    # over the games (a number is in a game or not) where numbers differ, else
    # over every digit drawn.
    trials, share = ((games, game.count / game.span) if game.distinct
                     else (games * game.count, 1 / game.span))
    sd = np.sqrt(trials * share * (1 - share))
    return TestResult(game.name, "frequency", "each number's frequency", statistic, dof,
                      chi_square_upper(statistic, dof), f"chi-square, {dof} degrees of freedom",
                      figures={"counts": counts.tolist(), "expected": expected,
                               "band": float(stats.norm.isf(0.0005) * sd)})


def position_contrast(tally):
    """Each number's count at each position less its mean over the positions,
    and the variance of one such cell under a fair draw (exchangeable cells:
    the statistic's isotropic variance times its rank over the cells)."""
    game, games = tally.game, tally.games
    contrast = tally.positions - tally.positions.mean(axis=0)
    scale = 1 - position_correlation(game)
    k, m = game.count, game.span
    variance = games / m * scale * (k - 1) * (m - 1) / (k * m)
    return contrast, scale, variance


def position_frequency(tally):
    """Each number's frequency at each position against its frequency over all
    positions: the position-by-number counts less each number's mean over the
    positions. Its chi-square is span/(span - 1) times a chi-square with
    (count - 1)(span - 1) degrees of freedom where numbers differ (positions
    exclude each other), a plain chi-square where they do not."""
    game, games = tally.game, tally.games
    contrast, scale, _ = position_contrast(tally)
    statistic = float((contrast ** 2).sum() / (games / game.span) / scale)
    dof = (game.count - 1) * (game.span - 1)
    return TestResult(game.name, "position", "each number's frequency at each draw position",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"counts": tally.positions.tolist()})
