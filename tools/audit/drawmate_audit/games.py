"""The four games' rules, and the games of one kind read from a draw tool's
output as they come, a block at a time."""
import dataclasses
import hashlib

import numpy as np


@dataclasses.dataclass(frozen=True)
class Game:
    name: str       # as the draw tools' --game option spells it
    title: str      # as the report names it
    count: int      # numbers in one game
    lowest: int
    highest: int
    distinct: bool  # whether one game's numbers all differ

    @property
    def span(self):
        return self.highest - self.lowest + 1


# The same rules as the program's own (engine/game_rules.h, checked by the
# audit's tests).
GAMES = (
    Game("lotto", "Lotto", 6, 1, 49, True),
    Game("fantasy5", "Fantasy 5", 5, 1, 26, True),
    Game("pick4", "Pick 4", 4, 0, 9, False),
    Game("pick3", "Pick 3", 3, 0, 9, False),
)


class ToolError(Exception):
    """The draw tool could not be run, stopped writing, or ended with a failure."""


class NotGames(Exception):
    """The draw tool wrote something that is not games of the kind asked for."""


@dataclasses.dataclass
class Draw:
    game: Game
    tally: object  # the counts the tests read (tally.Tally), until they are run
    sha256: str    # of the tool's output, as it wrote it


DIGIT, SPACE, LINE_END, OTHER = 0, 1, 2, 3
CLASS = np.full(256, OTHER, dtype=np.uint8)
CLASS[ord("0"):ord("9") + 1] = DIGIT
CLASS[ord(" ")] = SPACE
CLASS[ord("\n")] = LINE_END

CHARACTER_NAMES = {"\r": "a carriage return", "\t": "a tab", "\0": "a NUL byte",
                   "\f": "a form feed", "\v": "a vertical tab"}


def character_name(byte):
    char = chr(byte)
    named = CHARACTER_NAMES.get(char)
    if named:
        return f"{named} (0x{byte:02x})"
    if 0x21 <= byte <= 0x7e:
        return f"'{char}' (0x{byte:02x})"
    return f"the byte 0x{byte:02x}"


def line_problem(game, line):
    """What is wrong with one line (bytes, without its line end), as the words
    that follow "line N": where, and which character; None if it is a game."""
    if not line:
        return " is empty"
    numbers = 0
    for token_start, token in token_spans(line):
        for offset, byte in enumerate(token):
            if CLASS[byte] == OTHER:
                return (f", column {token_start + offset + 1}: {character_name(byte)}, where "
                        "only digits, single spaces and a line end belong")
        if not token:
            if token_start == 0:
                return ", column 1: a space before the first number"
            if token_start == len(line):
                return f", column {token_start}: a space at the end of the line"
            return f", column {token_start + 1}: a space after another space (an empty number)"
        value = int(token)
        numbers += 1
        if not game.lowest <= value <= game.highest or len(token) > len(str(game.highest)):
            return (f", column {token_start + 1}: {token.decode()} is outside "
                    f"{game.lowest} to {game.highest}")
    if numbers != game.count:
        return f" holds {numbers} numbers, not {game.count}"
    return None


def token_spans(line):
    """(start column from 0, bytes) of each space-separated piece of `line`."""
    start = 0
    for piece in line.split(b" "):
        yield start, piece
        start += len(piece) + 1


def explain(game, text, first_line):
    """The first bad line of `text` (complete lines) as one message."""
    for number, line in enumerate(text.split(b"\n")[:-1], start=first_line):
        problem = line_problem(game, line)
        if problem:
            return f"{game.name}: line {number:,}{problem}"
    return f"{game.name}: the games from line {first_line:,} cannot be read"


def parse_lines(game, text, first_line):
    """The games in `text` (bytes of complete lines, numbers in single spaces),
    counted from 0, as a games x count array of uint8. Raises NotGames naming
    the first bad line, its column and its character."""
    data = np.frombuffer(text, dtype=np.uint8)
    kind = CLASS[data]
    separators = np.flatnonzero(kind != DIGIT)
    k = game.count
    widest = len(str(game.highest))
    if (kind[separators] == OTHER).any() or separators.size % k:
        raise NotGames(explain(game, text, first_line))
    ends = kind[separators].reshape(-1, k)
    starts = np.empty_like(separators)
    starts[0] = 0
    starts[1:] = separators[:-1] + 1
    length = separators - starts
    if (ends[:, :-1] != SPACE).any() or (ends[:, -1] != LINE_END).any() or \
            (length < 1).any() or (length > widest).any():
        raise NotGames(explain(game, text, first_line))
    values = data[separators - 1].astype(np.int16) - ord("0")
    for place in range(1, widest):
        longer = length > place
        values[longer] += (10 ** place) * (data[separators[longer] - 1 - place].astype(np.int16)
                                           - ord("0"))
    numbers = values.reshape(-1, k)
    if numbers.min() < game.lowest or numbers.max() > game.highest:
        raise NotGames(explain(game, text, first_line))
    return (numbers - game.lowest).astype(np.uint8)


BLOCK_BYTES = 1 << 19  # of output counted at once


class GameReader:
    """Cuts the tool's output, as it arrives in pieces, into blocks of whole
    games; keeps its SHA-256 and the count of games read."""

    def __init__(self, game, expected):
        self.game = game
        self.expected = expected
        self.games = 0
        self.digest = hashlib.sha256()
        self.pending = []
        self.pending_bytes = 0

    def feed(self, piece):
        """The games completed by `piece` once enough have come to be counted
        at once (an array, or None)."""
        self.digest.update(piece)
        self.pending.append(piece)
        self.pending_bytes += len(piece)
        return self.take() if self.pending_bytes >= BLOCK_BYTES else None

    def take(self):
        text = b"".join(self.pending)
        cut = text.rfind(b"\n") + 1
        rest = text[cut:]
        self.pending, self.pending_bytes = [rest], len(rest)
        if not cut:
            if len(rest) > 4096:
                raise NotGames(f"{self.game.name}: line {self.games + 1:,} is longer than any "
                               "game")
            return None
        numbers = parse_lines(self.game, text[:cut], self.games + 1)
        self.games += numbers.shape[0]
        if self.games > self.expected:
            raise NotGames(f"{self.game.name}: more lines than the {self.expected:,} games "
                           "asked for")
        return numbers

    def finish(self):
        """The games not yet handed on, and the output's SHA-256, once it has
        ended."""
        numbers = self.take()
        if self.pending_bytes:
            raise NotGames(f"{self.game.name}: line {self.games + 1:,} does not end in a line "
                           "end")
        if self.games != self.expected:
            raise NotGames(f"{self.game.name}: {self.games:,} games, not the "
                           f"{self.expected:,} asked for")
        return numbers, self.digest.hexdigest()
