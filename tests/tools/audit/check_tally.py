#!/usr/bin/python3
"""The counts the audit keeps as the games stream past, against the same
counts made the plain way over all the games at once, and against themselves
when the output comes in other pieces: a count that loses a game at the edge
of a block (the games before it, the tenth of the run it falls in, the table
of one game against the next) shows here, where no verdict would.

  check_tally.py MODULES_DIR
"""
import importlib.util
import itertools
import sys

if importlib.util.find_spec("numpy") is None:
    print("SKIPPED: Python's numpy is not installed (scripts/install-deps test installs it)")
    sys.exit(77)

import numpy as np  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, sys.argv[1])
from drawmate_audit import games as reading  # noqa: E402
from drawmate_audit.games import GAMES, GameReader  # noqa: E402
from drawmate_audit.tally import BLOCKS, LAGS, Tally  # noqa: E402
from checks import check, finish  # noqa: E402

GAMES_DRAWN = 3_001  # not a multiple of the tenths
# Every piece counted as it comes, so that a piece of a few bytes makes a
# block of one game or none, and every edge between blocks is crossed.
reading.BLOCK_BYTES = 1


def fair_numbers(rng, game):
    """Games with repeats among the last ones (the game two before again), so
    that the counts of shared numbers see more than their commonest cells."""
    if game.distinct:
        numbers = np.array([rng.permutation(game.span)[:game.count]
                            for _ in range(GAMES_DRAWN)])
    else:
        numbers = rng.integers(0, game.span, (GAMES_DRAWN, game.count))
    numbers[-50::5] = numbers[-52::5][:numbers[-50::5].shape[0]]
    return numbers


def text_of(game, numbers):
    return "".join(" ".join(str(v + game.lowest) for v in row) + "\n"
                   for row in numbers).encode()


def streamed(game, text, pieces):
    """The tally of `text` read in pieces of the given sizes (cycled)."""
    tally = Tally(game, GAMES_DRAWN)
    reader = GameReader(game, GAMES_DRAWN)
    start = 0
    for size in itertools.cycle(pieces):
        if start >= len(text):
            break
        tally.add(reader.feed(text[start:start + size]))
        start += size
    rest, _ = reader.finish()
    tally.add(rest)
    return tally


def plain_counts(game, numbers):
    """The same counts, one game at a time, with Python's sets."""
    k, m = game.count, game.span
    games = [list(row) for row in numbers]
    shared = np.zeros((LAGS + 1, k + 1), dtype=np.int64)
    for lag in range(1, LAGS + 1):
        for now, then in zip(games[lag:], games):
            same = (len(set(now) & set(then)) if game.distinct
                    else sum(a == b for a, b in zip(now, then)))
            shared[lag, same] += 1
    side = m if game.distinct else k * m
    serial = np.zeros((side, side), dtype=np.int64)
    for then, now in zip(games, games[1:]):
        for i, j in itertools.product(range(k), repeat=2):
            a = then[i] if game.distinct else i * m + then[i]
            b = now[j] if game.distinct else j * m + now[j]
            serial[a, b] += 1
    blocks = np.zeros((BLOCKS, m), dtype=np.int64)
    for index, row in enumerate(games):
        for v in row:
            blocks[index * BLOCKS // len(games), v] += 1
    identical = {}
    for row in games:
        key = frozenset(row) if game.distinct else tuple(row)
        identical[key] = identical.get(key, 0) + 1
    return shared, serial.ravel(), blocks, sorted(identical.values())


rng = np.random.default_rng(20270101)
for game in GAMES:
    numbers = fair_numbers(rng, game)
    text = text_of(game, numbers)
    whole = streamed(game, text, [len(text)])
    shared, serial, blocks, identical = plain_counts(game, numbers)
    check((whole.shared == shared).all(), f"{game.name}: the numbers shared with each of the "
          f"{LAGS} games before")
    check((whole.serial == serial).all(), f"{game.name}: the table of one game against the next")
    check((whole.blocks == blocks).all(), f"{game.name}: each number's count in each tenth")
    kept = np.sort(whole.identical[whole.identical > 0]).tolist()
    check(kept == identical, f"{game.name}: the count of each possible game")
    for pieces in ([1], [7, 1, 4093], [len(text) // 3 + 1]):
        again = streamed(game, text, pieces)
        same = all((getattr(again, name) == getattr(whole, name)).all() for name in
                   ("positions", "pairs", "serial", "orders", "patterns", "sums", "shared",
                    "blocks", "identical"))
        check(same and (again.first == whole.first).all() and (again.last == whole.last).all(),
              f"{game.name}: the same counts from pieces of {pieces} bytes")

finish()
