"""Repeats inside one game: none where the numbers must differ, the
multinomial law's shares where digits may repeat."""
import numpy as np

from drawmate_audit.laws import pattern_name, repeat_pattern_law, repeat_patterns
from drawmate_audit.result import TestResult, chi_square_upper


def repeats(draw):
    game, numbers = draw.game, draw.numbers
    codes = repeat_patterns(numbers)
    if game.distinct:
        repeated = int((codes != repeat_patterns(np.arange(game.count)[None, :])[0]).sum())
        return TestResult(game.name, "repeats", "no number twice in one game", repeated, None,
                          1.0 if repeated == 0 else 0.0, "none at all",
                          figures={"games with a repeat": repeated})
    law_codes, law = repeat_pattern_law(game)
    observed = np.array([(codes == code).sum() for code in law_codes])
    expected = numbers.shape[0] * law
    statistic = float(((observed - expected) ** 2 / expected).sum())
    dof = len(law_codes) - 1
    names = [pattern_name(code, game.count) for code in law_codes]
    return TestResult(game.name, "repeats", "the shares of repeated digits (" +
                      ", ".join(names) + ")", statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"patterns": names, "observed": observed.tolist(),
                               "expected": expected.tolist()})
