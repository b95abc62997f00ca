#!/usr/bin/env bash
# End to end: the real quorvex and config in a real X server, the way a player
# meets them. Usage: tests/e2e/run_e2e.sh BUILD_DIR
#
# 1. First start: no Torvik.cfg, so the game opens config; OK writes the
#    defaults and the game opens full screen at 1024 x 768.
# 2. The title screen shows.
# 3. A whole game with the keyboard only, ball after ball, until it is over.
#    After the first ball, R shows its instant replay (the caption, the camera
#    beside the pin deck) and Escape ends it without leaving the game.
# 4. Initials ABC, back to the title, quit, the frame-rate box, exit code 0,
#    the row in highscores.dat; the game's replay file, re-scored by
#    quorvex-check --replay, comes to that row's score; the next start marks
#    the row as proven, and quorvex --replay plays the file in the window.
# 5. Failure paths: a missing model file; a missing config program.
# 6. The title menu by mouse: the drawn tip of the cursor pointed at each
#    item's text, and a click there, opens that item.
# 7. Under a window manager (openbox): message boxes while the window is open
#    leave the game full screen and focused.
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
  cp "$build/quorvex" "$build/config" "$build/quorvex-check" "$dir/"
  cp -rL "$build/data" "$dir/"  # -L: a linked data folder is copied, never shared
  echo "$dir"
}

# --- (for step 4) the game's replay ------------------------------------------
# check_game_replay DIR: the file the first row links to re-scores to its
# score; the next start marks the row; quorvex --replay plays it; a damaged
# copy gets a message box and exit status 1.
check_game_replay() {
  local dir=$1 name row_score checked replay_win pid
  name=$(head -1 "$dir/highscores.links" 2>/dev/null)
  row_score=$(python3 -c 'import struct, sys; print(struct.unpack("<h", open(sys.argv[1], "rb").read(2))[0])' "$dir/highscores.dat")
  if [ -z "$name" ] || [ ! -f "$dir/replays/$name" ]; then
    fail "the first row links to no replay file (links: $(tr '\n' ' ' <"$dir/highscores.links" 2>/dev/null))"
    return
  fi
  ( cd "$dir" && ./quorvex-check --replay "replays/$name" ) >"$artifacts/replay-check.txt" 2>&1
  checked=$(tail -1 "$artifacts/replay-check.txt")
  [ "$checked" = "score $row_score" ] && pass "quorvex-check re-scores the game's replay $name to the row's $row_score" ||
    fail "quorvex-check says '$checked' of $name, the row holds $row_score"

  ( cd "$dir" && exec ./quorvex ) >"$artifacts/game-again.log" 2>&1 &
  pid=$!
  if replay_win=$(wait_window '^Quorvex$' 30 "$pid"); then
    sleep 2; focus_window "$replay_win"
    press Down; press Down; press Return; sleep 1
    shot "$artifacts/24-high-scores-proven.png"
    press Escape; sleep 0.7; press Escape
    if box=$(wait_window '^FRAMERATE TEST$' 15); then focus_window "$box"; press Return; fi
  fi
  wait_exit "$pid" 15 || { fail "second start: the game did not exit"; kill "$pid" 2>/dev/null; }
  grep -q "^$name " "$dir/replays/proofs.txt" 2>/dev/null && pass "the next start proved the row by its replay" ||
    fail "the next start kept no proof of $name"

  ( cd "$dir" && exec ./quorvex --replay "replays/$name" ) >"$artifacts/replay-window.log" 2>&1 &
  pid=$!
  if replay_win=$(wait_window '^Quorvex$' 30 "$pid"); then
    sleep 4; shot "$artifacts/25-replay-window.png"
    focus_window "$replay_win"; press Escape
    if box=$(wait_window '^FRAMERATE TEST$' 15); then focus_window "$box"; press Return; fi
    wait_exit "$pid" 15 && [ "$exit_status" = 0 ] && pass "quorvex --replay plays the game until Escape" ||
      { fail "quorvex --replay did not end with exit code 0"; kill "$pid" 2>/dev/null; }
  else
    fail "quorvex --replay opened no window"; kill "$pid" 2>/dev/null
  fi

  head -c 500 "$dir/replays/$name" >"$dir/damaged.qvr"
  ( cd "$dir" && exec ./quorvex --replay damaged.qvr ) >"$artifacts/replay-refused.log" 2>&1 &
  pid=$!
  if box=$(wait_window '^Replay$' 30 "$pid"); then
    shot "$artifacts/26-replay-refused.png"
    focus_window "$box"; press Return
  else
    fail "no message box for a damaged replay"
  fi
  if wait_exit "$pid" 15; then
    [ "$exit_status" = 1 ] && pass "a damaged replay is refused with a box and exit code 1" ||
      fail "a damaged replay: exit code $exit_status"
  else
    fail "a damaged replay: the game did not exit"; kill "$pid" 2>/dev/null
  fi
}

# --- 1 to 4: first start and a whole game -----------------------------------
# QUORVEX_E2E_SKIP_GAME=1 leaves out the whole game (about nine minutes), to
# try the other steps quickly.
if [ "${QUORVEX_E2E_SKIP_GAME:-0}" != 1 ]; then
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

  # The first ball again: from the game's start, the walk, the meters and the
  # roll, then from beside the deck; Escape ends it and the game is as it was.
  after_ball() {
    [ "$1" = 1 ] || return 0
    local waiting="$artifacts/ball-1-wait.png" t
    t=$(now_ms); press r
    sleep_until $((t + 1500)); shot "$artifacts/05-replay-start.png"
    sleep_until $((t + 9800)); shot "$artifacts/06-replay-roll.png"
    sleep_until $((t + 11000)); shot "$artifacts/07-replay-pins.png"
    # The caption, bottom left, stands where the waiting game showed the lane.
    if ! below "$(difference "$waiting" "$artifacts/05-replay-start.png" 240x70+10+690)" 0.05 &&
       ! below "$(difference "$waiting" "$artifacts/07-replay-pins.png" 240x70+10+690)" 0.05; then
      pass "R shows the last ball again with its caption"
    else
      fail "no replay caption after R (see 05-replay-start.png)"
    fi
    # From beside the deck the picture is another than the follow camera's.
    if ! below "$(difference "$waiting" "$artifacts/07-replay-pins.png")" 0.2; then
      pass "the replay looks from beside the pin deck"
    else
      fail "the replay's camera did not move to the deck (see 07-replay-pins.png)"
    fi
    press Escape; sleep 1
    shot "$artifacts/08-replay-ended.png"
    if below "$(difference "$waiting" "$artifacts/08-replay-ended.png" 1024x110+0+0)" 0.12; then
      pass "Escape ends the replay and the game waits for the next ball"
    else
      fail "after the replay the game is not where it was (see 08-replay-ended.png)"
    fi
  }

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
    check_game_replay "$game_dir"
  else
    fail "the game did not reach its end"
    kill "$game_pid" 2>/dev/null
  fi
else
  fail "no game window"
  kill "$game_pid" 2>/dev/null
fi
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

# --- 6: the title menu by mouse ------------------------------------------------
# Where the cursor must be for the drawn tip to sit on the centre of each
# item's text at 1024 x 768 (the cursor-tip test finds the same points), in
# cursor units; the cursor starts at (512, 384) and moves 0.075 units a pixel.
declare -A tip_x=([start]=512.893 [options]=512.900 [scores]=512.923 [quit]=512.914)
declare -A tip_y=([start]=376.161 [options]=374.964 [scores]=373.759 [quit]=372.593)
cursor_x=512; cursor_y=384
point_tip_at() {  # item: moves the mouse in small steps (no acceleration applies)
  local dx dy
  dx=$(awk -v a="${tip_x[$1]}" -v b="$cursor_x" 'BEGIN { printf "%d", (a - b) / 0.075 + (a > b ? 0.5 : -0.5) }')
  dy=$(awk -v a="${tip_y[$1]}" -v b="$cursor_y" 'BEGIN { printf "%d", (b - a) / 0.075 + (b > a ? 0.5 : -0.5) }')
  cursor_x=${tip_x[$1]}; cursor_y=${tip_y[$1]}
  while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
    local sx=$(( dx > 3 ? 3 : (dx < -3 ? -3 : dx) )) sy=$(( dy > 3 ? 3 : (dy < -3 ? -3 : dy) ))
    xdotool mousemove_relative -- "$sx" "$sy"
    dx=$((dx - sx)); dy=$((dy - sy))
    sleep 0.01
  done
  sleep 0.5
}
mean_colour() { convert "$1" -crop 1024x768+0+0 -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
screen_like() {  # a b: the same screen, by its backdrop's colour (the backdrops sway and scroll)
  awk -v a="$(mean_colour "$1")" -v b="$(mean_colour "$2")" 'BEGIN {
    split(a, x, " "); split(b, y, " ");
    for (i = 1; i <= 3; i++) { d = x[i] - y[i]; if (d < 0) d = -d; if (d > 12) exit 1 } }'
}
xset m 1 1 2>/dev/null || true
mouse_dir=$(fresh_folder)
printf '\x01\x02\x00\x00\x00\x01\x00\x00\x00\x03\x00\x00\x00' >"$mouse_dir/Torvik.cfg"
( cd "$mouse_dir" && exec ./quorvex ) >"$artifacts/mouse.log" 2>&1 &
pid=$!
if win=$(wait_window '^Quorvex$' 30); then
  sleep 2
  focus_window "$win"
  # The keyboard's way to each screen first, for its look.
  shot "$artifacts/40-title.png"
  press Down; press Return; sleep 1; shot "$artifacts/41-options-by-keys.png"; press Escape; sleep 1
  press Down; press Return; sleep 1; shot "$artifacts/42-scores-by-keys.png"; press Escape; sleep 1
  press Up; press Up; press Return; sleep 1; shot "$artifacts/43-balls-by-keys.png"; press Escape; sleep 1
  for item in options scores start; do
    point_tip_at "$item"
    shot "$artifacts/44-tip-on-$item.png"
    xdotool click 1; sleep 1
    shot "$artifacts/45-clicked-$item.png"
    case $item in
      options) reference=41-options-by-keys ;;
      scores) reference=42-scores-by-keys ;;
      start) reference=43-balls-by-keys ;;
    esac
    if screen_like "$artifacts/45-clicked-$item.png" "$artifacts/$reference.png" &&
       ! screen_like "$artifacts/45-clicked-$item.png" "$artifacts/40-title.png"; then
      pass "the tip on $item and a click open it"
    else
      fail "the tip on $item and a click did not open it (see 44-tip-on-$item.png)"
    fi
    press Escape; sleep 1
  done
  point_tip_at quit
  shot "$artifacts/44-tip-on-quit.png"
  xdotool click 1
  if box=$(wait_window '^FRAMERATE TEST$' 15); then
    pass "the tip on Quit and a click quit the game"
    focus_window "$box"; press Return
  else
    fail "the tip on Quit and a click did not quit (see 44-tip-on-quit.png)"
  fi
else
  fail "no game window for the mouse walk"
fi
wait_exit "$pid" 15 || { fail "mouse walk: the game did not exit"; kill "$pid" 2>/dev/null; }

# --- 7: message boxes under a window manager ----------------------------------
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
wm_dir=$(fresh_folder)
printf 'not a picture at all' >"$wm_dir/data/pickball.bmp"
printf '\x01\x02\x00\x00\x00\x01\x00\x00\x00\x03\x00\x00\x00' >"$wm_dir/Torvik.cfg"
( cd "$wm_dir" && exec ./quorvex ) >"$artifacts/wm.log" 2>&1 &
pid=$!
boxes=0
deadline=$((SECONDS + 40))
while [ $SECONDS -lt $deadline ]; do
  if box=$(window_id '^Error$'); then
    boxes=$((boxes + 1))
    [ "$boxes" = 2 ] && shot "$artifacts/50-box-over-the-game.png"
    focus_window "$box"; xdotool key --window "$box" Return; sleep 1
  elif window_id '^Quorvex$' >/dev/null && [ "$boxes" -ge 2 ]; then
    break
  fi
  sleep 0.2
done
sleep 2
shot "$artifacts/51-after-the-boxes.png"
if win=$(window_id '^Quorvex$'); then
  state=$(xprop -id "$win" WM_STATE _NET_WM_STATE 2>/dev/null | tr '\n' ' ')
  case $state in
    *Iconic*) fail "the game window was minimised by a message box ($state)" ;;
    *_NET_WM_STATE_FULLSCREEN*) pass "after $boxes boxes the game is still full screen" ;;
    *) fail "the game window is not full screen after the boxes ($state)" ;;
  esac
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = Quorvex ] &&
    pass "the game window has the focus again" || fail "the game window lost the focus"
  if image_is_blank "$artifacts/51-after-the-boxes.png"; then fail "the screen is blank after the boxes"; fi
  focus_window "$win"; xdotool key alt+F4
  if box=$(wait_window '^FRAMERATE TEST$' 15); then focus_window "$box"; press Return; fi
else
  fail "no game window under the window manager"
fi
wait_exit "$pid" 15 || { fail "window manager: the game did not exit"; kill "$pid" 2>/dev/null; }
kill "$wm_pid" 2>/dev/null

echo
if [ "$failures" -ne 0 ]; then
  echo "e2e: $failures failed (screenshots in $artifacts)"
  exit 1
fi
echo "e2e: all steps passed (screenshots in $artifacts)"
