"""Progress on a terminal: one bar for each kind of game, kept once it is
done; nothing at all where standard error is not a terminal."""
import time

WIDTH = 30
EVERY = 0.2  # seconds between redraws


class Progress:
    def __init__(self, stream):
        self.stream = stream
        self.shown = stream.isatty()
        self.drawn_at = 0.0

    def update(self, game, done, total, final=False):
        if not self.shown:
            return
        now = time.monotonic()
        if not final and now - self.drawn_at < EVERY:
            return
        self.drawn_at = now
        filled = WIDTH * done // total
        self.stream.write(f"\r{game.title:<10} [{'#' * filled}{'.' * (WIDTH - filled)}] "
                          f"{100 * done // total:3d} %  {done:,} of {total:,} games"
                          + ("\n" if final else ""))
        self.stream.flush()

    def abandon(self):
        """Ends a bar cut short, so that a message starts on a line of its own."""
        if self.shown and self.drawn_at:
            self.stream.write("\n")
            self.stream.flush()
