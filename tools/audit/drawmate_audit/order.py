"""The order the numbers come in: sorted games, the orders' shares, and
whether a position draws small or large numbers."""
import math

import numpy as np
from scipy import stats

from drawmate_audit.frequency import position_correlation
from drawmate_audit.result import TestResult, chi_square_upper


def sorted_share(tally):
    """The share of games drawn in increasing order, against 1/count! (for a
    digit game, among its games whose digits all differ): exact two-sided
    binomial test."""
    game = tally.game
    games = int(tally.orders.sum())
    drawn_sorted = int(tally.orders[0])
    share = 1 / math.factorial(game.count)
    p_value = float(stats.binomtest(drawn_sorted, games, share).pvalue) if games else 1.0
    among = "" if game.distinct else " among games of different digits"
    return TestResult(game.name, "sorted", f"games drawn in increasing order{among}",
                      drawn_sorted, None, p_value,
                      f"binomial, {games:,} games, share 1/{math.factorial(game.count)}",
                      figures={"sorted": drawn_sorted, "games": games, "share": share},
                      discrete=True)


def order_shares(tally):
    """Every one of the count! orders equally often (for a digit game, among its
    games whose digits all differ)."""
    game = tally.game
    counts = tally.orders
    orders = counts.size
    expected = counts.sum() / orders
    statistic = float(((counts - expected) ** 2 / expected).sum()) if expected else 0.0
    dof = orders - 1
    return TestResult(game.name, "orders", f"each of the {orders} orders equally often",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"counts": counts.tolist()})


def position_means(tally):
    """The mean number at each position against the middle of the range: the
    positions' sums, standardised with their covariance under a fair draw (a
    number at one position is missing from the others where numbers differ),
    give a chi-square with count degrees of freedom."""
    game, games = tally.game, tally.games
    k, m = game.count, game.span
    totals = tally.positions @ np.arange(m, dtype=np.float64)
    sums = totals - games * (m - 1) / 2
    variance = (m * m - 1) / 12
    correlation = np.full((k, k), position_correlation(game))
    np.fill_diagonal(correlation, 1)
    statistic = float(sums @ np.linalg.solve(games * variance * correlation, sums))
    means = (totals / games + game.lowest).tolist()
    return TestResult(game.name, "position-mean", "no position favours small or large numbers",
                      statistic, k, chi_square_upper(statistic, k),
                      f"chi-square, {k} degrees of freedom",
                      figures={"means": means, "middle": (game.lowest + game.highest) / 2})
