"""Pairs: how often two numbers fall in one game, beyond what their own
frequencies say."""
import itertools
import math

import numpy as np

from drawmate_audit.result import TestResult, chi_square_upper


def pair_counts(game, numbers):
    """Where a game's numbers differ: the span x span table of how many games
    hold both a and b (symmetric, nothing on the diagonal)."""
    cells = np.concatenate([np.minimum(numbers[:, i], numbers[:, j]) * game.span +
                            np.maximum(numbers[:, i], numbers[:, j])
                            for i, j in itertools.combinations(range(game.count), 2)])
    table = np.bincount(cells, minlength=game.span ** 2).reshape(game.span, game.span)
    return table + table.T


def number_pairs(draw):
    """The span(span - 1)/2 pair counts of a game of different numbers, less the
    part that each number's own frequency explains (the frequency test's): what
    is left is a chi-square with span(span - 3)/2 degrees of freedom once
    divided by its variance under a fair draw of count numbers out of span."""
    game, numbers = draw.game, draw.numbers
    games, m, k = numbers.shape[0], game.span, game.count
    table = pair_counts(game, numbers).astype(float)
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
    statistic = float((pure[np.triu_indices(m, 1)] ** 2).sum() / (games * pure_part))
    dof = pairs - m
    standardised = residual / np.sqrt(games * share * (1 - share))
    np.fill_diagonal(standardised, np.nan)
    return TestResult(game.name, "pairs", f"the {pairs:,} pairs of numbers", statistic, dof,
                      chi_square_upper(statistic, dof), f"chi-square, {dof} degrees of freedom",
                      figures={"standardised": standardised})


def position_pairs(draw):
    """For each two positions of a digit game, the span x span table of their
    digits less what the two positions' own frequencies explain: the sum over
    all pairs of positions is a chi-square with (span - 1)^2 degrees of freedom
    for each pair of positions."""
    game, numbers = draw.game, draw.numbers
    games, m, k = numbers.shape[0], game.span, game.count
    expected = games / m ** 2
    statistic = 0.0
    standardised = np.full((k * m, k * m), np.nan)
    for i, j in itertools.combinations(range(k), 2):
        table = np.bincount(numbers[:, i] * m + numbers[:, j], minlength=m * m)
        residual = table.reshape(m, m) - expected
        interaction = (residual - residual.mean(axis=0, keepdims=True)
                       - residual.mean(axis=1, keepdims=True) + residual.mean())
        statistic += float((interaction ** 2).sum() / expected)
        block = residual / np.sqrt(expected * (1 - 1 / m ** 2))
        standardised[i * m:(i + 1) * m, j * m:(j + 1) * m] = block
        standardised[j * m:(j + 1) * m, i * m:(i + 1) * m] = block.T
    position_pairs_count = math.comb(k, 2)
    dof = position_pairs_count * (m - 1) ** 2
    return TestResult(game.name, "pairs",
                      f"the digits of each of the {position_pairs_count} pairs of positions",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"standardised": standardised})


def pairs(draw):
    return number_pairs(draw) if draw.game.distinct else position_pairs(draw)
