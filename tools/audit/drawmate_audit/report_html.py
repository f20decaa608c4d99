"""index.html: the report on one page, its pictures inside it."""
import base64
import html

from drawmate_audit.decision import ALPHA

STYLE = """
body { font-family: sans-serif; max-width: 70em; margin: 1em auto; padding: 0 1em;
       color: #222; line-height: 1.4; }
.verdict { padding: 0.8em 1em; border-radius: 4px; font-size: 1.15em; }
.pass { background: #e3f1e3; border: 1px solid #3c8d3c; }
.fail { background: #f7e0de; border: 1px solid #b03a2e; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: left;
         vertical-align: top; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
td.ok { color: #2d7a2d; font-weight: bold; }
td.bad { color: #b03a2e; font-weight: bold; }
img { max-width: 100%; }
code { font-size: 0.95em; word-break: break-all; }
"""


def number(value, digits=4):
    if value is None:
        return "—"
    if isinstance(value, int):
        return f"{value:,}"
    if value != value or value in (float("inf"), float("-inf")):
        return "∞"
    return f"{value:.{digits}g}"


def facts_table(facts, draws):
    rows = [
        ("Program", f"drawmate-audit of Drawmate Zuvivad {facts['version']}"),
        ("Tool audited", f"<code>{html.escape(facts['tool'])}</code>"),
        ("Games drawn", f"{facts['games_per_kind']:,} of each game"),
        ("Time", html.escape(facts["time"])),
        ("Seed source", html.escape(facts["seed_source"])),
        ("Decision", f"Holm's procedure over all tests at a family-wise level of {ALPHA}"),
        ("To repeat it", f"<code>{html.escape(facts['command'])}</code><br>Each run "
         "draws new games from a new seed, so a repeat tests new games of the same draw "
         "path; the same games (their SHA-256 below) give the same statistics and verdict."),
        ("Software", html.escape(", ".join(f"{k} {v}" for k, v in facts["software"].items()))),
    ]
    for word, digest in facts["tool_files_sha256"].items():
        rows.append(("SHA-256 of " + html.escape(word), f"<code>{digest}</code>"))
    for draw in draws:
        rows.append((f"SHA-256 of the {html.escape(draw.game.title)} games",
                     f"<code>{draw.sha256}</code>"))
    return "<table>" + "".join(f"<tr><th>{k}</th><td>{v}</td></tr>" for k, v in rows) + \
        "</table>"


def results_table(results):
    head = ("<tr><th>test</th><th>what it checks</th><th>statistic</th><th>degrees of "
            "freedom</th><th>law under a fair draw</th><th>p-value</th>"
            "<th>Holm-adjusted</th><th>verdict</th></tr>")
    rows = []
    for r in results:
        verdict = ("<td class='ok'>pass</td>" if r.passed else "<td class='bad'>FAIL</td>")
        rows.append(f"<tr><td>{r.name}</td><td>{html.escape(r.title)}</td>"
                    f"<td class='number'>{number(r.statistic, 6)}</td>"
                    f"<td class='number'>{number(r.dof)}</td><td>{html.escape(r.law)}</td>"
                    f"<td class='number'>{number(r.p_value)}</td>"
                    f"<td class='number'>{number(r.adjusted_p_value)}</td>{verdict}</tr>")
    return "<table>" + head + "".join(rows) + "</table>"


HOW_TO_READ = f"""
<h2>How to read this report</h2>
<p>Each test compares the games with what a fair draw gives exactly, and its
p-value is the chance that a fair draw looks at least this far off. A fair draw
gives p-values spread evenly between 0 and 1, so on the pictures the points lie
near the uniform line (on a log axis, so that a p-value far below the dashed
decision line shows as far below it), the counts stay inside their grey band,
and the heat maps (the pairs with each number's own excess taken out, each
number over the run, the games sharing numbers with an earlier one) are even
noise with no line or block. The decision is made once for the whole report
with Holm's procedure, so that a fair draw fails <em>any</em> test at most
{ALPHA * 100:g} % of the time. A pass means no evidence of bias at this many
games, not proof of fairness; more games find smaller biases. A fail names the
test and the game: repeat the audit to see whether it stays.</p>
"""


def write_report(path, facts, draws, results, figures, passed, verdict):
    sections = []
    for draw in draws:
        game = draw.game
        own = [r for r in results if r.game == game.name]
        state = "passes" if all(r.passed for r in own) else "FAILS"
        image = base64.b64encode(figures[game.name]).decode("ascii")
        sections.append(
            f"<h2>{html.escape(game.title)} — {state}</h2>"
            f"<p>{game.count} numbers a game from {game.lowest} to {game.highest}, "
            f"{'all different' if game.distinct else 'repeats allowed'}.</p>"
            + results_table(own) +
            f"<img alt='The pictures of the {html.escape(game.title)} audit' "
            f"src='data:image/png;base64,{image}'>")
    page = (
        "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'>"
        f"<title>Drawmate Zuvivad fairness audit</title><style>{STYLE}</style></head><body>"
        "<h1>Drawmate Zuvivad: fairness audit of the draws</h1>"
        f"<p class='verdict {'pass' if passed else 'fail'}'>{html.escape(verdict)}</p>"
        + facts_table(facts, draws) + HOW_TO_READ + "".join(sections) +
        "</body></html>\n")
    with open(path, "w", encoding="utf-8") as out:
        out.write(page)
