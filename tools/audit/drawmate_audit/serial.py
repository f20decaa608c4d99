"""What one game says about the next: each number of a game against each
number of the game after it (where digits may repeat, each position's digit
against each position's digit of the next game)."""
import numpy as np

from drawmate_audit.result import TestResult, chi_square_upper


def indicator(tally, numbers):
    """One game as the 0/1 vector the serial table counts: which numbers it
    holds, or which digit each position holds."""
    game = tally.game
    x = np.zeros(tally.side)
    x[numbers if game.distinct else np.arange(game.count) * game.span + numbers] = 1
    return x


def serial(tally):
    """With x_t a game's 0/1 vector and mu its mean under a fair draw, the
    matrix S = sum over t of (x_t - mu)(x_t+1 - mu)^T: its terms are
    uncorrelated (each holds a game's centred vector once at least), each with
    covariance C x C, where C = c P is one game's covariance, P the projector
    off the constants (of each position, for the digit games). So |S|^2 over
    (games - 1) c^2 is a chi-square with rank(P)^2 degrees of freedom."""
    game, games = tally.game, tally.games
    k, m = game.count, game.span
    side = tally.side
    table = tally.serial.reshape(side, side).astype(np.float64)
    totals = (tally.positions.sum(axis=0) if game.distinct else tally.positions.ravel())
    before = totals - indicator(tally, tally.last)  # games 1 to N - 1
    after = totals - indicator(tally, tally.first)  # games 2 to N
    mu = k / m if game.distinct else 1 / m
    s = (table - mu * before[:, None] - mu * after[None, :] + (games - 1) * mu * mu)
    c = mu * (1 - mu) * m / (m - 1) if game.distinct else 1 / m
    rank = m - 1 if game.distinct else k * (m - 1)
    dof = rank * rank
    statistic = float((s ** 2).sum() / ((games - 1) * c * c))
    what = ("each number of a game against each number of the next" if game.distinct else
            "each position's digit of a game against each position's digit of the next")
    return TestResult(game.name, "serial", what, statistic, dof,
                      chi_square_upper(statistic, dof), f"chi-square, {dof:,} degrees of freedom")
