#!/usr/bin/env bash
# Smoke tests of the desktop program, driven from outside as a child would use it.
# Usage: desktop_smoke.sh window|window-16|course-missing ABC_MEADOW ABC_X11_PROBE
#        desktop_smoke.sh road ABC_MEADOW ABC_X11_PROBE ABC_SCREENSHOT COURSE
#   window          under Xvfb with the little course beside this script: the first frame,
#                   hover, press and release of a button, the pointer leaving the window, a
#                   resize with letterbox bars and pointer mapping, closing with exit status 0
#   window-16       the same little course on a screen of 16-bit colour, whose pixels are not
#                   the drawing's own: the first frame shows, its colours converted
#   course-missing  no course, no main movie, a broken main movie: one line naming the
#                   folder and exit status 1, without needing a display
#   road            under Xvfb with the built course, the road a child takes: on three
#                   launches in a row the intro plays and opens its video; then skip, a unit,
#                   a lesson, next, previous and home, each screen checked against the same
#                   screen drawn headless by abc-screenshot, and FFmpeg loaded only while a
#                   movie with videos is shown; closing with exit status 0
# Every wait is bounded; Xvfb and the program are stopped whatever happens.
set -euo pipefail

mode=$1
program=$2
probe=$3
screenshot=${4:-}
course=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
program_pid=""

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
  # Started through the probe, the program is not our child: it is stopped first, by its pid.
  if [[ -n $program_pid ]]; then stop "$program_pid"; fi
  if [[ -n $app_pid ]]; then stop "$app_pid"; fi
  if [[ -n $xvfb_pid ]]; then stop "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -s $work/stderr ]]; then
    echo "--- standard error of abc-meadow:" >&2
    cat "$work/stderr" >&2
  fi
  exit 1
}

# Leaks reported in system libraries are not ours; the sanitizer build reads this list.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy

# A copy of the program in `folder`, where it looks for its application folder `folder`/course,
# with the video decoding module it loads from beside itself.
install_program() {  # folder
  mkdir -p "$1"
  cp "$program" "$1/abc-meadow"
  cp "$(dirname "$program")/libabc_ffmpeg.so" "$1/"
}

# --- course-missing ---------------------------------------------------------------------------

# Runs the program in `folder` without a display; it must fail with one line naming its course.
expect_refusal() {  # folder what
  local folder=$1 what=$2 status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$folder/abc-meadow" >"$work/stdout" 2>"$work/stderr" || status=$?
  [[ $status -eq 1 ]] || fail "$what: exit status $status, not 1"
  [[ ! -s $work/stdout ]] || fail "$what: printed on standard output"
  [[ $(wc -l <"$work/stderr") -eq 1 ]] || fail "$what: not exactly one line on standard error"
  grep -qF "abc-meadow: cannot open the course in $folder/course: " "$work/stderr" ||
    fail "$what: the message does not name the folder $folder/course"
  echo "ok: $what: $(cat "$work/stderr")"
}

course_missing() {
  install_program "$work/alone"
  expect_refusal "$work/alone" "no course folder"

  install_program "$work/empty"
  mkdir "$work/empty/course"
  expect_refusal "$work/empty" "no main movie"

  install_program "$work/broken"
  mkdir "$work/broken/course"
  echo '{"root": {"frames": 0}}' >"$work/broken/course/main.movie.json"
  expect_refusal "$work/broken" "a broken main movie"
}

# --- window -----------------------------------------------------------------------------------

# The colours of the little course: the button's three looks, the sky behind it, the letterbox.
up=3C9A3C
over=E8B020
down=C83232
sky=BFE3F5
letterbox=2B3442

start_xvfb() {  # [depth]
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "1600x1000x${1:-24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
}

shoot() {  # name
  timeout 10 import -window "$window" "$work/$1.png" 2>/dev/null
}

colour_at() {  # name x y
  convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info:
}

# Shoots the window until the pixel at (x, y) has that colour, for 10 s at most; the shot stays
# as `name`.
wait_for() {  # name x y colour what
  local seen=""
  for _ in $(seq 50); do
    shoot "$1" || fail "cannot take a screenshot"
    seen=$(colour_at "$1" "$2" "$3")
    [[ $seen == "$4" ]] && {
      echo "ok: $5"
      return 0
    }
    sleep 0.2
  done
  fail "$5: the pixel at ($2, $3) is $seen, not $4"
}

expect_colour() {  # name x y colour what
  local seen
  seen=$(colour_at "$1" "$2" "$3")
  [[ $seen == "$4" ]] || fail "$5: the pixel at ($2, $3) is $seen, not $4"
  echo "ok: $5"
}

window_session() {
  start_xvfb
  install_program "$work/app"
  cp -r "$here/course" "$work/app/course"
  "$work/app/abc-meadow" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!

  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ABC Meadow$' | head -1) || true
  [[ -n $window ]] || fail "no window titled ABC Meadow was shown"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ $WIDTH -eq 1280 && $HEIGHT -eq 720 ]] || fail "the window is ${WIDTH}x$HEIGHT, not 1280x720"
  echo "ok: window ABC Meadow, 1280x720"

  # At 1280x720 the stage fills the window one to one. The button (stage 440..840 x 210..510)
  # is sampled left of its letter, at (490, 360).
  xdotool mousemove 0 0  # outside the window
  wait_for first 490 360 "$up" "first frame: the button's up look"
  [[ $(convert "$work/first.png" -format %k info:) -gt 1 ]] || fail "the first frame is blank"
  expect_colour first 100 100 "$sky" "first frame: the sky"

  xdotool mousemove --window "$window" 490 360
  wait_for hovered 490 360 "$over" "pointer over the button: its over look"
  xdotool mousedown 1
  wait_for pressed 490 360 "$down" "button held down: its down look"
  local changed
  changed=$(compare -metric AE "$work/hovered.png" "$work/pressed.png" null: 2>&1 || true)
  [[ $changed -ge 10000 ]] || fail "the press changed only $changed pixels"
  echo "ok: the press changed $changed pixels"
  expect_colour pressed 100 100 "$sky" "button held down: the sky unchanged"
  xdotool mouseup 1
  wait_for released 490 360 "$over" "button released: over look again"
  xdotool mousemove 0 0
  wait_for left 490 360 "$up" "pointer gone from the window: up look"

  # At 800x800 the stage is drawn at 0.625, 800x450, between bars of 175 pixels.
  xdotool windowsize "$window" 800 800
  wait_for resized 400 20 "$letterbox" "resized to 800x800: the bar above"
  expect_colour resized 400 780 "$letterbox" "resized to 800x800: the bar below"
  expect_colour resized 400 190 "$sky" "resized to 800x800: the top of the stage"
  expect_colour resized 306 400 "$up" "resized to 800x800: the button, scaled"
  xdotool mousemove --window "$window" 306 400
  wait_for resized_hovered 306 400 "$over" "resized: pointer over the scaled button"
  xdotool mousedown 1
  wait_for resized_pressed 306 400 "$down" "resized: button held down"
  xdotool mouseup 1
  # Above the button, in the bar: outside the stage, though without the bar it would be on it.
  xdotool mousemove --window "$window" 306 150
  wait_for in_bar 306 400 "$up" "pointer in the bar: off the stage"

  "$probe" close "$window" || fail "cannot ask the window to close"
  local status=0
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "still running 5 s after its window was closed"
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status after closing the window"
  [[ ! -s $work/stdout && ! -s $work/stderr ]] || fail "printed something during a normal run"
  echo "ok: closed, exit status 0, nothing printed"
}

# Whether two colours (hex RRGGBB) differ by at most 12 in each channel: 16-bit colour keeps 5
# or 6 bits of each.
near_colour() {  # seen wanted
  local i
  for i in 0 2 4; do
    local a=$((16#${1:i:2})) b=$((16#${2:i:2}))
    ((a - b <= 12 && b - a <= 12)) || return 1
  done
}

window_16_session() {
  start_xvfb 16
  install_program "$work/app"
  cp -r "$here/course" "$work/app/course"
  xdotool mousemove 0 0  # away from where the window will be
  "$work/app/abc-meadow" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ABC Meadow$' | head -1) || true
  [[ -n $window ]] || fail "16-bit screen: no window titled ABC Meadow was shown"
  xdotool mousemove 0 0  # outside the window
  local button="" sky_seen=""
  for _ in $(seq 50); do
    shoot first16 || fail "cannot take a screenshot"
    button=$(colour_at first16 490 360)
    sky_seen=$(colour_at first16 100 100)
    near_colour "$button" "$up" && near_colour "$sky_seen" "$sky" && break
    sleep 0.2
  done
  near_colour "$button" "$up" || fail "16-bit screen: the button is $button, not near $up"
  near_colour "$sky_seen" "$sky" || fail "16-bit screen: the sky is $sky_seen, not near $sky"
  echo "ok: 16-bit screen: the first frame's button ($button) and sky ($sky_seen)"
  "$probe" close "$window" || fail "cannot ask the window to close"
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "16-bit screen: exit status $status after closing the window"
  [[ ! -s $work/stderr ]] || fail "16-bit screen: printed something during a normal run"
  echo "ok: 16-bit screen: closed, exit status 0"
}

# --- road -----------------------------------------------------------------------------------

# Starts the program through the probe, which reports its first frame; sets pid and window.
launch_program() {
  : >"$work/launch"
  "$probe" launch "$work/app/abc-meadow" >"$work/launch" 2>"$work/stderr" &
  app_pid=$!
  for _ in $(seq 150); do
    [[ -s $work/launch ]] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $work/launch ]] || fail "the program showed no first frame"
  eval "$(tr ' ' '\n' <"$work/launch" | grep -E '^(pid|window)=')"
  program_pid=$pid
}

# Closes the window; the program, and the probe with it, must end with status 0, silently.
close_program() {
  "$probe" close "$window" || fail "cannot ask the window to close"
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "still running 5 s after its window was closed"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  program_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status after closing the window"
  [[ ! -s $work/stderr ]] || fail "printed something during a normal run"
}

# The first screen: the intro's pixels move within 2 s of the first frame (nothing else on it
# moves by itself), and a video file of the course is open.
expect_intro_plays() {  # what
  local changed
  changed=$("$probe" changes "$window" 0 0 1280 720 2000) || fail "$1: nothing moved within 2 s of the first frame"
  local video=""
  for _ in $(seq 20); do
    video=$(find "/proc/$pid/fd" -lname "*/course/video/*" -printf '%l\n' 2>/dev/null | head -1)
    [[ -n $video ]] && break
    sleep 0.1
  done
  [[ -n $video ]] || fail "$1: no video file opened within 2 s"
  echo "ok: $1: the intro moves (${changed#changed_ms=} ms after the first frame), ${video##*/course/} open"
}

# Whether FFmpeg's libraries are mapped into the program comes to be `want` (yes or no) within
# 2 s: they go once no movie on the display holds a video player and the course rests, and come
# back as a movie that holds one arrives.
expect_video_decoding() {  # yes|no what
  local mapped=""
  for _ in $(seq 20); do
    mapped=no
    grep -q "libavcodec\.so" "/proc/$pid/maps" 2>/dev/null && mapped=yes
    [[ $mapped == "$1" ]] && break
    sleep 0.1
  done
  [[ $mapped == "$1" ]] || fail "$2: FFmpeg mapped: $mapped, not $1"
  echo "ok: $2: FFmpeg mapped: $mapped"
}

# The boxes of a screen that tell it apart and hold still once it has settled: the heading
# along the top (between the corners, where the menu's logo plays), the controls and the slide
# dots along the bottom.
crops=("800x130+240+0" "1280x110+0+610")

# Shoots the window until every box matches the headless shot `expected` (a few pixels of
# difference in a hundred thousand allowed), for 10 s at most.
wait_for_screen() {  # expected what
  local crop seen=""
  for _ in $(seq 50); do
    shoot now || fail "cannot take a screenshot"
    local all=yes
    for crop in "${crops[@]}"; do
      convert "$work/now.png" -crop "$crop" +repage "$work/seen_box.png"
      convert "$work/$1" -crop "$crop" +repage "$work/expected_box.png"
      seen=$(compare -metric AE -fuzz 8% "$work/seen_box.png" "$work/expected_box.png" null: 2>&1 || true)
      [[ $seen =~ ^[0-9]+$ && $seen -le 100 ]] || { all=""; break; }
    done
    [[ -n $all ]] && { echo "ok: $2"; return 0; }
    sleep 0.2
  done
  cp "$work/now.png" "${TMPDIR:-/tmp}/abc-road-last.png" 2>/dev/null || true
  fail "$2: the window does not show it (box $crop differs by $seen pixels; last shot in ${TMPDIR:-/tmp}/abc-road-last.png)"
}

click_on() {  # instance
  local x y
  read -r x y < <(awk -v n="$1" '$1 == n {print $2, $3; exit}' "$work/points")
  [[ -n $x ]] || fail "the headless run found no point to click $1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

road_session() {
  start_xvfb
  install_program "$work/app"
  ln -s "$course" "$work/app/course"
  xdotool mousemove 0 0  # away from where the window will be

  # The same road headless: where each control lies and how each screen looks once settled.
  (cd "$work" && "$screenshot" "$course" tick:2 where:skip click:skip tick:24 shot:menu.png \
    where:uBtn_1 click:uBtn_1 tick:24 shot:unit.png \
    where:lessBtn_1_1 click:lessBtn_1_1 wait tick:24 shot:slide1.png \
    where:nxt_btn click:nxt_btn tick:24 shot:slide2.png \
    where:pre_btn click:pre_btn tick:24 shot:slide1_again.png \
    where:home_1 click:home_1 tick:24 shot:unit_again.png >points 2>screenshot.log) ||
    fail "abc-screenshot failed: $(cat "$work/screenshot.log")"

  for run in 1 2 3; do
    launch_program
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH -eq 1280 && $HEIGHT -eq 720 ]] || fail "the window is ${WIDTH}x$HEIGHT, not 1280x720"
    expect_intro_plays "launch $run"
    [[ $run -eq 3 ]] || { close_program; echo "ok: launch $run closed, exit status 0"; }
  done

  click_on skip
  wait_for_screen menu.png "skip: the unit menu"
  expect_video_decoding no "the unit menu at rest"
  click_on uBtn_1
  wait_for_screen unit.png "unit 1: its page with its lesson buttons"
  click_on lessBtn_1_1
  wait_for_screen slide1.png "lessons 1 to 3: the first slide with its heading"
  # The lesson's movie holds video players; its second slide shows one.
  expect_video_decoding yes "the first slide of a lesson with videos"
  click_on nxt_btn
  wait_for_screen slide2.png "next: the second slide"
  find "/proc/$pid/fd" -lname "*/course/video/*" 2>/dev/null | grep -q . ||
    fail "next: the second slide's video file is not open"
  echo "ok: next: the second slide's video file is open"
  click_on pre_btn
  wait_for_screen slide1_again.png "previous: the first slide again"
  click_on home_1
  wait_for_screen unit_again.png "home: unit 1's page again"
  expect_video_decoding no "home, at rest"
  close_program
  echo "ok: closed, exit status 0, nothing printed"
}

case $mode in
  window) window_session ;;
  window-16) window_16_session ;;
  road) road_session ;;
  course-missing) course_missing ;;
  *) fail "unknown mode $mode" ;;
esac
