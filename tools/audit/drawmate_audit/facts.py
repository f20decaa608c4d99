"""What a reader needs to know about one audit, and to repeat it."""
import datetime
import hashlib
import os
import platform
import shlex

import matplotlib
import numpy
import scipy

SAMPLE_TOOL = "drawmate-sample-games"

DRAW_PATH = (
    "xoshiro256** seeded once per run with 256 bits from the operating system's "
    "cryptographic generator ({source}; std::random_device only if that call fails), "
    "with the nanosecond real-time clock absorbed into its state at the start of every "
    "game, exactly as the program draws its quick picks")


def seed_source(tool):
    """The seed source of the draw path behind `tool`, where it is one of the
    project's own draw tools (run directly or through a Wine wrapper)."""
    names = [os.path.basename(word) for word in tool]
    if not any(name.startswith(SAMPLE_TOOL) for name in names):
        return (f"not known to this audit: {names[0]} is not {SAMPLE_TOOL}, whose draw "
                "path alone this report can speak for")
    windows = any(name.endswith(".exe") for name in names)
    return DRAW_PATH.format(source="RtlGenRandom, Windows" if windows else "getrandom(2), Linux")


def file_digest(path):
    try:
        with open(path, "rb") as program:
            return hashlib.file_digest(program, "sha256").hexdigest()
    except OSError:
        return None


def audit_facts(version, tool, games, out):
    return {
        "version": version,
        "tool": shlex.join(tool),
        "tool_files_sha256": {word: digest for word in tool
                              if os.path.isfile(word) and (digest := file_digest(word))},
        "games_per_kind": games,
        "time": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
        "seed_source": seed_source(tool),
        "command": shlex.join(["drawmate-audit", "--tool", shlex.join(tool), "--games",
                               str(games), "--out", out]),
        "software": {"python": platform.python_version(), "numpy": numpy.__version__,
                     "scipy": scipy.__version__, "matplotlib": matplotlib.__version__},
    }
