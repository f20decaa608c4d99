"""Dependence between successive games: the numbers a game shares with the
game before it."""
import numpy as np

from drawmate_audit.laws import shared_with_previous_law
from drawmate_audit.result import TestResult, chi_square_upper, pooled_goodness_of_fit


def shared_with_previous(game, numbers):
    """For each game after the first: where numbers differ, how many of its
    numbers the game before holds; else at how many positions it repeats the
    digit of the game before."""
    if not game.distinct:
        return (numbers[1:] == numbers[:-1]).sum(axis=1)
    held = np.zeros((numbers.shape[0], game.span), dtype=bool)
    np.put_along_axis(held, numbers, True, axis=1)
    return (held[1:] & held[:-1]).sum(axis=1)


def succession(draw):
    game = draw.game
    shared = shared_with_previous(game, draw.numbers)
    law = shared_with_previous_law(game)
    observed = np.bincount(shared, minlength=law.size)
    statistic, dof = pooled_goodness_of_fit(observed, law, shared.size)
    named = "hypergeometric" if game.distinct else "binomial"
    what = ("numbers shared with the game before" if game.distinct
            else "positions repeating the game before")
    return TestResult(game.name, "succession", what, statistic, dof,
                      chi_square_upper(statistic, dof),
                      f"chi-square against the {named} law, {dof} degrees of freedom "
                      "(cells expecting under 5 pooled)",
                      figures={"observed": observed.tolist(),
                               "expected": (shared.size * law).tolist()})
