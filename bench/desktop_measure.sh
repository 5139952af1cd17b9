#!/usr/bin/env bash
# Measures the desktop program from outside, under Xvfb: LAUNCHES launches (5 unless told),
# each figure the median over them, with the least and most.
#
#   start-up      from just before the program is started to its first frame on the screen:
#                 abc-x11-probe starts it, sees its window mapped, then reads the window's
#                 middle row until it is no longer the unpainted black. One warm-up launch
#                 first (font and file caches).
#   intro motion  from the first frame to the first change of the window's pixels (the intro
#                 animation starting), 1 s at most.
#   CPU at rest   the run time of all the program's threads (the scheduler's statistics) over
#                 REST seconds (30 unless told), as a share of one core, on three screens: the
#                 intro's last frame (INTRO seconds after the first frame, 30 unless told),
#                 the unit menu and a lesson's first slide; by thread on the unit menu.
#   memory        VmRSS from /proc/PID/status on the unit menu, 3 s after it was opened (with
#                 PSS and the anonymous part from smaps_rollup), the
#                 pointer away from the window.
#   lesson button to the lesson's first screen: from the release of a click on a lesson button
#                 to the window's picture coming within 2 % of the lesson's settled first
#                 screen (abc-x11-probe click), once in each fresh process (the first lesson
#                 it opens) and three times warm (home to the unit page, the same lesson again).
# The clicks go where abc-course-points finds the controls, through the shell to unit UNIT's
# lesson half HALF (3 and 1 unless told: its first slide stands still, so its picture settles).
# With a COURSE_DIR that is not the course (such as tests/smoke/course) only the start-up, and
# memory and CPU on its first screen, are measured.
#
# Usage: bench/desktop_measure.sh [--launches N] [--rest SECONDS] [--intro SECONDS]
#                                 [--lesson UNIT HALF] [BUILD_DIR [COURSE_DIR]]
#   BUILD_DIR   holds abc-meadow, course/, tests/smoke/abc-x11-probe and bench/abc-course-points
#               (default: build)
#   COURSE_DIR  an application folder to run instead of BUILD_DIR/course; it needs a
#               main.movie.json
# Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise: it mixes as a real
# device does, without needing one. Needs Xvfb and xdotool (tools/setup.sh --tests).
set -euo pipefail

runs=5
rest=30
intro=30
unit=3
half=1
while [[ ${1:-} == --* ]]; do
  case $1 in
    --launches) runs=$2; shift 2 ;;
    --rest) rest=$2; shift 2 ;;
    --intro) intro=$2; shift 2 ;;
    --lesson) unit=$2; half=$3; shift 3 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
build=$(cd "${1:-build}" && pwd)
course=$(cd "${2:-$build/course}" && pwd)
program=$build/abc-meadow
probe=$build/tests/smoke/abc-x11-probe
points=$build/bench/abc-course-points
targets="start-up < 100 ms; intro motion < 500 ms; CPU at rest < 0.05 % of one core; RSS on the unit menu < 50 MB;
  lesson button to first screen < 30 ms fresh, < 20 ms warm"

[[ -x $program ]] || { echo "no program $program: build it first" >&2; exit 1; }
[[ -x $probe ]] || { echo "no $probe: build the target abc-x11-probe" >&2; exit 1; }
[[ -f $course/main.movie.json ]] ||
  { echo "no main movie in $course; give a course folder, e.g. tests/smoke/course" >&2; exit 1; }
tour=""
if [[ -x $points ]] && tour=$("$points" "$course" "$unit" "$half" 2>/dev/null); then
  eval "$tour"
else
  tour=""
fi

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

# The program finds its course, and the video decoding module where it has one, beside itself.
mkdir "$work/app"
cp "$program" "$work/app/abc-meadow"
if [[ -f $build/libabc_ffmpeg.so ]]; then cp "$build/libabc_ffmpeg.so" "$work/app/"; fi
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

# The run time of every thread of the program so far, in nanoseconds.
cpu_ns() {
  cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d\n", t}'
}
# The same by thread: id, name, nanoseconds.
thread_times() {
  for task in /proc/"$pid"/task/*; do
    [[ -r $task/schedstat ]] && echo "${task##*/} $(tr ' ' _ <"$task/comm") $(cut -d' ' -f1 "$task/schedstat")"
  done | sort
}
# The share of one core the program used over the next `rest` seconds, in per cent.
cpu_at_rest() {
  local before after
  before=$(cpu_ns)
  sleep "$rest"
  after=$(cpu_ns)
  awk -v t=$((after - before)) -v s="$rest" 'BEGIN {printf "%.4f\n", t / 1e9 / s * 100}'
}
# Clicks a point of the stage in the window (one pixel for one) and gives the probe's
# drawn_ms, from the release to the picture that settled.
click_at() {  # x y
  local result
  result=$("$probe" click "$window" "$1" "$2")
  sed -n 's/.*drawn_ms=\([0-9.]*\).*/\1/p' <<<"$result"
}

declare -A figures  # name -> the values of all launches, one a line
note() {  # name value
  figures[$1]+="$2"$'\n'
}

# Resident memory now, and of it the program's own share (PSS: pages shared with other processes,
# such as those of the system's libraries, counted in part) and what is its alone (anonymous).
note_memory() {
  note rss "$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")"
  note pss "$(awk '/^Pss:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/smaps_rollup")"
  note anonymous "$(awk '/^Anonymous:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/smaps_rollup")"
}

launch
close  # warm-up
for _ in $(seq "$runs"); do
  launch
  note startup "$first_frame_ms"
  if [[ -z $tour ]]; then
    sleep 3
    note_memory
    note cpu_first "$(cpu_at_rest)"
    close
    continue
  fi
  # The intro starts playing: the first change of the window's pixels after the first frame.
  moved=$("$probe" changes "$window" 0 0 1280 720 1000 || echo "changed_ms=none")
  note first_motion "${moved#changed_ms=}"
  sleep "$intro"
  note cpu_intro "$(cpu_at_rest)"
  click_at "$skip_x" "$skip_y" >/dev/null
  sleep 3
  note_memory
  thread_times >"$work/threads_before"
  note cpu_menu "$(cpu_at_rest)"
  thread_times >"$work/threads_after"
  join "$work/threads_before" "$work/threads_after" |
    awk -v s="$rest" '{t[$2] += ($5 - $3) / 1e9} END {for (n in t) printf "%s %.4f\n", n, t[n] / s * 100}' \
      >>"$work/threads"
  click_at "$unit_x" "$unit_y" >/dev/null
  note lesson_fresh "$(click_at "$lesson_x" "$lesson_y")"
  sleep 5
  note cpu_lesson "$(cpu_at_rest)"
  for _ in 1 2 3; do
    click_at "$lesson_home_x" "$lesson_home_y" >/dev/null
    note lesson_warm "$(click_at "$lesson_x" "$lesson_y")"
  done
  close
done

# median (least, most) of a figure's values
summary() {  # name
  sort -n <<<"${figures[$1]}" | sed '/^$/d' |
    awk '{v[NR] = $1} END {printf "median %s (least %s, most %s; %d values)", v[int((NR + 1) / 2)], v[1], v[NR], NR}'
}
echo "course: $course"
echo "start-up to first frame, ms: $(summary startup)"
echo "resident memory at rest, MB, $([[ -n $tour ]] && echo "on the unit menu" || echo "3 s after the first frame"): $(summary rss)"
echo "  of it proportional (PSS): $(summary pss); anonymous: $(summary anonymous)"
if [[ -z $tour ]]; then
  echo "CPU at rest on the first screen, % of one core over $rest s: $(summary cpu_first)"
else
  echo "the intro's first motion after the first frame, ms (1 s at most): $(summary first_motion)"
  echo "CPU at rest, % of one core over $rest s:"
  echo "  on the intro's last frame: $(summary cpu_intro)"
  echo "  on the unit menu: $(summary cpu_menu)"
  echo "    by thread, the mean over the launches:"
  awk -v runs="$runs" '{sum[$1] += $2} END {for (t in sum) printf "    thread %s: %.4f\n", t, sum[t] / runs}' \
    "$work/threads" | sort
  echo "  on the first slide of unit $unit's lesson half $half: $(summary cpu_lesson)"
  echo "lesson button to the lesson's first screen drawn, ms:"
  echo "  fresh process: $(summary lesson_fresh)"
  echo "  warm: $(summary lesson_warm)"
fi
echo "targets: $targets"
