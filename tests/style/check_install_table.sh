#!/usr/bin/env bash
# The table of what each command installs (docs/building-and-testing.md)
# names every Debian package that the command's sets in scripts/install-deps
# hold, each as `package` in the command's own row. Prints what is missing and
# fails on any.
#   check_install_table.sh SOURCE_DIR
set -euo pipefail
cd "$1"
table=docs/building-and-testing.md
# command in the table -> the sets its make target installs
declare -A sets=(
  ["make"]="program"
  ["make test"]="test windows"
  ["make lint"]="lint"
  ["make windows"]="windows"
  ["make web"]="web"
  ["make package"]="package"
  ["make bench"]="bench"
  ["make audit"]="audit"
)
missing=0
for command in "${!sets[@]}"; do
  row=$(grep -F "| \`$command\` |" "$table" || true)
  if [ -z "$row" ]; then
    echo "$table has no row for \`$command\`"
    missing=1
    continue
  fi
  # A row may say "as `make`" or "all that `make windows` installs" for what
  # another row lists.
  for other in "${!sets[@]}"; do
    if [ "$other" != "$command" ] &&
      grep -qE "(as|all that) \`$other\`( |$|,)" <<<"$row"; then
      row+=$(grep -F "| \`$other\` |" "$table" || true)
    fi
  done
  # shellcheck disable=SC2086 # the sets are words
  for package in $(scripts/install-deps --list ${sets[$command]}); do
    if ! grep -qF "\`$package\`" <<<"$row"; then
      echo "$table: the row of \`$command\` does not name \`$package\`"
      missing=1
    fi
  done
done
exit $missing
