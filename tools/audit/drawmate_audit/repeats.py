"""Repeats inside one game: none where the numbers must differ, the
multinomial law's shares where digits may repeat."""
from drawmate_audit.laws import pattern_name, repeat_pattern_law
from drawmate_audit.result import TestResult, chi_square_upper


def repeats(tally):
    game = tally.game
    if game.distinct:
        repeated = int(tally.patterns[1])
        return TestResult(game.name, "repeats", "no number twice in one game", repeated, None,
                          1.0 if repeated == 0 else 0.0, "none at all",
                          figures={"games with a repeat": repeated}, discrete=True)
    law_codes, law = repeat_pattern_law(game)
    observed = tally.patterns
    expected = tally.games * law
    statistic = float(((observed - expected) ** 2 / expected).sum())
    dof = len(law_codes) - 1
    names = [pattern_name(code, game.count) for code in law_codes]
    return TestResult(game.name, "repeats", "the shares of repeated digits (" +
                      ", ".join(names) + ")", statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"patterns": names, "observed": observed.tolist(),
                               "expected": expected.tolist()})
