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

# Lines that the two supported releases' clang-format (14 and 19) lay out
# differently, so that one of them always fails: a pointer to member with its
# name ("double T::*field"; name the type first: "using Field = double T::*;")
# and a variable of an elaborated type given empty braces ("struct stat s {};";
# write "= {}"). The formatter of this machine cannot see them for the other.
disagreeing=$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 grep -nE '[A-Za-z_>]::\* ?[A-Za-z_]|^\s*(struct|class|union|enum) \w+ \w+ ?\{\};' || true)
if [ -n "$disagreeing" ]; then
  echo "laid out differently by clang-format 14 and 19:"
  echo "$disagreeing"
  exit 1
fi
