#!/usr/bin/env bash
# Checks that every line changed since .clang-format came keeps to it. The
# file describes the code as it was written then; only what changes after is
# held to it, so no line is rewritten for its layout alone. Prints what the
# formatter would change and fails when that is anything.
#   tools/scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
base="$(git log --diff-filter=A --format=%H -- .clang-format | tail -n 1)"
if [ -z "$base" ]; then
  echo "format check: .clang-format is not committed yet; nothing to check"
  exit 0
fi
# git clang-format says 1 when it would change something, more when it failed.
status=0
changes="$(git clang-format-16 --binary clang-format-16 --style file --diff "$base" -- '*.cpp' '*.h')" || status=$?
if [ "$status" -gt 1 ]; then
  echo "format check: git clang-format-16 failed ($status)" >&2
  exit "$status"
fi
case "$changes" in
  "" | "no modified files to format" | "clang-format did not modify any files")
    echo "format check: every line changed since ${base:0:7} keeps to .clang-format" ;;
  *)
    echo "$changes"
    echo "format check: the lines above do not keep to .clang-format (git clang-format-16 $base fixes them)" >&2
    exit 1 ;;
esac
