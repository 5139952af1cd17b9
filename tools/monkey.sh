#!/usr/bin/env bash
# Runs the monkey on the course under AddressSanitizer and UndefinedBehaviorSanitizer: random
# clicks, drags and moves through all 60 lessons, repeatable from its seed.
# Usage: tools/monkey.sh [SEED] [EVENTS]   (defaults: seed 1, 100000 events)
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
events="${2:-100000}"
tools/setup.sh --tests

cmake -S . -B build-sanitize -G Ninja -DABC_WERROR=ON -DABC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize --target monkey_test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
ABC_MONKEY_SEED="$seed" ABC_MONKEY_EVENTS="$events" \
  build-sanitize/tests/monkey_test --gtest_filter='Monkey.*'
