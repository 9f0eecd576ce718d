#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test: once as
# built for use (build/), once with ASan and UBSan (build-sanitize/), once
# with the plain forms of the fast scans (build-plain/), then every fuzz
# target for FUZZ_SECONDS (20) each (build-fuzz/). A compiler warning fails
# the build, and so does a changed line that does not keep to .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/scripts/install-packages.sh
jobs="$(nproc)"

bash tools/scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Unoptimised: it builds in half the time an optimised sanitizer build takes.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZETFL_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-sanitize -j"$jobs"
# The kill-at-random-moments tests stay with the optimised build: under the
# sanitizers their large boards take minutes a run and test nothing more.
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --label-exclude stress

# The program reading with the plain forms of its fast scans, which the
# fast forms' own tests hold them equal to; unoptimised and without the
# stress tests, as above, for the time it takes.
cmake -S . -B build-plain -DCMAKE_BUILD_TYPE=Debug -DZETFL_PLAIN_SCANS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-plain -j"$jobs"
ctest --test-dir build-plain --output-on-failure -j"$jobs" --label-exclude stress

# clang 16: clang 14 crashes on the program's code page literals.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZETFL_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz -j"$jobs" --target zet_fuzz_targets
bash tools/scripts/run-fuzzers.sh "${FUZZ_SECONDS:-20}" build-fuzz
