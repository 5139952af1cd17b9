#!/usr/bin/env bash
# Builds ABC Meadow with warnings as errors and runs its test suite.
# Usage: tools/test.sh [--sanitize]   (--sanitize: AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests

build=build
options=(-DABC_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build=build-sanitize
  options+=(-DABC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export SDL_AUDIODRIVER=dummy

cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
