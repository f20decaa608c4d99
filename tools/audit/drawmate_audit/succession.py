"""Dependence between successive games: the numbers a game shares with the
game before it, and with each of the games before that."""
import numpy as np

from drawmate_audit.laws import shared_with_previous_law
from drawmate_audit.result import TestResult, chi_square_upper, pooled_goodness_of_fit
from drawmate_audit.tally import LAGS


def shared_fit(tally, lag):
    """Chi-square and degrees of freedom of the numbers shared with the game
    `lag` before, against their law."""
    observed = tally.shared[lag]
    return pooled_goodness_of_fit(observed, shared_with_previous_law(tally.game),
                                  observed.sum())


def law_name(game):
    return "hypergeometric" if game.distinct else "binomial"


def succession(tally):
    game = tally.game
    statistic, dof = shared_fit(tally, 1)
    what = ("numbers shared with the game before" if game.distinct
            else "positions repeating the game before")
    return TestResult(game.name, "succession", what, statistic, dof,
                      chi_square_upper(statistic, dof),
                      f"chi-square against the {law_name(game)} law, {dof} degrees of freedom "
                      "(cells expecting under 5 pooled)",
                      figures={"observed": tally.shared[1].tolist()})


def lags(tally):
    """The same for each game 2 to LAGS before. Under a fair draw what one game
    shares with a game L before does not depend on what it shares with any
    other (given the game, each count has the same law whatever the game), so
    the chi-squares add, and so do their degrees of freedom."""
    game = tally.game
    fits = [shared_fit(tally, lag) for lag in range(2, LAGS + 1)]
    statistic = float(sum(s for s, _ in fits))
    dof = sum(d for _, d in fits)
    what = (f"numbers shared with each of the games 2 to {LAGS} before" if game.distinct
            else f"positions repeating each of the games 2 to {LAGS} before")
    return TestResult(game.name, "lags", what, statistic, dof, chi_square_upper(statistic, dof),
                      f"sum of {LAGS - 1} chi-squares against the {law_name(game)} law, "
                      f"{dof} degrees of freedom (cells expecting under 5 pooled)",
                      figures={"standardised": shared_standardised(tally)})


def shared_standardised(tally):
    """For each game 1 to LAGS before and each count of shared numbers, how far
    the games showing it are from expected, in standard deviations; the
    counts a fair draw rarely shows pooled into the last column ('c or
    more'), so that a game repeated whole still shows. Returns the table and
    the last column's count c."""
    law = shared_with_previous_law(tally.game)
    games = tally.shared[1:].sum(axis=1, keepdims=True).astype(np.float64)
    tail = np.cumsum(law[::-1])[::-1]  # P(shared >= c)
    last = int(np.flatnonzero(games.min() * tail >= 5)[-1]) if games.min() else 0
    observed = tally.shared[1:, :last + 1].astype(np.float64)
    observed[:, last] = tally.shared[1:, last:].sum(axis=1)
    share = np.append(law[:last], tail[last])
    expected = games * share[None, :]
    with np.errstate(divide="ignore", invalid="ignore"):
        z = (observed - expected) / np.sqrt(expected * (1 - share[None, :]))
    return np.nan_to_num(z), last
