#!/bin/sh
# Regenerates the small videos that the video decoder's tests play, beside this script.
#
# Every picture tells which frame it is: the top 200 rows are eight vertical bands, band i
# (40 pixels wide, counted from the left) white when bit i of the frame number is set and black
# otherwise; the bottom 40 rows are pure red, so a test can tell the colour channels apart.
# Bands this wide survive lossy coding. A keyframe every 12 frames (0.5 s) makes a seek land
# between keyframes, so decoding has to skip the frames before the seek time.
set -eu
cd "$(dirname "$0")"

bands="if(lt(Y/H,200/240), if(mod(floor(N/pow(2,floor(X*8/W))),2),235,16), 81)"
cb="if(lt(Y/H,200/240),128,90)"
cr="if(lt(Y/H,200/240),128,240)"
pictures="color=c=black:s=320x240:r=24,format=yuv420p,geq=lum='$bands':cb='$cb':cr='$cr'"
tone="sine=frequency=440:sample_rate=44100"

# 2 s, 48 frames of VP8 at 24 fps with a 440 Hz Vorbis tone. Matroska keeps the Vorbis
# encoder's first block at its true (slightly negative) time, so the pictures start at 0.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "$pictures" -f lavfi -i "$tone" \
  -frames:v 48 -t 2 -c:v libvpx -g 12 -b:v 300k -c:a libvorbis -q:a 2 \
  -avoid_negative_ts disabled test_video.webm

# The same pictures in VP9, without sound.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "$pictures" \
  -frames:v 48 -c:v libvpx-vp9 -g 12 -b:v 300k -an test_video_silent.webm

# The first 55 % of test_video.webm: the file stops in the middle of a cluster.
size=$(wc -c < test_video.webm)
head -c $((size * 55 / 100)) test_video.webm > truncated.webm

# Two half-transparent white pictures (lossless FFV1 with alpha), 64x48.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=white@0.5:s=64x48:r=24,format=yuva420p" \
  -frames:v 2 -c:v ffv1 alpha_video.mkv

# Text, with a .webm name.
printf 'This is a plain text file with a video name.\nIt holds no pictures and no sound.\n' > not_a_video.webm

# Two pictures larger than full HD (2000x1100), which the decoder refuses.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=blue:s=2000x1100:r=24" \
  -frames:v 2 -c:v libvpx -b:v 50k huge_picture.webm
