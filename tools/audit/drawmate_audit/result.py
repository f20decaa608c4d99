"""One test's outcome, and the chi-square tests the others are made of."""
import dataclasses

import numpy as np
from scipy import stats


@dataclasses.dataclass
class TestResult:
    game: str        # the game's name (lotto, ...)
    name: str        # the test's name, one word, as summary.json keys it
    title: str       # what it tests, in words
    statistic: float
    dof: float       # degrees of freedom; None where the test has none
    p_value: float
    law: str         # the statistic's law under a fair draw
    passed: bool = None  # decided for the whole report (decision.py)
    adjusted_p_value: float = None  # Holm's, from the same place
    figures: dict = dataclasses.field(default_factory=dict)  # what the pictures show
    discrete: bool = False  # whether its p-values take few values (an exact count's test)


def chi_square_upper(statistic, dof):
    """P(chi-square(dof) >= statistic)."""
    return float(stats.chi2.sf(statistic, dof))


def largest_of_normals(z, cells):
    """P(the largest |Z| of `cells` independent standard normals >= z):
    Sidak's correction of one cell's two-sided tail."""
    one = 2 * stats.norm.sf(abs(z))
    return float(-np.expm1(cells * np.log1p(-one))) if one < 1 else 1.0


def pooled_goodness_of_fit(observed, probabilities, total, least_expected=5.0):
    """Chi-square of `observed` counts against `total` times `probabilities`,
    neighbouring cells pooled (by their expectation alone, so the same for any
    data) until each expects at least `least_expected`. Returns (statistic, dof)."""
    observed = np.asarray(observed, dtype=float)
    expected = total * np.asarray(probabilities, dtype=float)
    pooled_observed, pooled_expected = [], []
    o = e = 0.0
    for cell_observed, cell_expected in zip(observed, expected):
        o += cell_observed
        e += cell_expected
        if e >= least_expected:
            pooled_observed.append(o)
            pooled_expected.append(e)
            o = e = 0.0
    if e > 0 or o > 0:
        if pooled_expected:
            pooled_observed[-1] += o
            pooled_expected[-1] += e
        else:
            pooled_observed.append(o)
            pooled_expected.append(e)
    pooled_observed = np.array(pooled_observed)
    pooled_expected = np.array(pooled_expected)
    if (pooled_expected == 0).any():
        # A cell the law never fills holds a count: that alone rules the fair draw out.
        return float("inf"), len(pooled_expected) - 1
    statistic = float(((pooled_observed - pooled_expected) ** 2 / pooled_expected).sum())
    return statistic, len(pooled_expected) - 1
