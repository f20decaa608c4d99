"""What a fair draw gives, exactly: the laws the tests compare the games with."""
import math

import numpy as np
from scipy import stats


def repeat_patterns(numbers):
    """Each game's pattern of repeats, as one code: the multiplicities of its
    numbers taken position by position, sorted, read as digits in base count + 1.
    (1 1 1 1 is all different, 2 2 1 1 one pair, 2 2 2 2 two pairs, ...)"""
    count = numbers.shape[1]
    multiplicity = (numbers[:, :, None] == numbers[:, None, :]).sum(axis=2)
    multiplicity.sort(axis=1)
    weights = (count + 1) ** np.arange(count, dtype=np.int64)
    return multiplicity @ weights


def pattern_name(code, count):
    """The words for a repeat pattern's code: 'all different', 'one pair', ..."""
    multiplicity = [(code // (count + 1) ** i) % (count + 1) for i in range(count)]
    groups = []
    for size in sorted(set(multiplicity), reverse=True):
        groups += [size] * (multiplicity.count(size) // size)
    repeated = [size for size in groups if size > 1]
    if not repeated:
        return "all different"
    if repeated == [2]:
        return "one pair"
    if repeated == [2, 2]:
        return "two pairs"
    return " and ".join("pair" if size == 2 else f"{size} of a kind" for size in repeated)


def repeat_pattern_law(game):
    """Every pattern of repeats a game of `game` can show, and its probability:
    all span^count games, each equally likely, counted by pattern."""
    every_game = np.indices((game.span,) * game.count).reshape(game.count, -1).T
    codes, counts = np.unique(repeat_patterns(every_game), return_counts=True)
    return codes, counts / every_game.shape[0]


def sum_law(game):
    """The probability of each sum of a game's numbers counted from 0, for
    sums 0 to (span - 1) * count."""
    largest = (game.span - 1) * game.count
    if not game.distinct:
        law = np.ones(1)
        for _ in range(game.count):
            law = np.convolve(law, np.ones(game.span) / game.span)
        return law
    # ways[j][s]: sets of j different numbers with sum s, adding one number at a time.
    ways = np.zeros((game.count + 1, largest + 1))
    ways[0, 0] = 1
    for number in range(game.span):
        for j in range(game.count, 0, -1):
            ways[j, number:] += ways[j - 1, :largest + 1 - number]
    return ways[game.count] / math.comb(game.span, game.count)


def shared_with_previous_law(game):
    """The probability that a game shares 0..count numbers with the one before:
    hypergeometric where a game's numbers differ, else the positions that repeat
    the previous game's digit (binomial)."""
    shared = np.arange(game.count + 1)
    if game.distinct:
        return stats.hypergeom(game.span, game.count, game.count).pmf(shared)
    return stats.binom(game.count, 1 / game.span).pmf(shared)
