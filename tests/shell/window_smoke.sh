#!/usr/bin/env bash
# The real game under Xvfb: a Torvik.cfg naming 1024x768 gives a window that
# covers a 1024x768 screen and draws something; Alt+F4 ends the game with the
# "FRAMERATE TEST" box, and dismissing it gives exit code 0.
#   window_smoke.sh <folder holding quorvex and data/>
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$build/quorvex" ] && [ -d "$build/data" ] || { echo "no game in $build"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# Its own folder: the game's data beside a fresh settings file, so the
# developer's own Torvik.cfg and highscores.dat are left alone.
cd "$work"
ln -s "$build/data" data
printf '\001\002\000\000\000\001\000\000\000\003\000\000\000' > Torvik.cfg
# In a sanitizer build, the libraries SDL loads at run time (D-Bus, the GL
# driver it unloads before exit) keep allocations LeakSanitizer cannot place;
# the game's own code is leak-checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_AUDIODRIVER=dummy "$build/quorvex" >game.out 2>game.err &
game_pid=$!

window_line() { xwininfo -root -tree | grep "\"$1\"" || true; }
wait_for_window() {
  for _ in $(seq 600); do
    [ -n "$(window_line "$1")" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early"; cat game.err; exit 1; }
    sleep 0.1
  done
  echo "no \"$1\" window"; cat game.err; exit 1
}

wait_for_window Quorvex
sleep 2  # a few frames
geometry=$(window_line Quorvex | grep -o '[0-9]*x[0-9]*+[0-9-]*+[0-9-]*' | head -1)
[ "$geometry" = "1024x768+0+0" ] || { echo "window is $geometry, not 1024x768+0+0"; exit 1; }
import -window root shot.png
size=$(convert shot.png -format '%wx%h' info:)
spread=$(convert shot.png -colorspace Gray -format '%[fx:standard_deviation]' info:)
[ "$size" = "1024x768" ] || { echo "screen is $size"; exit 1; }
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "the screen is blank ($spread)"; exit 1; }

xdotool key alt+F4
wait_for_window "FRAMERATE TEST"
box=$(window_line "FRAMERATE TEST" | awk '{print $1}')
sleep 0.5
xdotool key --window "$box" Return
code=0
wait "$game_pid" || code=$?
game_pid=""
grep -q "FPS" game.err && { echo "the frame-rate box went to stderr"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code"; cat game.err; exit 1; }
echo "window 1024x768 covers the screen; Alt+F4 -> FRAMERATE TEST box -> exit 0"
