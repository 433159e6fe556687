#!/usr/bin/env bash
# Fuzzes the reminder line parser, the date reader and the occurrence test with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tools/fuzz.sh [SECONDS] [extra libFuzzer options...]     e.g.  tools/fuzz.sh 60
#
# Installs clang-14 and libclang-rt-14-dev when missing. Builds in build-fuzz/ (the core only, no windows, no
# tests), keeps its corpus in build-fuzz/corpus/ and writes any crashing input to
# build-fuzz/artifacts/. Exits non-zero when a finding was made.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
missing=()
for p in clang-14 libclang-rt-14-dev cmake make; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON -DTARVO_SANITIZE=ON \
  -DTARVO_BUILD_UI=OFF -DTARVO_BUILD_TESTS=OFF -DTARVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_reminder
mkdir -p build-fuzz/corpus build-fuzz/artifacts
exec build-fuzz/fuzz/fuzz_reminder -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ "$@" build-fuzz/corpus fuzz/seeds
