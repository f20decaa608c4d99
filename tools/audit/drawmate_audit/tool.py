"""Runs the draw tool for one kind of game and hands on its output as it
comes: stopped when it writes nothing for too long, its standard error kept to
its last lines, its end named (its status, or the signal that killed it)."""
import collections
import fcntl
import os
import selectors
import signal
import subprocess

from drawmate_audit.games import ToolError

PIECE = 1 << 20          # bytes read at a time, and the pipe's size asked for
SET_PIPE_SIZE = 1031     # F_SETPIPE_SZ (Linux)
ERROR_TAIL = 8 << 10     # bytes of the tool's standard error kept
ERROR_LINES = 5          # of those, the lines a message shows


def ending(status):
    if status < 0:
        try:
            name = signal.Signals(-status).name
        except ValueError:
            name = f"signal {-status}"
        return f"was killed by {name} (signal {-status})"
    return f"ended with status {status}"


class ToolRun:
    """One run of the tool: iterate over it for pieces of its output."""

    def __init__(self, tool, game, count, timeout):
        self.command = [*tool, "--game", game.name, "--count", str(count)]
        self.timeout = timeout
        self.errors = collections.deque()
        self.error_bytes = 0
        try:
            self.process = subprocess.Popen(self.command, stdin=subprocess.DEVNULL,
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        except OSError as error:
            raise ToolError(f"{tool[0]} cannot be run: {error.strerror}") from error
        try:  # fewer, larger reads; the pipe's own size where it cannot grow
            fcntl.fcntl(self.process.stdout.fileno(), SET_PIPE_SIZE, PIECE)
        except OSError:
            pass

    def keep_error(self, piece):
        self.errors.append(piece)
        self.error_bytes += len(piece)
        while self.error_bytes - len(self.errors[0]) >= ERROR_TAIL:
            self.error_bytes -= len(self.errors.popleft())

    def error_tail(self):
        text = b"".join(self.errors)[-ERROR_TAIL:].decode(errors="replace")
        lines = [line for line in text.strip().splitlines() if line.strip()]
        return " / ".join(lines[-ERROR_LINES:])

    def __iter__(self):
        with selectors.DefaultSelector() as selector:
            selector.register(self.process.stdout, selectors.EVENT_READ)
            selector.register(self.process.stderr, selectors.EVENT_READ)
            open_streams = 2
            while open_streams:
                ready = selector.select(self.timeout)
                if not ready:
                    self.stop()
                    raise ToolError(f"{' '.join(self.command)} wrote nothing for "
                                    f"{self.timeout:g} s and was stopped (--timeout)")
                for key, _ in ready:
                    piece = os.read(key.fileobj.fileno(), PIECE)
                    if not piece:
                        selector.unregister(key.fileobj)
                        open_streams -= 1
                    elif key.fileobj is self.process.stdout:
                        yield piece
                    else:
                        self.keep_error(piece)
        status = self.process.wait()
        if status == -signal.SIGINT:
            # Ctrl+C reaches the tool too: the audit is interrupted, not failed.
            raise KeyboardInterrupt
        if status != 0:
            message = self.error_tail()
            raise ToolError(f"{' '.join(self.command)} {ending(status)}"
                            + (f": {message}" if message else ""))

    def stop(self):
        """Ends the tool if it still runs (after a failure or an interruption)."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stdout.close()
        self.process.stderr.close()
