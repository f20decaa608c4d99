"""The sum of a game's numbers against its exact law."""
import numpy as np

from drawmate_audit.laws import sum_law
from drawmate_audit.result import TestResult, chi_square_upper, pooled_goodness_of_fit


def sums(draw):
    game, numbers = draw.game, draw.numbers
    law = sum_law(game)
    observed = np.bincount(numbers.sum(axis=1), minlength=law.size)
    statistic, dof = pooled_goodness_of_fit(observed, law, numbers.shape[0])
    return TestResult(game.name, "sum", "the sum of a game's numbers", statistic, dof,
                      chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom (cells expecting under 5 pooled)")
