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
    "with the {clock} absorbed into its state at the start of every "
    "game, exactly as the program draws its quick picks")
NANOSECOND_CLOCK = "nanosecond real-time clock"


def seed_source(tool):
    """The seed source of the draw path behind `tool`, where it is one of the
    project's own draw tools (run directly, through a Wine wrapper or under node)."""
    names = [os.path.basename(word) for word in tool]
    if not any(name.startswith(SAMPLE_TOOL) for name in names):
        return (f"not known to this audit: {names[0]} is not {SAMPLE_TOOL}, whose draw "
                "path alone this report can speak for")
    if any(name.endswith(".exe") for name in names):
        return DRAW_PATH.format(source="RtlGenRandom, Windows", clock=NANOSECOND_CLOCK)
    if any(name.endswith(".js") for name in names):
        return DRAW_PATH.format(
            source="crypto.getRandomValues through getentropy(3), WebAssembly",
            clock="real-time clock of the page (performance.timeOrigin + performance.now())")
    return DRAW_PATH.format(source="getentropy(3), Linux", clock=NANOSECOND_CLOCK)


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
