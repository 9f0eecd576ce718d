#!/usr/bin/env bash
# Compares what two builds wrote on the board benchmark (board_bench
# --outputs A, then --outputs B) file by file, with the times of day and
# elapsed times masked, and the last "CD" of a batch file (it names the
# program's own directory, which differs between builds).
#   bench/compare_outputs.sh A B
set -euo pipefail
a="$1" b="$2"
mask() { LC_ALL=C sed -E -e 's/[0-9]{2}:[0-9]{2}:[0-9]{2}([.,][0-9]+)?/TIME/g' -e 's/Ellapsed time = .*/Ellapsed time = TIME/' -e 's/^CD [^\r]*/CD DIR/' "$1"; }
status=0 files=0
while IFS= read -r -d '' file; do
  rel="${file#"$a"/}"
  files=$((files + 1))
  if [ ! -f "$b/$rel" ]; then echo "only in $a: $rel"; status=1; continue; fi
  cmp -s <(mask "$file") <(mask "$b/$rel") || { echo "differs: $rel"; status=1; }
done < <(find "$a" -type f -print0)
while IFS= read -r -d '' file; do
  rel="${file#"$b"/}"
  [ -f "$a/$rel" ] || { echo "only in $b: $rel"; status=1; }
done < <(find "$b" -type f -print0)
echo "$files files compared"
exit "$status"
