#!/usr/bin/env bash
# The web build's draw tools under node write their output as the native ones
# do: the very bytes (node's console would turn each byte that is not UTF-8
# into three), quietly to a reader that goes away, and a failed write is a
# failure said in one line.
#   check_tool_output.sh NODE_RUN SAMPLE_GAMES_JS RNG_STREAM_JS
set -uo pipefail
node_run=$1 sample_games=$2 rng_stream=$3
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# 1000 words of 4 bytes, which a fair stream fills with every byte value.
bytes=$("$node_run" "$rng_stream" --count 1000 2>"$err" | wc -c)
[ "$bytes" = 4000 ] || fail "--count 1000 wrote $bytes bytes, not 4000"
[ ! -s "$err" ] || fail "--count 1000 said: $(cat "$err")"

# A reader that takes a mebibyte and closes its end.
read_bytes=$("$node_run" "$rng_stream" 2>"$err" | head -c 1048576 | wc -c)
status=${PIPESTATUS[0]}
[ "$read_bytes" = 1048576 ] || fail "the reader got $read_bytes bytes"
[ "$status" = 0 ] || fail "a closed pipe ended the stream with status $status"
[ ! -s "$err" ] || fail "a closed pipe made the stream say: $(cat "$err")"

# Output that cannot be written, for either tool.
for run in "$sample_games --game lotto --count 1" "$sample_games --game pick3 --count 100000" \
  "$rng_stream --count 1" "$rng_stream"; do
  # shellcheck disable=SC2086 # the run's words
  "$node_run" $run >/dev/full 2>"$err"
  status=$?
  [ "$status" = 1 ] || fail "$run to a full device: status $status, not 1"
  grep -q ': cannot write to standard output: No space left on device$' "$err" ||
    fail "$run to a full device said: $(cat "$err")"
  [ "$(wc -l <"$err")" = 1 ] || fail "$run to a full device said more than one line"
done
[ "$failed" = 0 ] && echo "ok: the tools' output under node"
exit $failed
