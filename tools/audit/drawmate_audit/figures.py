"""The pictures of one game's audit, as one PNG: the numbers' frequencies
against their band, the pairs as a heat map, the share of sorted games, each
number's frequency over the run, and the game's p-values against the uniform
line."""
import io

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (after the back end is chosen)
import numpy as np  # noqa: E402
from scipy import stats  # noqa: E402

HEAT_LIMIT = 4  # standard deviations at the ends of the heat map's colours
SMALLEST_SHOWN = 1e-30  # p-values below it are drawn on the axis, pointing down


def frequency_panel(axes, game, frequency):
    counts = np.array(frequency.figures["counts"])
    expected, band = frequency.figures["expected"], frequency.figures["band"]
    numbers = np.arange(game.lowest, game.highest + 1)
    outside = np.abs(counts - expected) > band
    axes.bar(numbers, counts - expected, color=np.where(outside, "#c0392b", "#2c6fbb"))
    axes.axhspan(-band, band, color="#999999", alpha=0.25, label="99.9 % band of a fair draw")
    axes.axhline(0, color="black", linewidth=0.8)
    axes.set_title(f"Each number's count less the expected {expected:,.0f}")
    axes.set_xlabel("number" if game.distinct else "digit")
    axes.set_ylabel("count − expected")
    axes.legend(loc="lower right", fontsize="small")


def pairs_panel(figure, axes, game, pairs):
    picture = axes.imshow(pairs.figures["standardised"], cmap="RdBu_r", vmin=-HEAT_LIMIT,
                          vmax=HEAT_LIMIT, interpolation="nearest")
    if game.distinct:
        ticks = np.arange(0, game.span, 4 if game.span > 30 else 2)
        axes.set_xticks(ticks, ticks + game.lowest)
        axes.set_yticks(ticks, ticks + game.lowest)
        axes.set_title("Pairs beyond each number's own frequency")
    else:
        edges = np.arange(game.count) * game.span
        axes.set_xticks(edges + game.span / 2 - 0.5, [f"position {i + 1}" for i in
                                                      range(game.count)], fontsize="small")
        axes.set_yticks(edges + game.span / 2 - 0.5, [f"{i + 1}" for i in range(game.count)])
        for edge in edges[1:] - 0.5:
            axes.axhline(edge, color="black", linewidth=0.5)
            axes.axvline(edge, color="black", linewidth=0.5)
        axes.set_title("Digit pairs beyond each position's own frequencies")
    figure.colorbar(picture, ax=axes,
                    label="standard deviations, each number's own excess removed")


def sorted_panel(axes, game, sorted_result, orders):
    """Every order's count against its band, the sorted order (the first)
    marked: a draw that sorts some games shows it as one tall bar on the left."""
    counts = np.array(orders.figures["counts"])
    games, share = sorted_result.figures["games"], sorted_result.figures["share"]
    expected = games * share
    low, high = stats.binom.ppf([0.0005, 0.9995], games, share)
    axes.axhspan(low - expected, high - expected, color="#999999", alpha=0.25,
                 label="99.9 % band of a fair draw")
    axes.bar(np.arange(counts.size), counts - expected, width=1.0, color="#7f9fc4")
    drawn = sorted_result.figures["sorted"]
    axes.plot([0], [drawn - expected], "o", markersize=9,
              color="#c0392b" if not low <= drawn <= high else "#2c6fbb",
              label=f"increasing order: {drawn / max(games, 1):.4%} "
                    f"(a fair draw: {share:.4%})")
    axes.axhline(0, color="black", linewidth=0.8)
    among = "" if game.distinct else " (games of different digits)"
    axes.set_title(f"The {counts.size} orders{among}: sorted games {drawn:,} of {games:,}")
    axes.set_xlabel("order (0 = drawn in increasing order)")
    axes.set_ylabel("count − expected")
    axes.legend(loc="lower right", fontsize="small")


def blocks_panel(figure, axes, game, blocks):
    picture = axes.imshow(blocks.figures["standardised"].T, cmap="RdBu_r", vmin=-HEAT_LIMIT,
                          vmax=HEAT_LIMIT, interpolation="nearest", aspect="auto",
                          extent=(0.5, blocks.figures["standardised"].shape[0] + 0.5,
                                  game.highest + 0.5, game.lowest - 0.5))
    axes.set_xlabel("tenth of the run")
    axes.set_ylabel("number" if game.distinct else "digit")
    axes.set_title("Each number over the run (a drift: a row changing colour)")
    figure.colorbar(picture, ax=axes, label="standard deviations from the number's own share")


def lags_panel(figure, axes, game, lags):
    z, last = lags.figures["standardised"]
    picture = axes.imshow(z, cmap="RdBu_r", vmin=-HEAT_LIMIT, vmax=HEAT_LIMIT,
                          interpolation="nearest", aspect="auto",
                          extent=(-0.5, z.shape[1] - 0.5, z.shape[0] + 0.5, 0.5))
    axes.set_xticks(np.arange(z.shape[1]), [str(c) for c in range(last)] +
                    [str(last) if last == game.count else f"{last}+"])
    axes.set_yticks(np.arange(1, z.shape[0] + 1))
    axes.set_xlabel("numbers shared" if game.distinct else "positions repeated")
    axes.set_ylabel("with the game this many before")
    axes.set_title("Games sharing numbers with an earlier one")
    figure.colorbar(picture, ax=axes, label="standard deviations from the expected games")


def p_value_panel(axes, results, threshold):
    """The p-values on a log axis, so that the decision line and a p-value far
    below it are both seen."""
    p = np.sort([r.p_value for r in results])
    uniform = (np.arange(p.size) + 0.5) / p.size
    axes.loglog([uniform[0] / 2, 1], [uniform[0] / 2, 1], color="black", linewidth=0.8,
                label="uniform (a fair draw)")
    shown = p >= SMALLEST_SHOWN
    axes.loglog(uniform[shown], p[shown], "o", color="#2c6fbb", label="this game's tests")
    if not shown.all():
        axes.loglog(uniform[~shown], np.full((~shown).sum(), SMALLEST_SHOWN), "v",
                    color="#c0392b", markersize=9, label=f"below {SMALLEST_SHOWN:g}")
    axes.axhline(threshold, color="#c0392b", linewidth=0.8, linestyle="--",
                 label=f"smallest a test may reach ({threshold:.1e})")
    axes.set_ylim(max(min(p.min(), threshold), SMALLEST_SHOWN) / 10, 1.5)
    axes.set_xlabel("expected p-value (uniform order statistic)")
    axes.set_ylabel("p-value")
    axes.set_title("p-values against their uniform line")
    axes.legend(loc="lower right", fontsize="small")


def game_figure(game, results, threshold):
    """The PNG of one game's pictures (bytes). `threshold` is the smallest
    p-value that Holm's procedure lets pass for the report's test count."""
    named = {r.name: r for r in results}
    figure, axes = plt.subplots(2, 3, figsize=(19, 9.5), dpi=80)
    frequency_panel(axes[0, 0], game, named["frequency"])
    pairs_panel(figure, axes[0, 1], game, named["pairs"])
    blocks_panel(figure, axes[0, 2], game, named["blocks"])
    sorted_panel(axes[1, 0], game, named["sorted"], named["orders"])
    p_value_panel(axes[1, 1], results, threshold)
    lags_panel(figure, axes[1, 2], game, named["lags"])
    figure.suptitle(game.title, fontsize="x-large")
    figure.tight_layout()
    out = io.BytesIO()
    figure.savefig(out, format="png", metadata={"Software": None})
    plt.close(figure)
    return out.getvalue()
