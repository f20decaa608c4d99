"""The report's folder: checked before any game is drawn, written under
temporary names and renamed into place only once the audit is whole, and
left without a report after a failed one."""
import os
import signal
import tempfile

REPORT_FILES = ("index.html", "summary.json")


class OutputError(Exception):
    """The report cannot go where --out says."""


class ReportFolder:
    def __init__(self, path):
        if not path:
            raise OutputError("--out: the folder's name is empty")
        if os.path.exists(path) and not os.path.isdir(path):
            raise OutputError(f"--out: {path} is not a folder")
        self.path = path
        self.created = not os.path.exists(path)
        try:
            os.makedirs(path, exist_ok=True)
        except OSError as error:
            raise OutputError(f"--out: {path} cannot be made: {error.strerror}") from error
        self.staged = {}
        try:
            for name in REPORT_FILES:
                descriptor, staged = tempfile.mkstemp(dir=path, prefix=f".{name}.")
                os.close(descriptor)
                self.staged[name] = staged
        except OSError as error:
            self.discard()
            raise OutputError(f"--out: nothing can be written in {path}: "
                              f"{error.strerror}") from error

    def staging(self, name):
        """Where `name` is written before it is put in place."""
        return self.staged[name]

    def publish(self):
        """Renames every file into place, not interrupted half way by Ctrl+C."""
        blocked = signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT, signal.SIGTERM})
        try:
            for name in REPORT_FILES:
                os.chmod(self.staged[name], 0o644 & ~current_umask())
                os.replace(self.staged[name], os.path.join(self.path, name))
            self.staged = {}
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, blocked)

    def discard(self):
        """After a failed audit: no new files, and no earlier report that could
        be read as this audit's. Returns whether an earlier report was removed."""
        for staged in self.staged.values():
            remove(staged)
        self.staged = {}
        removed = [remove(os.path.join(self.path, name)) for name in REPORT_FILES]
        if self.created:
            try:
                os.rmdir(self.path)
            except OSError:
                pass
        return any(removed)


def remove(path):
    try:
        os.remove(path)
        return True
    except FileNotFoundError:
        return False


def current_umask():
    mask = os.umask(0)
    os.umask(mask)
    return mask
