"""One decision for the whole report: Holm's step-down procedure over every
test of every game, so that a fair draw fails any test at most ALPHA of the
time, however the tests depend on each other."""
import numpy as np

ALPHA = 0.001


def holm(p_values, alpha=ALPHA):
    """Whether each hypothesis stands (True) or is rejected (False), and the
    Holm-adjusted p-value of each."""
    p = np.asarray(p_values, dtype=float)
    order = np.argsort(p, kind="stable")
    n = p.size
    adjusted_sorted = np.maximum.accumulate((n - np.arange(n)) * p[order])
    adjusted = np.empty(n)
    adjusted[order] = np.minimum(adjusted_sorted, 1.0)
    return adjusted > alpha, adjusted


def decide(results, alpha=ALPHA):
    """Sets each result's verdict; returns whether every one passed."""
    passed, adjusted = holm([r.p_value for r in results], alpha)
    for result, ok, p in zip(results, passed, adjusted):
        result.passed = bool(ok)
        result.adjusted_p_value = float(p)
    return bool(passed.all())
