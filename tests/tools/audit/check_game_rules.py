#!/usr/bin/python3
"""The games' rules the audit tests against are the program's own: the
engine's rules, as the program ENGINE_GAME_RULES writes them, line for line.

  check_game_rules.py MODULES_DIR ENGINE_GAME_RULES
"""
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, sys.argv[1])
from drawmate_audit.games import GAMES  # noqa: E402

engine = subprocess.run([sys.argv[2]], capture_output=True, text=True, check=True).stdout
audit = "".join(f"{g.name} {g.count} {g.lowest} {g.highest} {int(g.distinct)}\n" for g in GAMES)
if engine != audit:
    print(f"FAIL: the audit's rules differ from the engine's:\n engine:\n{engine} audit:\n{audit}")
    sys.exit(1)
print(f"ok: the audit's rules are the engine's:\n{engine}", end="")
