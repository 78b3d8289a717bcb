#!/usr/bin/env bash
# Builds everything and runs every test; then builds the asan preset and runs
# the unit tests under AddressSanitizer + UndefinedBehaviorSanitizer. Exits
# non-zero on any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset default -j"$(nproc)"

cmake --preset asan > /dev/null
cmake --build --preset asan -- -j"$(nproc)"
ctest --preset asan-unit -j"$(nproc)"
