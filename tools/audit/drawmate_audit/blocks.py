"""Each number's frequency in equal stretches of the run: a number favoured
early and disfavoured late is even over the whole run, uneven here."""
import numpy as np

from drawmate_audit.result import TestResult, chi_square_upper
from drawmate_audit.tally import BLOCKS


def blocks(tally):
    """The block-by-number counts less each block's share of the number's
    count over the run: a chi-square test of homogeneity with
    (blocks - 1)(span - 1) degrees of freedom, scaled as the frequency test's
    where one game's numbers differ."""
    game, games = tally.game, tally.games
    k, m = game.count, game.span
    counts = tally.blocks.astype(np.float64)
    sizes = counts.sum(axis=1) / k  # games in each block
    expected = sizes[:, None] * k / m
    contrast = counts - sizes[:, None] / games * counts.sum(axis=0)[None, :]
    scale = (m - k) / (m - 1) if game.distinct else 1.0
    statistic = float((contrast ** 2 / expected).sum() / scale)
    dof = (BLOCKS - 1) * (m - 1)
    standardised = contrast / np.sqrt(expected * scale)
    return TestResult(game.name, "blocks", "each number's frequency in each tenth of the run",
                      statistic, dof, chi_square_upper(statistic, dof),
                      f"chi-square, {dof} degrees of freedom",
                      figures={"standardised": standardised})
