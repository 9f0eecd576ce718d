#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each (as many at
# once as there are processors), from its seeds in tests/fuzz/corpus/, and
# says what each did. New inputs stay in a scratch corpus; a finding is kept
# in fuzz-findings/ of the build directory and fails the script.
#   run-fuzzers.sh [SECONDS [BUILD_DIR]]
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-20}"
build="$(cd "${2:-$repo/build-fuzz}" && pwd)"
findings="$build/fuzz-findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
rm -rf "$findings"
mkdir -p "$findings"

fuzz() {  # one target; its log and exit status under the findings
  local name="$1" seeds=()
  mkdir -p "$scratch/$name"
  [ -d "$repo/tests/fuzz/corpus/$name" ] && seeds=("$repo/tests/fuzz/corpus/$name")
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$scratch/$name" "${seeds[@]}" \
    >"$findings/$name.log" 2>&1 && echo 0 >"$findings/$name.status" || echo 1 >"$findings/$name.status"
}

names=()
for target in "$build"/fuzz/*_fuzz; do
  names+=("$(basename "$target")")
  while [ "$(jobs -pr | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  fuzz "${names[-1]}" &
done
wait

failed=0
for name in "${names[@]}"; do
  log="$findings/$name.log"
  if [ "$(cat "$findings/$name.status")" = 0 ]; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    printf '%-20s %4s s %10s runs  no finding\n' "$name" "$seconds" "$runs"
  else
    printf '%-20s FINDING, see %s\n' "$name" "$log"
    grep -m3 -E 'ERROR|runtime error|deadly signal|Test unit written' "$log" || tail -3 "$log"
    failed=1
  fi
done
exit "$failed"
