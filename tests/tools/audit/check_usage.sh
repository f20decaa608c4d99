#!/usr/bin/env bash
# drawmate-audit's exit status for what is not an audit: 2 for bad usage and a
# tool that cannot be run, 1 for a tool whose output is not games; 0 for --help.
#   check_usage.sh AUDIT PLANTED_FAULT_TOOL
set -uo pipefail
audit=$1
planted=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
expect() {
  local status=$1 pattern=$2
  shift 2
  local said
  said=$("$audit" --out "$out/report" "$@" 2>&1)
  local got=$?
  if [ "$got" = "$status" ] && grep -qE -- "$pattern" <<<"$said"; then
    echo "ok: $* -> $status"
  else
    echo "FAIL: $* -> $got, expected $status and '$pattern': $said"
    failures=$((failures + 1))
  fi
}
expect 0 "usage: drawmate-audit" --help
expect 2 "--games: .* from 1,000" --games 0
expect 2 "--games: .* from 1,000" --games 12x
expect 2 "unrecognized arguments" --games 1000 --rounds 3
expect 2 "cannot be run" --tool "$out/no-such-tool" --games 1000
expect 2 "ended with status 2" --tool "$planted" --games 1000
expect 1 "not games: lotto: line 1,000, column 1[0-9]: 99 is outside 1 to 49" --tool "$planted out-of-range" --games 1000
[ ! -e "$out/report" ] && echo "ok: no report without an audit" ||
  { echo "FAIL: a report was written"; failures=$((failures + 1)); }
echo "$failures failed"
[ "$failures" -eq 0 ]
