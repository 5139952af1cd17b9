#!/usr/bin/env bash
# Makes ABC Meadow's media from Debian packages alone. The output is
# committed, so building the program needs none of these tools.
#
#   make_media.sh            every section, then the check
#   make_media.sh sounds     only the spoken sound resources (snd/*.mp3)
#   make_media.sh videos     only the videos (video/*.webm), which use snd/
#   make_media.sh check      only verify what is already there
set -euo pipefail

MEDIA_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SND_DIR="$MEDIA_DIR/snd"
VIDEO_DIR="$MEDIA_DIR/video"
SOURCE_DIR=$(cd "$MEDIA_DIR/../.." && pwd)
PACKAGES=(festival festvox-us-slt-hts espeak-ng sox lame ffmpeg cmake)

# Sound resources: level, trimming and encoding, the same for every file.
LOUDNESS=-23        # LUFS, EBU R128 integrated loudness, of every file; the
                    # loudest bursts of the voice are some 22 dB above it
THRESHOLD=0.005     # a sample quieter than this (of full scale) is silence,
                    # some 4 times the voice's own noise; the soft "f" or "s"
                    # that opens a word can stay under 0.01 for 130 ms
LEAD=0.005          # seconds kept before the first sound, so its rise is whole
TAIL=0.15           # seconds of silence after the last sound
MAX_ONSET=0.030     # seconds of leading silence allowed in a finished file
MIN_LENGTH=0.2      # seconds; a finished file shorter than this is broken
MAX_LOUDNESS_ERROR=1.5  # LU a finished file may be off LOUDNESS
MAX_PEAK=0.99       # a decoded sample this loud (of full scale) is clipping
SPEECH_RATE=0.85    # the voice's speed for young listeners; 1 is its usual
SAMPLE_RATE=44100
MP3_QUALITY=2       # lame's variable bit rate quality (0 best, 9 smallest);
                    # a constant 64 or 96 kbit/s dulls an "s" or "z" by 2 dB

# Videos: what abc-render-video-frames draws, with a soundtrack of recordings and
# tune notes, encoded the same way for every file.
FRAME_RATE=24       # frames a second, as the tool renders them
VIDEO_CRF=40        # VP9 constant quality (0 best, 63 smallest); the pictures are
                    # flat colours, and 40 keeps edges clean at a few kB a second
KEYFRAME_EVERY=48   # frames between key frames, so that seeking stays quick
AUDIO_QUALITY=0     # libvorbis quality (-1 smallest, 10 best), mono
NOTE_LEVEL=-18      # dB of full scale, the plucked notes of a tune, under the voice
NOTE_FADE=0.08      # seconds each note fades out at its end
MIN_VIDEO_LENGTH=1  # seconds; a finished video shorter than this is broken
MAX_LENGTH_ERROR=0.1  # seconds a video may be off the length its table gives
# FRAME_TOOL may name an abc-render-video-frames already built; when unset, the
# videos section and the check build one in a temporary folder.
FRAME_TOOL=${FRAME_TOOL:-}

# ---------------------------------------------------------------------------
# What is spoken. One line per sound resource: name|text spoken|speech rate.
# The rate is optional (SPEECH_RATE when left out; lower is slower). In the
# text, a capital letter standing alone is said as the letter's name ("big A"
# is "big ay", not "big uh"), so lone letters are written as capitals and the
# article "a" is never written as a capital.

# Words whose sound resource is named after the word and says it as written.
WORDS=(
  ant apple arm bag ball balloon bird black book brown can cap car cat chair
  coat come cot cow crow dish dog door draw duck egg elephant eyes fan fat feet
  fish floor flower girl goat ground hands head hen hut insect jam jar juice
  kettle kite kitten lamp left lock mat moon nest net open owl ox pencil phone
  plant play pond pot queen quilt rain rat red right ship sky sun table take
  tap tiger tree tub umbrella uniform van vase wall water white window xerox
  yoke yolk zebra zoo
)

# Every other sound resource, with its text.
SPOKEN='
# words whose name is not their spelling, or that Festival would misread
icecream|ice cream
tubewell|tube well
x-ray|X-ray
# the verb, as in "close the door" (Festival says the adjective for "close")
close|cloze
# a letter, then a word that begins with it
a_ant|A, ant
a_apple|A, apple
a_arm|A, arm
b_balloon|B, balloon
# phrases
go_away|Go away.
show_me|Show me.
cat_in_hat|The cat is in the hat.
rat_on_mat|The rat is on the mat.
# classroom commands
com-stand_up|Stand up.
com_sitdown|Sit down.
com_go_door|Go to the door.
com_point_window|Point to the window.
# second recordings
tiger_1|tiger|0.7
stream_1|stream
'

# Prints the whole table, one "name|text|rate" line per sound resource.
sound_table() {
  local l w
  for l in {a..z}; do printf 'big_%s|big %s\n' "$l" "${l^^}"; done
  for l in {a..z}; do printf 'small_%s|small %s\n' "$l" "${l^^}"; done
  for w in "${WORDS[@]}"; do printf '%s|%s\n' "$w" "$w"; done
  grep -v -e '^#' -e '^$' <<<"$SPOKEN"
}

# Recordings that only the videos say, made with the same voice each time the
# videos are made: every letter's name alone, for the songs, and a goodbye.
voice_table() {
  local l
  for l in {a..z}; do printf 'say_%s|%s\n' "$l" "${l^^}"; done
  printf '%s\n' 'say_and|and' 'say_goodbye|Goodbye!'
}

# Festival set-up for every sound: the voice, a pause at each comma and
# full stop, and lone capital letters said as letter names.
FESTIVAL_SETUP='
(voice_cmu_us_slt_arctic_hts)
(set! phrase_cart_tree simple_phrase_cart_tree)
(Parameter.set (quote Phrase_Method) (quote cart_tree))
(define (course_token_to_words token name)
  (if (string-matches name "[A-Z]")
      (list (list (list (quote name) (downcase name))
                  (list (quote pos) token.letter_pos)))
      (cmu_us_slt_arctic::token_to_words token name)))
(set! token_to_words course_token_to_words)
'

# ---------------------------------------------------------------------------

ensure_packages() {
  local p missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y "${missing[@]}"
}

# length_of FILE.wav: length in seconds.
length_of() { soxi -D "$1"; }

# loudness_of FILE: integrated loudness in LUFS. Silence added at the end
# lets a word shorter than one 400 ms measuring block be measured; the
# measure's gate leaves silence out.
loudness_of() {
  ffmpeg -nostats -i "$1" -af apad=pad_dur=0.5,ebur128 -f null - 2>&1 </dev/null |
    awk '/Summary:/ { summary = 1 } summary && $1 == "I:" { print $2; exit }'
}

# sound_span FILE.wav: times in seconds of the first and the last sample
# louder than THRESHOLD.
sound_span() {
  sox "$1" -t dat - | awk -v t="$THRESHOLD" '
    /^;/ { next }
    $2 > t || $2 < -t { if (first == "") first = $1; last = $1 }
    END { print (first == "" ? "none" : first), last }'
}

# peak_of FILE.wav: the largest sample magnitude, as a fraction of full scale.
peak_of() {
  sox "$1" -n stat 2>&1 | awk '
    /^Maximum amplitude/ { max = $3 } /^Minimum amplitude/ { min = -$3 }
    END { print (max > min ? max : min) }'
}

# at_least A B: true when the number A >= the number B.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# speak_festival OUT.wav TEXT RATE
speak_festival() {
  printf '%s\n' "$2" | text2wave -eval "$WORK/setup.scm" \
    -eval "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" $3))))" \
    -o "$1" 2>"$WORK/festival.log" \
    && [[ -s $1 ]] && at_least "$(length_of "$1")" "$MIN_LENGTH"
}

# speak_espeak OUT.wav TEXT RATE
speak_espeak() {
  espeak-ng -v en-us -s "$(awk -v r="$3" 'BEGIN { printf "%d", 150 * r }')" \
    -w "$1" "$2"
}

# level IN.wav OUT.wav: brought to LOUDNESS.
level() {
  sox -R "$1" "$2" gain "$(awk -v l="$(loudness_of "$1")" -v t="$LOUDNESS" \
    'BEGIN { printf "%.2f", t - l }')"
}

# finish IN.wav OUT.mp3: mono at 44.1 kHz, at LOUDNESS, cut to LEAD before
# the first sound and TAIL after the last, then MP3. The level is set twice:
# before the cut, so that THRESHOLD means the same for every sound, and after,
# because a measure of loudness over a word this short depends on the silence
# around it.
finish() {
  # 3 dB down first: the voice's own peaks can touch full scale, and
  # resampling would clip them.
  sox -R "$1" "$WORK/mono.wav" channels 1 gain -3 rate "$SAMPLE_RATE"
  level "$WORK/mono.wav" "$WORK/rough.wav"
  local first last
  read -r first last < <(sound_span "$WORK/rough.wav")
  first=$(awk -v f="$first" -v l="$LEAD" 'BEGIN { f -= l; printf "%.4f", f < 0 ? 0 : f }')
  sox -R "$WORK/rough.wav" "$WORK/cut.wav" trim "$first" "=$last" pad 0 "$TAIL"
  level "$WORK/cut.wav" "$WORK/done.wav"
  lame --quiet -m m -V "$MP3_QUALITY" "$WORK/done.wav" "$2"
}

make_sounds() {
  echo "== sounds"
  mkdir -p "$SND_DIR"
  rm -f "$SND_DIR"/*.mp3
  printf '%s' "$FESTIVAL_SETUP" >"$WORK/setup.scm"
  local name text rate count=0 fallbacks=()
  while IFS='|' read -r name text rate; do
    rate=${rate:-$SPEECH_RATE}
    if ! speak_festival "$WORK/raw.wav" "$text" "$rate"; then
      echo "festival failed for $name, using espeak-ng:" >&2
      cat "$WORK/festival.log" >&2
      speak_espeak "$WORK/raw.wav" "$text" "$rate"
      fallbacks+=("$name")
    fi
    finish "$WORK/raw.wav" "$SND_DIR/$name.mp3"
    count=$((count + 1))
    printf '\r%d sounds' "$count"
  done < <(sound_table)
  echo
  if [[ ${#fallbacks[@]} -gt 0 ]]; then
    echo "spoken by espeak-ng: ${fallbacks[*]}"
  fi
}

# Every sound resource exists, decodes, is long enough, starts at once, has
# the course's loudness and does not clip; no sound file is there that the
# table does not name.
check_sounds() {
  echo "== check sounds"
  local name text rate f length first last loudness peak problem passed=0 failed=0
  local -A named=()
  while IFS='|' read -r name text rate; do
    f="$SND_DIR/$name.mp3"
    problem=
    if [[ -n ${named[$name]:-} ]]; then
      problem="named twice in the table"
    elif [[ ! -f $f ]]; then
      problem="missing"
    elif ! ffmpeg -v error -i "$f" -f wav -y "$WORK/decoded.wav" </dev/null; then
      problem="does not decode"
    else
      length=$(length_of "$WORK/decoded.wav")
      read -r first last < <(sound_span "$WORK/decoded.wav")
      loudness=$(loudness_of "$WORK/decoded.wav")
      peak=$(peak_of "$WORK/decoded.wav")
      if ! at_least "$length" "$MIN_LENGTH"; then
        problem="only $length s long"
      elif [[ $first == none ]]; then
        problem="silent"
      elif at_least "$first" "$MAX_ONSET"; then
        problem="$first s of silence before the sound"
      elif ! awk -v l="$loudness" -v t="$LOUDNESS" -v e="$MAX_LOUDNESS_ERROR" \
          'BEGIN { d = l - t; exit !(d <= e && d >= -e) }'; then
        problem="loudness $loudness LUFS, not $LOUDNESS"
      elif at_least "$peak" "$MAX_PEAK"; then
        problem="clips (peak $peak)"
      fi
    fi
    named[$name]=1
    if [[ -n $problem ]]; then
      echo "FAIL $name: $problem"; failed=$((failed + 1))
    else
      passed=$((passed + 1))
    fi
  done < <(sound_table)
  for f in "$SND_DIR"/*.mp3; do
    [[ -e $f ]] || continue
    name=$(basename "$f" .mp3)
    if [[ -z ${named[$name]:-} ]]; then
      echo "FAIL $name: not in the table"; failed=$((failed + 1))
    fi
  done
  echo "sounds: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}

# The words whose sound resource says them: their videos must all be there.
word_sounds() {
  printf '%s\n' "${WORDS[@]}" icecream tubewell x-ray close
}

# Builds abc-render-video-frames (once a run) and sets FRAME_TOOL to it.
build_frame_tool() {
  [[ -n $FRAME_TOOL ]] && return
  echo "building abc-render-video-frames"
  if ! { cmake -S "$SOURCE_DIR" -B "$WORK/build" -DCMAKE_BUILD_TYPE=Release &&
         cmake --build "$WORK/build" --target abc-render-video-frames --parallel; } \
       >"$WORK/build.log" 2>&1; then
    cat "$WORK/build.log" >&2
    return 1
  fi
  FRAME_TOOL="$WORK/build/content/media/abc-render-video-frames"
}

# recording NAME OUT.wav: a sound resource, or one of the videos' own
# recordings, as mono at 44.1 kHz.
recording() {
  local f="$SND_DIR/$1.mp3"
  [[ -f $f ]] || f="$WORK/voices/$1.mp3"
  [[ -f $f ]] || { echo "no recording named $1" >&2; return 1; }
  ffmpeg -v error -y -i "$f" -ac 1 -ar "$SAMPLE_RATE" "$2" </dev/null
}

# soundtrack NAME SECONDS OUT.wav: the video's recordings and the notes of its
# tune, each from its moment on, mixed over silence as long as the video.
soundtrack() {
  local name=$1 seconds=$2 out=$3 kind at what length n=0
  local dir="$WORK/track"
  rm -rf "$dir" && mkdir -p "$dir"
  sox -n -r "$SAMPLE_RATE" -c 1 "$dir/0.wav" trim 0 "$seconds"
  local parts=(-v 1 "$dir/0.wav")
  while read -r kind at what length; do
    n=$((n + 1))
    case $kind in
      voice)
        recording "$what" "$dir/said.wav"
        sox "$dir/said.wav" "$dir/$n.wav" pad "$at" ;;
      note)
        sox -n -r "$SAMPLE_RATE" -c 1 "$dir/$n.wav" synth "$length" pluck "$what" \
          fade 0 "$length" "$NOTE_FADE" gain "$NOTE_LEVEL" pad "$at" ;;
      *) echo "$name: unknown sound line: $kind" >&2; return 1 ;;
    esac
    parts+=(-v 1 "$dir/$n.wav")
  done < <("$FRAME_TOOL" --sounds "$name")
  if [[ $n -eq 0 ]]; then cp "$dir/0.wav" "$out"; return; fi
  sox -m "${parts[@]}" "$out" trim 0 "$seconds"
}

# encode FRAMES_DIR TRACK.wav OUT.webm: VP9 and Vorbis in WebM, with nothing in
# the file that differs from one run to the next.
encode() {
  ffmpeg -v error -y -framerate "$FRAME_RATE" -i "$1/%04d.png" -i "$2" \
    -map 0:v -map 1:a \
    -c:v libvpx-vp9 -pix_fmt yuv420p -b:v 0 -crf "$VIDEO_CRF" -g "$KEYFRAME_EVERY" \
    -deadline good -cpu-used 2 -threads 1 \
    -c:a libvorbis -q:a "$AUDIO_QUALITY" -ac 1 -ar "$SAMPLE_RATE" \
    -map_metadata -1 -fflags +bitexact -flags +bitexact "$3" </dev/null
}

make_videos() {
  echo "== videos"
  build_frame_tool
  printf '%s' "$FESTIVAL_SETUP" >"$WORK/setup.scm"
  mkdir -p "$WORK/voices"
  local name text rate width height seconds count=0
  while IFS='|' read -r name text rate; do
    rate=${rate:-$SPEECH_RATE}
    if ! speak_festival "$WORK/raw.wav" "$text" "$rate"; then
      echo "festival failed for $name, using espeak-ng:" >&2
      cat "$WORK/festival.log" >&2
      speak_espeak "$WORK/raw.wav" "$text" "$rate"
    fi
    finish "$WORK/raw.wav" "$WORK/voices/$name.mp3"
  done < <(voice_table)
  mkdir -p "$VIDEO_DIR"
  rm -f "$VIDEO_DIR"/*.webm
  while read -r name width height seconds; do
    rm -rf "$WORK/frames"
    "$FRAME_TOOL" "$name" "$WORK/frames"
    soundtrack "$name" "$seconds" "$WORK/track.wav"
    encode "$WORK/frames" "$WORK/track.wav" "$VIDEO_DIR/$name.webm"
    count=$((count + 1))
    printf '\r%d videos' "$count"
  done < <("$FRAME_TOOL" --list)
  echo
  du -ch "$VIDEO_DIR"/*.webm | tail -1
}

# Every video of the tool's table exists, decodes without an error, holds VP9
# pictures of its size and Vorbis sound at 44.1 kHz, and lasts its length (at
# least MIN_VIDEO_LENGTH); every word sound has its video; no video file is
# there that the table does not name.
check_videos() {
  echo "== check videos"
  build_frame_tool
  local name width height seconds f w problem passed=0 failed=0
  local video audio duration
  local -A named=()
  while read -r name width height seconds; do
    f="$VIDEO_DIR/$name.webm"
    named[$name]=1
    problem=
    if [[ ! -f $f ]]; then
      problem="missing"
    elif ! ffmpeg -v error -xerror -i "$f" -f null - </dev/null 2>"$WORK/decode.log" ||
         [[ -s $WORK/decode.log ]]; then
      problem="does not decode: $(head -1 "$WORK/decode.log")"
    else
      video=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height \
        -of csv=p=0 "$f")
      audio=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate \
        -of csv=p=0 "$f")
      duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$f")
      if [[ $video != "vp9,$width,$height" ]]; then
        problem="pictures are '$video', not vp9 at ${width}x$height"
      elif [[ $audio != "vorbis,$SAMPLE_RATE" ]]; then
        problem="sound is '$audio', not vorbis at $SAMPLE_RATE Hz"
      elif ! at_least "$duration" "$MIN_VIDEO_LENGTH"; then
        problem="only $duration s long"
      elif ! awk -v d="$duration" -v s="$seconds" -v e="$MAX_LENGTH_ERROR" \
          'BEGIN { d -= s; exit !(d <= e && d >= -e) }'; then
        problem="$duration s long, not $seconds"
      fi
    fi
    if [[ -n $problem ]]; then
      echo "FAIL $name: $problem"; failed=$((failed + 1))
    else
      passed=$((passed + 1))
    fi
  done < <("$FRAME_TOOL" --list)
  while read -r w; do
    if [[ -z ${named[word_$w]:-} ]]; then
      echo "FAIL word_$w: the word has a sound but no video"; failed=$((failed + 1))
    fi
  done < <(word_sounds)
  for f in "$VIDEO_DIR"/*; do
    [[ -e $f ]] || continue
    name=$(basename "$f" .webm)
    if [[ $f != *.webm || -z ${named[$name]:-} ]]; then
      echo "FAIL $(basename "$f"): not in the table"; failed=$((failed + 1))
    fi
  done
  echo "videos: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}

check_media() {
  local ok=0
  check_sounds || ok=1
  check_videos || ok=1
  return $ok
}

main() {
  local section=${1:-all}
  case $section in
    all | sounds | videos | check) ;;
    *) echo "usage: $0 [sounds|videos|check]" >&2; exit 2 ;;
  esac
  ensure_packages
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  case $section in
    all) make_sounds; make_videos; check_media ;;
    sounds) make_sounds ;;
    videos) make_videos ;;
    check) check_media ;;
  esac
}

main "$@"
