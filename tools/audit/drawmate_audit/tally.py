"""The counts the tests read, kept as the games stream past: a block at a
time, in memory that does not grow with the games (the table of every
possible game is the largest part: 56 MB for Lotto)."""
import math

import numpy as np

from drawmate_audit.laws import repeat_pattern_law, repeat_patterns

LAGS = 8     # games looked back: the numbers a game shares with each of them
BLOCKS = 10  # equal stretches of the run, for each number's frequency over time

# The set bits of every 16-bit value.
BITS16 = np.unpackbits(np.arange(1 << 16, dtype=">u2").view(np.uint8)).reshape(-1, 16).sum(
    axis=1).astype(np.uint8)


def bits_set(masks):
    quarters = masks.view(np.uint16).reshape(-1, 4)
    return (BITS16[quarters[:, 0]] + BITS16[quarters[:, 1]] + BITS16[quarters[:, 2]]
            + BITS16[quarters[:, 3]])


def number_masks(numbers):
    """Each game's numbers as a 64-bit set."""
    bits = np.left_shift(np.uint64(1), numbers.astype(np.uint64))
    masks = bits[:, 0].copy()
    for column in range(1, numbers.shape[1]):
        masks |= bits[:, column]
    return masks


def possible_games(game):
    """How many different games there are: sets of numbers where they differ,
    sequences of digits where they may repeat."""
    return math.comb(game.span, game.count) if game.distinct else game.span ** game.count


def smaller_counts(numbers):
    """For each position of each game: how many numbers after it, and how
    many before it, are smaller."""
    count = numbers.shape[1]
    after = [np.zeros(numbers.shape[0], dtype=np.int64) for _ in range(count)]
    before = [np.zeros(numbers.shape[0], dtype=np.int64) for _ in range(count)]
    for i in range(count):
        for j in range(i + 1, count):
            after[i] += numbers[:, j] < numbers[:, i]
            before[j] += numbers[:, i] < numbers[:, j]
    return after, before


def game_codes(game, numbers, smaller=None):
    """Each game as one number from 0 to possible_games - 1: its set's rank in
    the combinatorial number system where numbers differ (each number v, the
    j-th smallest from 0, adds C(v, j + 1)), else its digits read in base span.
    A game with a repeated number (the repeats test's failure) gets some code
    within the range."""
    if game.distinct:
        after, before = smaller if smaller else smaller_counts(numbers)
        ranks = np.array([[math.comb(v, i + 1) for v in range(game.span)]
                          for i in range(game.count)], dtype=np.int64)
        codes = sum(ranks[after[i] + before[i], numbers[:, i]] for i in range(game.count))
        return np.minimum(codes, possible_games(game) - 1)
    codes = numbers[:, -1].astype(np.int64)
    for column in range(game.count - 2, -1, -1):
        codes = codes * game.span + numbers[:, column]
    return codes


def order_codes(numbers, smaller=None):
    """Each game's order as a number from 0 to count! - 1 (its Lehmer code):
    0 for a game drawn in increasing order."""
    count = numbers.shape[1]
    after, _ = smaller if smaller else smaller_counts(numbers)
    codes = np.zeros(numbers.shape[0], dtype=np.int64)
    for i in range(count):
        codes = codes * (count - i) + after[i]
    return codes


def equal_pairs(numbers):
    """How many of a game's pairs of positions hold the same number."""
    count = numbers.shape[1]
    equal = np.zeros(numbers.shape[0], dtype=np.int64)
    for i in range(count):
        for j in range(i + 1, count):
            equal += numbers[:, i] == numbers[:, j]
    return equal


def cross_table(game, left, right, columns, cells):
    """The counts of the tables of one game's numbers against another's (or
    its own) over the (left column i, right column j) pairs in `columns`:
    number a against number b where numbers differ, (position, digit) against
    (position, digit) where they may repeat. Counted a left column at a time,
    to keep the cells in hand few."""
    m = game.span
    side = m if game.distinct else game.count * m
    table = np.zeros(cells, dtype=np.int64)
    for i in sorted({i for i, _ in columns}):
        row = left[:, i].astype(np.int64) * side
        if not game.distinct:
            row += i * m * side
        parts = [row + (right[:, j] if game.distinct else j * m + right[:, j].astype(np.int64))
                 for ii, j in columns if ii == i]
        table += np.bincount(np.concatenate(parts), minlength=cells)
    return table


def pattern_by_equal_pairs(game, pattern_codes):
    """The index of each repeat pattern, looked up by how many pairs of
    positions hold the same digit: for up to five digits a game's pattern is
    known from that count alone."""
    every_game = np.indices((game.span,) * game.count).reshape(game.count, -1).T
    equal = equal_pairs(every_game)
    pattern = np.searchsorted(pattern_codes, repeat_patterns(every_game))
    lookup = np.zeros(math.comb(game.count, 2) + 1, dtype=np.int64)
    lookup[equal] = pattern
    if (lookup[equal] != pattern).any():
        raise ValueError(f"{game.name}: repeat patterns are not told apart by equal pairs")
    return lookup


class Tally:
    """Every count of one kind of game that the tests need."""

    def __init__(self, game, expected):
        k, m = game.count, game.span
        self.game, self.expected = game, expected
        self.games = 0
        side = m if game.distinct else k * m
        self.side = side
        self.positions = np.zeros((k, m), dtype=np.int64)
        self.pairs = np.zeros(side * side, dtype=np.int64)   # within one game, i < j
        self.serial = np.zeros(side * side, dtype=np.int64)  # one game against the next
        self.orders = np.zeros(math.factorial(k), dtype=np.int64)
        # Where numbers differ: the games that do, and those with a repeat.
        self.pattern_codes = None if game.distinct else repeat_pattern_law(game)[0]
        self.patterns = np.zeros(2 if game.distinct else self.pattern_codes.size,
                                 dtype=np.int64)
        if not game.distinct:
            self.pattern_of_equal_pairs = pattern_by_equal_pairs(game, self.pattern_codes)
        self.sums = np.zeros((m - 1) * k + 1, dtype=np.int64)
        self.shared = np.zeros((LAGS + 1, k + 1), dtype=np.int64)  # row L: with L games before
        self.blocks = np.zeros((BLOCKS, m), dtype=np.int64)
        self.possible = possible_games(game)
        self.identical = np.zeros(self.possible, dtype=np.uint32 if expected < 1 << 32
                                  else np.uint64)
        self.first = self.last = None
        self.tail = np.empty((0, k), dtype=np.uint8)
        self.tail_masks = np.empty(0, dtype=np.uint64)
        self.pairs_within = [(i, j) for i in range(k) for j in range(i + 1, k)]
        self.pairs_across = [(i, j) for i in range(k) for j in range(k)]

    def add(self, numbers):
        """Counts one block of games (games x count, counted from 0, in order)."""
        if numbers is None or numbers.shape[0] == 0:
            return
        game, k, m = self.game, self.game.count, self.game.span
        if self.first is None:
            self.first = numbers[0].copy()
        self.last = numbers[-1].copy()
        start = self.games
        self.games += numbers.shape[0]
        offsets = np.arange(k, dtype=np.int64) * m
        self.positions += np.bincount((numbers + offsets).ravel(),
                                      minlength=k * m).reshape(k, m)
        self.pairs += cross_table(game, numbers, numbers, self.pairs_within, self.pairs.size)
        total = numbers[:, 0].astype(np.int64)
        for column in range(1, k):
            total += numbers[:, column]
        self.sums += np.bincount(total, minlength=self.sums.size)
        self.add_blocks(start, numbers)
        masks = number_masks(numbers) if game.distinct else None
        smaller = smaller_counts(numbers)
        self.add_patterns_and_orders(numbers, masks, smaller)
        self.add_identical(numbers, smaller)
        self.add_successions(numbers, masks)

    def add_blocks(self, start, numbers):
        """Each number's count in each tenth of the run."""
        end = start + numbers.shape[0]
        block = start * BLOCKS // self.expected
        while start < end:
            block_end = min(end, -(-(block + 1) * self.expected // BLOCKS))
            part = numbers[start - end + numbers.shape[0]:block_end - end + numbers.shape[0]]
            self.blocks[block] += np.bincount(part.ravel(), minlength=self.game.span)
            start, block = block_end, block + 1

    def add_patterns_and_orders(self, numbers, masks, smaller):
        game = self.game
        if game.distinct:
            different = bits_set(masks) == game.count
            self.patterns[0] += int(different.sum())
            self.patterns[1] += int((~different).sum())
        else:
            pattern = self.pattern_of_equal_pairs[equal_pairs(numbers)]
            self.patterns += np.bincount(pattern, minlength=self.patterns.size)
            different = pattern == 0
        codes = order_codes(numbers, smaller)
        self.orders += np.bincount(codes if different.all() else codes[different],
                                   minlength=self.orders.size)

    def add_identical(self, numbers, smaller):
        codes = game_codes(self.game, numbers, smaller)
        if self.possible <= 1 << 17:
            self.identical += np.bincount(codes, minlength=self.possible).astype(
                self.identical.dtype)
        else:
            cells, counts = np.unique(codes, return_counts=True)
            self.identical[cells] += counts.astype(self.identical.dtype)

    def add_successions(self, numbers, masks):
        """The numbers shared with each of the LAGS games before, and the table
        of one game against the next, across the blocks' edges."""
        game = self.game
        joined = np.concatenate((self.tail, numbers))
        before, n = self.tail.shape[0], joined.shape[0]
        if game.distinct:
            masks = np.concatenate((self.tail_masks, masks))
        for lag in range(1, LAGS + 1):
            first = max(before, lag)
            if first >= n:
                continue
            if game.distinct:
                shared = bits_set(masks[first:] & masks[first - lag:n - lag])
            else:
                now, then = joined[first:], joined[first - lag:n - lag]
                shared = (now[:, 0] == then[:, 0]).astype(np.int64)
                for column in range(1, game.count):
                    shared += now[:, column] == then[:, column]
            self.shared[lag] += np.bincount(shared, minlength=game.count + 1)
            if lag == 1:
                self.serial += cross_table(game, joined[first - 1:n - 1], joined[first:],
                                           self.pairs_across, self.serial.size)
        self.tail = joined[-LAGS:].copy()
        if game.distinct:
            self.tail_masks = masks[-LAGS:].copy()
