#!/usr/bin/env bash
# End to end: the real quorvex and config in a real X server, the way a player
# meets them. Usage: tests/e2e/run_e2e.sh BUILD_DIR
#
# 1. First start: no Torvik.cfg, so the game opens config; OK writes the
#    defaults and the game opens full screen at 1024 x 768.
# 2. The title screen shows.
# 3. A whole game with the keyboard only, ball after ball, until it is over.
# 4. Initials ABC, back to the title, quit, the frame-rate box, exit code 0,
#    the row in highscores.dat.
# 5. Failure paths: a missing model file; a missing config program.
# Screenshots of every step land in BUILD_DIR/e2e-artifacts.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
artifacts="$build/e2e-artifacts"
rm -rf "$artifacts" && mkdir -p "$artifacts"

# shellcheck source=tests/support/xvfb.sh
source "$here/../support/xvfb.sh"
# shellcheck source=tests/e2e/bowling.sh
source "$here/bowling.sh"
have_x_tools || { echo "e2e: scripts/install-deps.sh installs what is missing"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

start_xvfb || { echo "e2e: could not start Xvfb"; exit 1; }
trap stop_xvfb EXIT

export SDL_AUDIODRIVER=dummy

fresh_folder() {  # a clean copy of the game's folder
  local dir
  dir=$(mktemp -d /tmp/quorvex-e2e.XXXXXX)
  cp "$build/quorvex" "$build/config" "$dir/"
  cp -r "$build/data" "$dir/"
  echo "$dir"
}

# --- 1 to 4: first start and a whole game -----------------------------------
game_dir=$(fresh_folder)
# A table of ten zero scores, so whatever the game scores enters the table and
# takes the first row (a new score equal to old ones goes above them).
python3 -c 'import struct, sys; sys.stdout.buffer.write(b"".join(struct.pack("<h", 0) + b"ZED" for _ in range(10)))' \
  >"$game_dir/highscores.dat"
( cd "$game_dir" && exec ./quorvex ) >"$artifacts/game.log" 2>&1 &
game_pid=$!

if config_win=$(wait_window '^TorvikConfig$' 20); then
  shot "$artifacts/01-config.png"
  focus_window "$config_win"
  press Return
  if wait_file "$game_dir/Torvik.cfg" 10; then
    bytes=$(od -An -tx1 "$game_dir/Torvik.cfg" | tr -d ' \n')
    [ "$bytes" = "01020000000100000003000000" ] && pass "config wrote the defaults" \
      || fail "Torvik.cfg holds $bytes"
  else
    fail "config wrote no Torvik.cfg"
  fi
else
  fail "the game did not open config on first start"
fi

if game_win=$(wait_window '^Quorvex$' 30); then
  sleep 2
  geometry=$(window_size "$game_win")
  [ "$geometry" = "1024x768" ] && pass "game window 1024x768" || fail "game window is $geometry"
  shot "$artifacts/02-title.png"
  if image_is_blank "$artifacts/02-title.png"; then fail "title screen is blank"; else pass "title screen drawn"; fi
  if region_is_lit "$artifacts/02-title.png" 312x120+200+80; then pass "title heading lit"; else fail "title heading region dark"; fi

  focus_window "$game_win"
  press Return; sleep 1          # Start Bowling
  shot "$artifacts/03-ball-select.png"
  press Return; sleep 2          # GO
  shot "$artifacts/04-game-start.png"

  if bowl_whole_game "$game_win" "$artifacts"; then
    pass "a whole game bowled to the end"
    shot "$artifacts/20-high-scores.png"
    type_key a; type_key b; type_key c
    press Return; sleep 0.5
    shot "$artifacts/21-initials.png"
    press Escape; sleep 0.7       # to the title
    shot "$artifacts/22-title-again.png"
    press Escape                  # quit
    if box=$(wait_window '^FRAMERATE TEST$' 15); then
      shot "$artifacts/23-framerate.png"
      focus_window "$box"; press Return
      pass "FRAMERATE TEST box shown"
    else
      fail "no FRAMERATE TEST box"
    fi
    if wait_exit "$game_pid" 15; then
      code=$exit_status
      [ "$code" = 0 ] && pass "exit code 0" || fail "exit code $code"
    else
      fail "the game did not exit"; kill "$game_pid" 2>/dev/null
    fi
    if "$here/check_highscores.py" "$game_dir/highscores.dat" ABC 0; then
      pass "highscores.dat holds ABC in the first row, the rows best first"
    else
      fail "highscores.dat does not hold ABC in the first row"
    fi
  else
    fail "the game did not reach its end"
    kill "$game_pid" 2>/dev/null
  fi
else
  fail "no game window"
  kill "$game_pid" 2>/dev/null
fi

# --- 5a: a missing model file -------------------------------------------------
bad_dir=$(fresh_folder)
rm "$bad_dir/data/Lane.ms3d"
printf '\x01\x02\x00\x00\x00\x01\x00\x00\x00\x03\x00\x00\x00' >"$bad_dir/Torvik.cfg"
( cd "$bad_dir" && exec ./quorvex ) >"$artifacts/missing-model.log" 2>&1 &
pid=$!
if box=$(wait_window '^Error$' 20); then
  shot "$artifacts/30-missing-model.png"
  if ! window_id '^(Quorvex|TorvikConfig)$' >/dev/null; then pass "only the Error box for a missing model"; else fail "other windows beside the Error box"; fi
  focus_window "$box"; press Return
else
  fail "no Error box for a missing model"
fi
if wait_exit "$pid" 10; then
  [ "$exit_status" = 0 ] && pass "missing model: exit code 0" || fail "missing model: exit code $exit_status"
else
  fail "missing model: the game did not exit"; kill "$pid" 2>/dev/null
fi

# --- 5b: no settings file and no config program --------------------------------
noconf_dir=$(fresh_folder)
rm "$noconf_dir/config"
( cd "$noconf_dir" && exec ./quorvex ) >"$artifacts/no-config.log" 2>&1 &
pid=$!
if box=$(wait_window '^WAIT FOR CONFIG ERROR$' 20); then
  shot "$artifacts/31-no-config.png"
  focus_window "$box"; press Return
  pass "Error executing config program shown"
else
  fail "no WAIT FOR CONFIG ERROR box"
fi
if win=$(wait_window '^Quorvex$' 30); then
  sleep 1
  geometry=$(window_size "$win")
  [ "$geometry" = "1024x768" ] && pass "fallback window 1024x768" || fail "fallback window is $geometry"
  shot "$artifacts/32-no-config-game.png"
  focus_window "$win"; xdotool key alt+F4
  if box=$(wait_window '^FRAMERATE TEST$' 15); then focus_window "$box"; press Return; fi
else
  fail "no game window after the config error"
fi
if wait_exit "$pid" 15; then
  [ "$exit_status" = 0 ] && pass "no config: exit code 0" || fail "no config: exit code $exit_status"
else
  fail "no config: the game did not exit"; kill "$pid" 2>/dev/null
fi

echo
if [ "$failures" -ne 0 ]; then
  echo "e2e: $failures failed (screenshots in $artifacts)"
  exit 1
fi
echo "e2e: all steps passed (screenshots in $artifacts)"
