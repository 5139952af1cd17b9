#!/usr/bin/env bash
# Measures the desktop program from outside, under Xvfb, on the first screen of its course:
#
#   start-up      from just before the program is started to its first frame on the screen:
#                 abc-x11-probe starts it, sees its window mapped, then reads the window's
#                 middle row until it is no longer the unpainted black. One warm-up run first
#                 (font and file caches), then 5 runs; the median, least and most are given.
#   memory        VmRSS from /proc/PID/status, SETTLE seconds (3 unless told) after the first
#                 frame, the pointer away from the window.
#   CPU at rest   utime + stime from /proc/PID/stat over the 10 s after that, as a share of
#                 one core; then the same by thread, from the scheduler's statistics.
#
# Usage: bench/desktop_measure.sh [--settle SECONDS] [BUILD_DIR [COURSE_DIR]]
#   --settle    how long the first screen runs before memory and CPU are measured: a first
#               screen that plays a video or an animation is at rest only once it has ended
#   BUILD_DIR   holds abc-meadow, course/ and tests/smoke/abc-x11-probe (default: build)
#   COURSE_DIR  an application folder to run instead of BUILD_DIR/course, such as
#               tests/smoke/course; it needs a main.movie.json
# Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise: it mixes as a real
# device does, without needing one. Needs Xvfb and xdotool (tools/setup.sh --tests).
set -euo pipefail

settle=3
if [[ ${1:-} == --settle ]]; then
  settle=$2
  shift 2
fi
build=$(cd "${1:-build}" && pwd)
course=$(cd "${2:-$build/course}" && pwd)
program=$build/abc-meadow
probe=$build/tests/smoke/abc-x11-probe
runs=5
targets="start-up < 170 ms, CPU at rest < 0.3 % of one core, RSS < 70 MB"

[[ -x $program ]] || { echo "no program $program: build it first" >&2; exit 1; }
[[ -x $probe ]] || { echo "no $probe: build the target abc-x11-probe" >&2; exit 1; }
[[ -f $course/main.movie.json ]] ||
  { echo "no main movie in $course; give a course folder, e.g. tests/smoke/course" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
probe_pid=""
pid=""
# Asks a process of ours to end; after 5 s it is killed.
stop() {  # pid
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  if [[ -n $probe_pid ]]; then
    [[ -n $pid ]] && stop "$pid"  # the program, whose parent is the probe
    stop "$probe_pid"
  fi
  if [[ -n $xvfb_pid ]]; then stop "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The program finds its course beside itself.
mkdir "$work/app"
cp "$program" "$work/app/abc-meadow"
ln -s "$course" "$work/app/course"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
xdotool mousemove 0 0  # away from where the window will be

# Starts the program through the probe; sets pid, window and first_frame_ms.
launch() {
  : >"$work/launch"
  "$probe" launch "$work/app/abc-meadow" >"$work/launch" &
  probe_pid=$!
  for _ in $(seq 150); do
    [[ -s $work/launch ]] && break
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $work/launch ]] || { echo "the program did not show its first frame" >&2; exit 1; }
  eval "$(tr ' ' '\n' <"$work/launch" | grep -E '^(pid|window|first_frame_ms)=')"
}

# Closes the window and waits (5 s at most) for the program, and so the probe, to end.
close() {
  "$probe" close "$window"
  for _ in $(seq 50); do
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  kill -0 "$probe_pid" 2>/dev/null && { echo "the program did not end when closed" >&2; exit 1; }
  wait "$probe_pid" || status=$?
  probe_pid=""
  [[ $status -eq 0 ]] || { echo "the program ended with status $status" >&2; exit 1; }
}

launch
close  # warm-up
startups=()
for _ in $(seq $runs); do
  launch
  startups+=("$first_frame_ms")
  close
done

launch
sleep "$settle"
rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
cpu_ticks() {  # utime + stime: fields 14 and 15, counted after the command's closing parenthesis
  sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'
}
# The same by thread, in nanoseconds where the kernel keeps scheduler statistics.
thread_times() {
  for task in /proc/"$pid"/task/*; do
    [[ -r $task/schedstat ]] && echo "${task##*/} $(tr ' ' _ <"$task/comm") $(cut -d' ' -f1 "$task/schedstat")"
  done | sort
}
before=$(cpu_ticks)
thread_times >"$work/threads_before"
sleep 10
after=$(cpu_ticks)
thread_times >"$work/threads_after"
close

hz=$(getconf CLK_TCK)
sorted=$(printf '%s\n' "${startups[@]}" | sort -n)
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
echo "course: $course"
echo "start-up to first frame: median $median ms (least $(head -1 <<<"$sorted"), most $(tail -1 <<<"$sorted"); $runs runs, warm caches)"
awk -v kb="$rss_kb" -v s="$settle" 'BEGIN {printf "resident memory at rest (%s s after the first frame): %.1f MB\n", s, kb / 1024}'
awk -v t=$((after - before)) -v hz="$hz" \
  'BEGIN {printf "CPU at rest: %.2f %% of one core (%d ticks of 1/%d s in 10 s)\n", t / hz / 10 * 100, t, hz}'
join "$work/threads_before" "$work/threads_after" |
  awk '{t = ($5 - $3) / 1e9; if (t > 0) printf "  thread %s: %.3f %% of one core\n", $2, t / 10 * 100}'
echo "targets: $targets"
