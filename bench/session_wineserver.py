#!/usr/bin/python3
"""Prints the process id of the wineserver that serves one Wine prefix: the
one whose environment names it as WINEPREFIX. Ends with 1, printing nothing,
when no such server runs.

  session_wineserver.py PREFIX
"""
import os
import sys

SERVER_NAME = "wineserver64"


def read(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError:  # the process has ended, or is not ours to read
        return b""


def servers_of(prefix):
    """The ids of the wineservers of `prefix`, lowest first."""
    wanted = b"WINEPREFIX=" + os.fsencode(prefix)
    for pid in sorted(int(name) for name in os.listdir("/proc") if name.isdigit()):
        if read(f"/proc/{pid}/comm").rstrip(b"\n") == SERVER_NAME.encode() and \
                wanted in read(f"/proc/{pid}/environ").split(b"\0"):
            yield pid


def main(arguments):
    if len(arguments) != 1:
        print("usage: session_wineserver.py PREFIX", file=sys.stderr)
        return 2
    servers = list(servers_of(arguments[0]))
    if not servers:
        return 1
    print(servers[-1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
