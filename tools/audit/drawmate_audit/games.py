"""The four games' rules, and games read from a draw tool's output."""
import dataclasses
import hashlib
import subprocess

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


GAMES = (
    Game("lotto", "Lotto", 6, 1, 49, True),
    Game("fantasy5", "Fantasy 5", 5, 1, 26, True),
    Game("pick4", "Pick 4", 4, 0, 9, False),
    Game("pick3", "Pick 3", 3, 0, 9, False),
)


class ToolError(Exception):
    """The draw tool could not be run, or ended with a failure."""


class NotGames(Exception):
    """The draw tool wrote something that is not games of the kind asked for."""


@dataclasses.dataclass
class Draw:
    game: Game
    numbers: np.ndarray  # games x count, in draw order, counted from 0
    sha256: str          # of the tool's output, as it wrote it


def parse_games(game, text, expected):
    """The games in `text` (bytes, one game a line, numbers in single spaces)."""
    data = np.frombuffer(text, dtype=np.uint8)
    if data.size == 0 or data[-1] != ord("\n"):
        raise NotGames(f"{game.name}: the output does not end in a line end")
    allowed = np.zeros(256, dtype=bool)
    allowed[[ord(c) for c in "0123456789 \n"]] = True
    if not allowed[data].all():
        raise NotGames(f"{game.name}: the output holds other characters than digits, "
                        "spaces and line ends")
    line_ends = np.flatnonzero(data == ord("\n"))
    if line_ends.size != expected:
        raise NotGames(f"{game.name}: {line_ends.size} lines, not the {expected} games asked for")
    spaces_before = np.cumsum(data == ord(" "))[line_ends]
    spaces_per_line = np.diff(spaces_before, prepend=0)
    if (spaces_per_line != game.count - 1).any():
        bad = int(np.flatnonzero(spaces_per_line != game.count - 1)[0]) + 1
        raise NotGames(f"{game.name}: line {bad} does not hold {game.count} numbers")
    separators = data[:-1][data[1:] == ord(" ")]
    starts = np.concatenate(([data[0]], data[line_ends[:-1] + 1]))
    if (separators == ord(" ")).any() or (separators == ord("\n")).any() or \
            (starts == ord(" ")).any() or (data[line_ends - 1] == ord(" ")).any():
        raise NotGames(f"{game.name}: a line has an empty number")
    numbers = np.fromstring(text, dtype=np.int64, sep=" ")
    if numbers.size != expected * game.count:
        raise NotGames(f"{game.name}: the numbers cannot be read")
    numbers = numbers.reshape(expected, game.count)
    if numbers.min() < game.lowest or numbers.max() > game.highest:
        raise NotGames(f"{game.name}: a number outside {game.lowest} to {game.highest}")
    return numbers - game.lowest


def draw(tool, game, count):
    """Runs `tool` (a command, as a list) for `count` games of `game`."""
    command = [*tool, "--game", game.name, "--count", str(count)]
    try:
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             check=False)
    except OSError as error:
        raise ToolError(f"{tool[0]} cannot be run: {error.strerror}") from error
    if run.returncode != 0:
        message = run.stderr.decode(errors="replace").strip()
        raise ToolError(f"{' '.join(command)} ended with status {run.returncode}: {message}")
    return Draw(game, parse_games(game, run.stdout, count),
                hashlib.sha256(run.stdout).hexdigest())
