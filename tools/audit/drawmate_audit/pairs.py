"""Pairs: how often two numbers fall in one game, beyond what their own
frequencies say."""
import itertools
import math

import numpy as np

from drawmate_audit.result import TestResult, chi_square_upper


def number_pair_residual(tally):
    """Where a game's numbers differ: the span x span table of how far each
    pair's count (the games holding both) is from expected, less the part
    that each number's own frequency explains; its variance per game on that
    part (isotropic there), and its rank."""
    game, games = tally.game, tally.games
    m, k = game.span, game.count
    table = tally.pairs.reshape(m, m)
    table = (table + table.T).astype(float)
    pairs = m * (m - 1) // 2
    share = k * (k - 1) / (m * (m - 1))  # of games holding a given pair
    residual = table - games * share
    np.fill_diagonal(residual, 0)
    # The numbers' own part: what a+b's row sums give the pair (a, b).
    rows = residual.sum(axis=1)
    pure = residual - (rows[:, None] + rows[None, :]) / (m - 2)
    np.fill_diagonal(pure, 0)
    # Variance of one game's pair indicators on the numbers' part and on the rest.
    numbers_part = (k - 1) ** 2 * k * (m - k) / (m * (m - 1) * (m - 2))
    pure_part = (pairs * share * (1 - share) - numbers_part * (m - 1)) / (pairs - m)
    return pure, pure_part, pairs - m


def digit_pair_interaction(tally):
    """For each two positions i < j of a digit game, the span x span table of
    their digits less what the two positions' own frequencies explain, as
    ((i, j), table); its variance per game (isotropic), and its rank."""
    game = tally.game
    m, k = game.span, game.count
    full = tally.pairs.reshape(k, m, k, m)
    expected = tally.games / m ** 2
    tables = []
    for i, j in itertools.combinations(range(k), 2):
        residual = full[i, :, j, :] - expected
        interaction = (residual - residual.mean(axis=0, keepdims=True)
                       - residual.mean(axis=1, keepdims=True) + residual.mean())
        tables.append(((i, j), interaction))
    return tables, 1 / m ** 2, math.comb(k, 2) * (m - 1) ** 2


def standardised_pairs(tally):
    """Each pair's cell as standard deviations of a fair draw, on what the
    pairs test measures (each number's own excess removed): span x span where
    numbers differ (nothing on the diagonal), else the count x count blocks of
    the positions' digit tables."""
    game, games = tally.game, tally.games
    m, k = game.span, game.count
    if game.distinct:
        pure, variance, rank = number_pair_residual(tally)
        cells = m * (m - 1) // 2
        standardised = pure / np.sqrt(games * variance * rank / cells)
        np.fill_diagonal(standardised, np.nan)
        return standardised
    tables, variance, _ = digit_pair_interaction(tally)
    sd = np.sqrt(games * variance) * (m - 1) / m
    standardised = np.full((k * m, k * m), np.nan)
    for (i, j), table in tables:
        standardised[i * m:(i + 1) * m, j * m:(j + 1) * m] = table / sd
        standardised[j * m:(j + 1) * m, i * m:(i + 1) * m] = table.T / sd
    return standardised


def number_pairs(tally):
    """The span(span - 1)/2 pair counts of a game of different numbers, less the
    part that each number's own frequency explains (the frequency test's): what
    is left is a chi-square with span(span - 3)/2 degrees of freedom once
    divided by its variance under a fair draw of count numbers out of span."""
    game, m = tally.game, tally.game.span
    pure, variance, dof = number_pair_residual(tally)
    statistic = float((pure[np.triu_indices(m, 1)] ** 2).sum() / (tally.games * variance))
    return TestResult(game.name, "pairs", f"the {m * (m - 1) // 2:,} pairs of numbers",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"standardised": standardised_pairs(tally)})


def position_pairs(tally):
    """For each two positions of a digit game, the span x span table of their
    digits less what the two positions' own frequencies explain: the sum over
    all pairs of positions is a chi-square with (span - 1)^2 degrees of freedom
    for each pair of positions."""
    game = tally.game
    tables, variance, dof = digit_pair_interaction(tally)
    statistic = float(sum((table ** 2).sum() for _, table in tables) / (tally.games * variance))
    position_pairs_count = math.comb(game.count, 2)
    return TestResult(game.name, "pairs",
                      f"the digits of each of the {position_pairs_count} pairs of positions",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"standardised": standardised_pairs(tally)})


def pairs(tally):
    return number_pairs(tally) if tally.game.distinct else position_pairs(tally)
