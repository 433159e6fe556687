#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTARVO_BUILD_TESTS=OFF
cmake --build build-release -j"$(nproc)" --target tarvo2000
exec build-release/src/tarvo2000 "$@"
