"""summary.json: the report's figures for a machine to read."""
import json
import math

from drawmate_audit.decision import ALPHA


def finite(value):
    """A number JSON can hold: a statistic that is infinite (a count where a fair
    draw has none) is written as null."""
    if value is None or (isinstance(value, float) and not math.isfinite(value)):
        return None
    return value


def test_entry(result):
    return {"name": result.name, "title": result.title, "statistic": finite(result.statistic),
            "dof": result.dof, "law": result.law, "p_value": result.p_value,
            "holm_adjusted_p_value": result.adjusted_p_value, "passed": result.passed}


def write_summary(path, facts, draws, results, passed, verdict):
    summary = dict(facts)
    summary.update({
        "alpha": ALPHA, "correction": "Holm, over every test of every game",
        "passed": passed, "verdict": verdict,
        "games": {draw.game.name: {"title": draw.game.title, "output_sha256": draw.sha256,
                                   "passed": all(r.passed for r in results
                                                 if r.game == draw.game.name),
                                   "tests": [test_entry(r) for r in results
                                             if r.game == draw.game.name]}
                  for draw in draws},
    })
    with open(path, "w", encoding="utf-8") as out:
        json.dump(summary, out, indent=2, allow_nan=False)
        out.write("\n")
