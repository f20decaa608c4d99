"""The order the numbers come in: sorted games, the orders' shares, and
whether a position draws small or large numbers."""
import math

import numpy as np
from scipy import stats

from drawmate_audit.frequency import position_correlation
from drawmate_audit.result import TestResult, chi_square_upper


def all_different(numbers):
    """The games whose numbers all differ."""
    ordered = np.sort(numbers, axis=1)
    return numbers[(np.diff(ordered, axis=1) != 0).all(axis=1)]


def order_codes(numbers):
    """Each game's order as a number from 0 to count! - 1 (its Lehmer code):
    0 for a game drawn in increasing order."""
    count = numbers.shape[1]
    codes = np.zeros(numbers.shape[0], dtype=np.int64)
    for i in range(count):
        smaller_after = (numbers[:, i + 1:] < numbers[:, i:i + 1]).sum(axis=1)
        codes = codes * (count - i) + smaller_after
    return codes


def sorted_share(draw):
    """The share of games drawn in increasing order, against 1/count! (for a
    digit game, among its games whose digits all differ): exact two-sided
    binomial test."""
    game = draw.game
    different = all_different(draw.numbers)
    games = different.shape[0]
    drawn_sorted = int((order_codes(different) == 0).sum())
    share = 1 / math.factorial(game.count)
    p_value = float(stats.binomtest(drawn_sorted, games, share).pvalue) if games else 1.0
    among = "" if game.distinct else " among games of different digits"
    return TestResult(game.name, "sorted", f"games drawn in increasing order{among}",
                      drawn_sorted, None, p_value,
                      f"binomial, {games:,} games, share 1/{math.factorial(game.count)}",
                      figures={"sorted": drawn_sorted, "games": games, "share": share})


def order_shares(draw):
    """Every one of the count! orders equally often (for a digit game, among its
    games whose digits all differ)."""
    game = draw.game
    different = all_different(draw.numbers)
    orders = math.factorial(game.count)
    counts = np.bincount(order_codes(different), minlength=orders)
    expected = different.shape[0] / orders
    statistic = float(((counts - expected) ** 2 / expected).sum())
    dof = orders - 1
    return TestResult(game.name, "orders", f"each of the {orders} orders equally often",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"counts": counts.tolist()})


def position_means(draw):
    """The mean number at each position against the middle of the range: the
    positions' sums, standardised with their covariance under a fair draw (a
    number at one position is missing from the others where numbers differ),
    give a chi-square with count degrees of freedom."""
    game, numbers = draw.game, draw.numbers
    games, k, m = numbers.shape[0], game.count, game.span
    sums = numbers.sum(axis=0, dtype=np.float64) - games * (m - 1) / 2
    variance = (m * m - 1) / 12
    correlation = np.full((k, k), position_correlation(game))
    np.fill_diagonal(correlation, 1)
    statistic = float(sums @ np.linalg.solve(games * variance * correlation, sums))
    means = (numbers.mean(axis=0) + game.lowest).tolist()
    return TestResult(game.name, "position-mean", "no position favours small or large numbers",
                      statistic, k, chi_square_upper(statistic, k),
                      f"chi-square, {k} degrees of freedom",
                      figures={"means": means, "middle": (game.lowest + game.highest) / 2})
