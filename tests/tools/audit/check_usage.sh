#!/usr/bin/env bash
# drawmate-audit's exit status and message for what is not an audit, each one
# line with no traceback: 2 for bad usage, a folder the report cannot go to
# (found before any game is drawn), a tool that cannot be run, stops writing,
# fails or is killed; 1 for a tool whose output is not games, named by line,
# column and character; 130 when interrupted; 0 for --help. A failed audit
# leaves no report in its folder, not even an earlier one.
#   check_usage.sh AUDIT PLANTED_FAULT_TOOL
set -uo pipefail
audit=$1
planted=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# expect STATUS PATTERN [--out DIR] ARGUMENTS...: the status, a message matching
# PATTERN, and nothing like a traceback.
expect() {
  local status=$1 pattern=$2
  shift 2
  local report=$out/report
  if [ "${1:-}" = --out ]; then
    report=$2
    shift 2
  fi
  local said
  said=$("$audit" --out "$report" "$@" 2>&1)
  local got=$?
  if [ "$got" = "$status" ] && grep -qE -- "$pattern" <<<"$said" &&
    ! grep -q Traceback <<<"$said"; then
    echo "ok: $* -> $status: $(head -c 300 <<<"$said")"
  else
    fail "$* -> $got, expected $status and '$pattern': $said"
  fi
}
# A draw tool written as a shell command; the audit adds --game NAME --count N.
tool() { printf 'sh -c %q sh' "$1"; }

expect 0 "usage: drawmate-audit" --help
expect 2 "--games: .* from 1,000" --games 0
expect 2 "--games: .* from 1,000" --games 12x
expect 2 "--timeout: .* above 0" --timeout 0
expect 2 "unrecognized arguments" --games 1000 --rounds 3
expect 2 "cannot be run" --tool "$out/no-such-tool" --games 1000
expect 2 "ended with status 2" --tool "$planted" --games 1000
expect 1 "not games: lotto: line 1,000, column 1[0-9]: 99 is outside 1 to 49" \
  --tool "$planted out-of-range" --games 1000
[ ! -e "$out/report" ] && echo "ok: no report without an audit" || fail "a report was written"

# The report's folder, checked before the tool (one that never ends) is run.
never=$(tool 'exec sleep 600')
touch "$out/a-file"
expect 2 "^drawmate-audit: --out: the folder's name is empty$" --out "" --tool "$never"
expect 2 "^drawmate-audit: --out: $out/a-file is not a folder$" --out "$out/a-file" --tool "$never"
expect 2 "^drawmate-audit: --out: $out/a-file/report cannot be made: Not a directory$" \
  --out "$out/a-file/report" --tool "$never"
if [ "$(id -u)" != 0 ]; then
  mkdir "$out/read-only" && chmod 555 "$out/read-only"
  expect 2 "^drawmate-audit: --out: nothing can be written in $out/read-only: Permission denied$" \
    --out "$out/read-only" --tool "$never"
else
  echo "SKIPPED: a read-only folder (root writes into any folder)"
fi

# A tool that stops writing, dies, or fails at length.
expect 2 "wrote nothing for 1 s and was stopped \(--timeout\)" --tool "$never" --timeout 1
expect 2 "was killed by SIGKILL \(signal 9\)" --tool "$(tool 'kill -KILL $$')" --games 1000
expect 2 "ended with status 3: (line [0-9]+ / ){4}last words$" \
  --tool "$(tool 'seq -f "line %.0f" 200000 >&2; echo last words >&2; exit 3')" --games 1000

# Output that is not games: the line, the column and the character.
lines() { tool "printf '$1'"; }
expect 1 "lotto: line 2, column 7: a space after another space \(an empty number\)$" \
  --tool "$(lines '1 2 3 4 5 6\n1 2 3  4 5 6\n')" --games 1000
expect 1 "lotto: line 1, column 12: a carriage return \(0x0d\), where only digits" \
  --tool "$(lines '1 2 3 4 5 6\r\n')" --games 1000
expect 1 "lotto: line 1 holds 5 numbers, not 6$" --tool "$(lines '1 2 3 4 5\n')" --games 1000
expect 1 "lotto: line 1, column 1: a space before the first number$" \
  --tool "$(lines ' 1 2 3 4 5 6\n')" --games 1000
expect 1 "lotto: 1 games, not the 1,000 asked for$" --tool "$(lines '1 2 3 4 5 6\n')" \
  --games 1000

# A failed audit takes an earlier report away with it.
mkdir "$out/earlier"
echo '<p>an earlier audit</p>' >"$out/earlier/index.html"
echo '{}' >"$out/earlier/summary.json"
expect 2 "the earlier report in $out/earlier was removed" --out "$out/earlier" \
  --tool "$(tool 'exit 4')" --games 1000
[ -z "$(ls -A "$out/earlier")" ] && echo "ok: nothing is left of the earlier report" ||
  fail "left in the folder: $(ls -A "$out/earlier")"

# Ctrl+C: one line, status 130, no temporary file left, the tool stopped.
/usr/bin/python3 - "$audit" "$out/interrupted" "$never" <<'PY' || failures=$((failures + 1))
import signal, subprocess, sys, time
audit, report, tool = sys.argv[1:]
run = subprocess.Popen([audit, "--out", report, "--tool", tool], stderr=subprocess.PIPE,
                       text=True)
time.sleep(3)  # well into the wait for the tool's first games
run.send_signal(signal.SIGINT)
said = run.communicate()[1]
left = subprocess.run(["ls", "-A", report], capture_output=True, text=True).stdout
ok = run.returncode == 130 and said == "drawmate-audit: interrupted\n" and not left.strip()
print(("ok" if ok else "FAIL") + f": Ctrl+C -> {run.returncode}, said {said!r}, left {left!r}")
sys.exit(0 if ok else 1)
PY

# A pass says nothing on standard error where it is not a terminal.
said=$("$audit" --out "$out/fair" --tool "$planted none" --games 1000 2>&1 >/dev/null)
[ $? = 0 ] && [ -z "$said" ] && echo "ok: no progress where standard error is not a terminal" ||
  fail "a pass said on standard error: $said"

# On a terminal, a bar for each game, which ends full.
if command -v script >/dev/null; then
  script -qec "$(printf '%q ' "$audit" --out "$out/on-a-terminal" --tool "$planted none" \
    --games 1000)" "$out/terminal.log" >/dev/null
  bars=$(tr '\r' '\n' <"$out/terminal.log" | grep -cE '^(Lotto|Fantasy 5|Pick 4|Pick 3) +\[#{30}\] 100 %  1,000 of 1,000 games')
  [ "$bars" = 4 ] && echo "ok: a full bar for each game on a terminal" ||
    fail "on a terminal: $(cat -v "$out/terminal.log")"
else
  echo "SKIPPED: progress on a terminal (util-linux's script is not installed)"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
