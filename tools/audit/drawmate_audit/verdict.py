"""The verdict in words: what the tests show, and no more."""
from drawmate_audit.decision import ALPHA


def verdict_words(results, passed):
    tests = len(results)
    if passed:
        return (f"No evidence of bias at this size: all {tests} tests pass at a "
                f"family-wise level of {ALPHA} (Holm). This does not prove the draw fair; "
                "it says that these games show nothing a fair draw would not.")
    failed = [f"{r.game} {r.name}" for r in results if not r.passed]
    return (f"Evidence of bias: {len(failed)} of {tests} tests fail at a family-wise level "
            f"of {ALPHA} (Holm), which a fair draw does at most once in "
            f"{round(1 / ALPHA):,} audits: " + ", ".join(failed) + ".")


def holm_threshold(tests):
    """The p-value below which even the last of Holm's steps rejects."""
    return ALPHA / tests
