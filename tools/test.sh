#!/usr/bin/env bash
# Builds ABC Meadow with warnings as errors and runs its test suite.
# Usage: tools/test.sh [--sanitize | --tsan]
#   --sanitize  the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   --tsan      the tests of the parts that run threads (movie loading, video decoding, video
#               soundtracks, sound, the window's loop) under ThreadSanitizer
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

if [[ "${1:-}" == "--tsan" ]]; then
  threaded_tests=(movie_loading_race_test movie_file_test video_decoder_test video_player_test
                  sdl_sound_test sdl_video_soundtrack_test sdl_window_loading_test)
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"
  cmake -S . -B build-tsan -G Ninja -DABC_WERROR=ON -DABC_TSAN=ON >/dev/null
  cmake --build build-tsan --target "${threaded_tests[@]}"
  failed=0
  for test in "${threaded_tests[@]}"; do
    if build-tsan/tests/$test >"build-tsan/$test.log" 2>&1; then
      echo "ok: $test under ThreadSanitizer"
    else
      echo "FAIL: $test under ThreadSanitizer" >&2
      cat "build-tsan/$test.log" >&2
      failed=1
    fi
  done
  exit $failed
fi

cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
