#!/usr/bin/env bash
# The real game under Xvfb: a Torvik.cfg naming 1024x768 gives a window that
# covers a 1024x768 screen and draws something; Alt+F4 ends the game with the
# "FRAMERATE TEST" box, and dismissing it gives exit code 0.
#   window_smoke.sh <folder holding quorvex and data/>
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xvfb.sh
source "$here/../../support/xvfb.sh"
have_x_tools || { echo "skipped"; exit 77; }
[ -x "$build/quorvex" ] && [ -d "$build/data" ] || { echo "no game in $build"; exit 1; }

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb || { echo "Xvfb did not start"; exit 1; }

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

game=$(wait_window '^Quorvex$' 60 "$game_pid") || { echo "no Quorvex window"; cat game.err; exit 1; }
geometry=$(window_geometry "$game")
[ "$geometry" = "1024x768+0+0" ] || { echo "window is $geometry, not 1024x768+0+0"; exit 1; }
# The first frames come later in a sanitizer build: wait for them.
for _ in $(seq 60); do
  shot shot.png
  image_is_blank shot.png 0.02 || break
  sleep 0.5
done
size=$(convert shot.png -format '%wx%h' info:)
[ "$size" = "1024x768" ] || { echo "screen is $size"; exit 1; }
image_is_blank shot.png 0.02 && { echo "the screen is blank ($(spread_of shot.png))"; exit 1; }

xdotool key alt+F4
box=$(wait_window '^FRAMERATE TEST$' 30 "$game_pid") || { echo "no FRAMERATE TEST box"; exit 1; }
sleep 0.5
xdotool key --window "$box" Return
code=0
wait "$game_pid" || code=$?
game_pid=""
grep -q "FPS" game.err && { echo "the frame-rate box went to stderr"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code"; cat game.err; exit 1; }
echo "window 1024x768 covers the screen; Alt+F4 -> FRAMERATE TEST box -> exit 0"
