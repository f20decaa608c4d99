"""The pictures of one game's audit, as one PNG: the numbers' frequencies
against their band, the pairs as a heat map, the share of sorted games, and
the game's p-values against the uniform line."""
import io

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (after the back end is chosen)
import numpy as np  # noqa: E402
from scipy import stats  # noqa: E402

HEAT_LIMIT = 4  # standard deviations at the ends of the heat map's colours


def frequency_panel(axes, game, frequency):
    counts = np.array(frequency.figures["counts"])
    expected, band = frequency.figures["expected"], frequency.figures["band"]
    numbers = np.arange(game.lowest, game.highest + 1)
    outside = np.abs(counts - expected) > band
    axes.bar(numbers, counts - expected, color=np.where(outside, "#c0392b", "#2c6fbb"))
    axes.axhspan(-band, band, color="#999999", alpha=0.25, label="99.9 % band of a fair draw")
    axes.axhline(0, color="black", linewidth=0.8)
    axes.set_title(f"Each number's count less the expected {expected:,.0f}")
    axes.set_xlabel("number")
    axes.set_ylabel("count − expected")
    axes.legend(loc="lower right", fontsize="small")


def pairs_panel(figure, axes, game, pairs):
    picture = axes.imshow(pairs.figures["standardised"], cmap="RdBu_r", vmin=-HEAT_LIMIT,
                          vmax=HEAT_LIMIT, interpolation="nearest")
    if game.distinct:
        ticks = np.arange(0, game.span, 4 if game.span > 30 else 2)
        axes.set_xticks(ticks, ticks + game.lowest)
        axes.set_yticks(ticks, ticks + game.lowest)
        axes.set_title("Pairs: how far each pair's count is from expected")
    else:
        edges = np.arange(game.count) * game.span
        axes.set_xticks(edges + game.span / 2 - 0.5, [f"position {i + 1}" for i in
                                                      range(game.count)], fontsize="small")
        axes.set_yticks(edges + game.span / 2 - 0.5, [f"{i + 1}" for i in range(game.count)])
        for edge in edges[1:] - 0.5:
            axes.axhline(edge, color="black", linewidth=0.5)
            axes.axvline(edge, color="black", linewidth=0.5)
        axes.set_title("Digit pairs of two positions: distance from expected")
    figure.colorbar(picture, ax=axes, label="standard deviations")


def sorted_panel(axes, game, sorted_result):
    games, share = sorted_result.figures["games"], sorted_result.figures["share"]
    drawn = sorted_result.figures["sorted"]
    low, high = stats.binom.ppf([0.0005, 0.9995], games, share) / max(games, 1)
    observed = drawn / max(games, 1)
    axes.axvspan(low * 100, high * 100, color="#999999", alpha=0.25,
                 label="99.9 % range of a fair draw")
    axes.axvline(share * 100, color="black", linewidth=0.8, label="1 / count!")
    axes.plot([observed * 100], [0], "o", markersize=10,
              color="#c0392b" if not low <= observed <= high else "#2c6fbb", label="observed")
    axes.set_yticks([])
    axes.set_xlabel("% of games drawn in increasing order")
    axes.set_title(f"Sorted games: {drawn:,} of {games:,}")
    axes.legend(loc="upper right", fontsize="small")
    spread = max(high - low, abs(observed - share) * 2.2) * 100
    axes.set_xlim(share * 100 - spread, share * 100 + spread)


def p_value_panel(axes, results, threshold):
    p = np.sort([r.p_value for r in results])
    uniform = (np.arange(p.size) + 0.5) / p.size
    axes.plot([0, 1], [0, 1], color="black", linewidth=0.8, label="uniform (a fair draw)")
    axes.plot(uniform, p, "o", color="#2c6fbb", label="this game's tests")
    axes.axhline(threshold, color="#c0392b", linewidth=0.8, linestyle="--",
                 label=f"smallest a test may reach ({threshold:.1e})")
    axes.set_xlim(0, 1)
    axes.set_ylim(0, 1)
    axes.set_xlabel("expected p-value (uniform order statistic)")
    axes.set_ylabel("p-value")
    axes.set_title("p-values against their uniform line")
    axes.legend(loc="upper left", fontsize="small")


def game_figure(game, results, threshold):
    """The PNG of one game's pictures (bytes). `threshold` is the smallest
    p-value that Holm's procedure lets pass for the report's test count."""
    named = {r.name: r for r in results}
    figure, axes = plt.subplots(2, 2, figsize=(13, 9.5), dpi=80)
    frequency_panel(axes[0, 0], game, named["frequency"])
    pairs_panel(figure, axes[0, 1], game, named["pairs"])
    sorted_panel(axes[1, 0], game, named["sorted"])
    p_value_panel(axes[1, 1], results, threshold)
    figure.suptitle(game.title, fontsize="x-large")
    figure.tight_layout()
    out = io.BytesIO()
    figure.savefig(out, format="png", metadata={"Software": None})
    plt.close(figure)
    return out.getvalue()
