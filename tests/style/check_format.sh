#!/usr/bin/env bash
# Every tracked C++ source is as the committed .clang-format lays it out.
# Prints the differences clang-format finds and fails on any.
#   check_format.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
clang_format=${2:-clang-format}
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: not a git checkout, so there is no list of tracked sources"
  exit 77
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run -Werror
