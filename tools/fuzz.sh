#!/usr/bin/env bash
# Fuzzes the reminder line parser, the date reader and the occurrence test with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tools/fuzz.sh [SECONDS] [extra libFuzzer options...]     e.g.  tools/fuzz.sh 60
#
# Needs clang-14 and libclang-rt-14-dev. Builds in build-fuzz/ (the core only, no windows, no
# tests), keeps its corpus in build-fuzz/corpus/ and writes any crashing input to
# build-fuzz/artifacts/. Exits non-zero when a finding was made.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
if ! command -v clang++-14 >/dev/null; then
  echo "clang++-14 is missing: apt-get install clang-14 libclang-rt-14-dev" >&2
  exit 2
fi
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON -DTARVO_SANITIZE=ON \
  -DTARVO_BUILD_UI=OFF -DTARVO_BUILD_TESTS=OFF -DTARVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_reminder
mkdir -p build-fuzz/corpus build-fuzz/artifacts
exec build-fuzz/fuzz/fuzz_reminder -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ "$@" build-fuzz/corpus fuzz/seeds
