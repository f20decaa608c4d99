"""The sum of a game's numbers against its exact law."""
from drawmate_audit.laws import sum_law
from drawmate_audit.result import TestResult, chi_square_upper, pooled_goodness_of_fit


def sums(tally):
    game = tally.game
    statistic, dof = pooled_goodness_of_fit(tally.sums, sum_law(game), tally.games)
    return TestResult(game.name, "sum", "the sum of a game's numbers", statistic, dof,
                      chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom (cells expecting under 5 pooled)")
