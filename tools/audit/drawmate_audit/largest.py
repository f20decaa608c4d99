"""The largest single cell of the pairs and the positions tables: a fault
that sits in one cell is diluted in the tables' chi-squares over hundreds of
degrees of freedom, and stands out here."""
import numpy as np
from scipy import stats

from drawmate_audit.pairs import standardised_pairs
from drawmate_audit.result import TestResult, largest_of_normals


def largest_cell_result(tally, name, title, z, labels):
    cells = z.size
    worst = int(np.argmax(np.abs(z)))
    value = float(z.flat[worst])
    return TestResult(tally.game.name, name, f"{title}: {labels(worst)}", value, None,
                      largest_of_normals(value, cells),
                      f"the largest |z| of {cells:,} cells, each normal, corrected for their "
                      "number (Sidak)", figures={"cell": labels(worst), "z": value})


def pairs_largest(tally):
    game = tally.game
    m, k = game.span, game.count
    standardised = standardised_pairs(tally)
    if game.distinct:
        rows, columns = np.triu_indices(m, 1)
        z = standardised[rows, columns]

        def labels(cell):
            return f"{rows[cell] + game.lowest} and {columns[cell] + game.lowest}"
    else:
        blocks = [(i, j) for i in range(k) for j in range(i + 1, k)]
        z = np.concatenate([standardised[i * m:(i + 1) * m, j * m:(j + 1) * m].ravel()
                            for i, j in blocks])

        def labels(cell):
            (i, j), rest = blocks[cell // (m * m)], cell % (m * m)
            return f"position {i + 1} digit {rest // m}, position {j + 1} digit {rest % m}"
    return largest_cell_result(tally, "pairs-max", "the pair seen most unevenly (the pairs "
                               "table's largest cell)", z, labels)


def position_largest(tally):
    """Each number's count at each position is binomial (games, 1/span) under a
    fair draw, whether the numbers differ or not; the cells are nearly
    independent (their correlation is 1/span^2 or less), so the smallest
    two-sided tail, corrected for the cells, is the test."""
    game, games = tally.game, tally.games
    counts = tally.positions.ravel()
    share = 1 / game.span
    # Mid-p tails: half the count's own chance on each side, so that the
    # smallest of many discrete tails is not conservative.
    half = stats.binom.pmf(counts, games, share) / 2
    tails = np.minimum(1.0, 2 * np.minimum(stats.binom.cdf(counts, games, share) - half,
                                           stats.binom.sf(counts - 1, games, share) - half))
    worst = int(np.argmin(tails))
    cells = counts.size
    p_value = float(-np.expm1(cells * np.log1p(-tails[worst]))) if tails[worst] < 1 else 1.0
    z = (counts[worst] - games * share) / np.sqrt(games * share * (1 - share))
    cell = f"{worst % game.span + game.lowest} at position {worst // game.span + 1}"
    return TestResult(game.name, "position-max", "the number seen most unevenly at one "
                      f"position (the positions table's largest cell): {cell}", float(z), None,
                      p_value,
                      f"the smallest two-sided binomial mid-p tail of {cells:,} cells, corrected for "
                      "their number (Sidak)",
                      figures={"cell": cell, "z": float(z)})
