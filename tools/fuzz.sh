#!/usr/bin/env bash
# Runs a fuzz target under libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer) for a
# given time, starting from its committed corpus. Fails on any crash, leak, or input slower than
# one second; the input at fault is kept in build-fuzz/TARGET/ (crash-*, leak-*, timeout-*).
# Usage: tools/fuzz.sh TARGET SECONDS [--merge]
#   TARGET   movie_file (the movie reader), movie_stage (a movie on the stage with the course's
#            behaviours) or media_file (sound and video files)
#   --merge  afterwards writes fuzz/corpus/TARGET anew: the fewest inputs that cover as much as
#            the committed corpus and what this run found together, taking inputs of at most
#            1 KB so that the corpus stays small. The seeds (seed-*) and the inputs that once
#            failed (crash-*, leak-*, timeout-*, slow-unit-*) stay as they are, so they stay tests.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(movie_file movie_stage media_file)
target="${1:-}"
seconds="${2:-}"
if [[ ! " ${targets[*]} " == *" $target "* || ! "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh {${targets[*]// /|}} SECONDS [--merge]" >&2
  exit 2
fi
tools/setup.sh --fuzz

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DABC_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${target}_fuzz"

corpus="fuzz/corpus/$target"
work="build-fuzz/$target"
found="$work/found"
mkdir -p "$found"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks are looked for after every input, except where text is drawn: fontconfig keeps the
# values of the font patterns it still holds behind offsets that LeakSanitizer cannot follow,
# so a look in the middle of a run takes them for leaks. There they are looked for at the end
# of the run, once every pattern has been let go.
leaks_after_each_input=1
[[ "$target" == movie_stage ]] && leaks_after_each_input=0
# Inputs of the committed corpus are read but never written to; what the run finds goes to
# the work folder.
build-fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
  -detect_leaks="$leaks_after_each_input" -artifact_prefix="$work/" -print_final_stats=1 "$found" "$corpus"

if [[ "${3:-}" == "--merge" ]]; then
  kept=(-name 'seed-*' -o -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'slow-unit-*')
  small="$work/small"
  merged="$work/merged"
  rm -rf "$small" "$merged"
  mkdir -p "$small" "$merged"
  find "$corpus" -type f \( "${kept[@]}" \) -exec cp -t "$merged" {} +
  find "$corpus" "$found" -type f -size -1025c ! \( "${kept[@]}" \) -exec cp -n -t "$small" {} +
  # What the kept inputs already cover is not taken again.
  build-fuzz/fuzz/"${target}_fuzz" -merge=1 -timeout=1 -rss_limit_mb=2048 "$merged" "$small"
  find "$corpus" -type f ! \( "${kept[@]}" \) -delete
  find "$merged" -type f ! \( "${kept[@]}" \) -exec cp -t "$corpus" {} +
  echo "$corpus: $(ls "$corpus" | wc -l) inputs, $(du -sh "$corpus" | cut -f1)"
fi
