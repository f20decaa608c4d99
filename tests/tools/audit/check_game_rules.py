#!/usr/bin/python3
"""The games' rules the audit tests against are the program's own: each field
the program ENGINE_GAME_RULES writes of each of the engine's games, in the
engine's order, is the same field of the audit's game there.

  check_game_rules.py MODULES_DIR ENGINE_GAME_RULES
"""
import importlib.util
import json
import subprocess
import sys

if importlib.util.find_spec("numpy") is None:
    print("SKIPPED: Python's numpy is not installed (scripts/install-deps test installs it)")
    sys.exit(77)

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, sys.argv[1])
from drawmate_audit.games import GAMES  # noqa: E402
from checks import check, finish  # noqa: E402

engine = json.loads(subprocess.run([sys.argv[2]], capture_output=True, text=True,
                                   check=True).stdout)
check(len(engine) == len(GAMES),
      f"the audit knows {len(GAMES)} games, the engine {len(engine)}")
for place, (rule, game) in enumerate(zip(engine, GAMES), start=1):
    differences = [f"{field} is {getattr(game, field, None)!r} in the audit, {value!r} in the "
                   "engine" for field, value in rule.items()
                   if getattr(game, field, None) != value
                   or type(getattr(game, field, None)) is not type(value)]
    check(not differences, f"game {place} ({rule['name']}): "
          + ("; ".join(differences) or "the engine's " + ", ".join(rule)))
finish()
