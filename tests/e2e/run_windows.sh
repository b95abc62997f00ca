#!/usr/bin/env bash
# The Windows build proved under Wine, headless, the way a Windows player meets
# it. Usage: tests/e2e/run_windows.sh WINDOWS_BUILD LINUX_BUILD
#
# WINDOWS_BUILD is what scripts/build-windows.sh left (the cross build in
# game/, the zip, the installer); LINUX_BUILD a native build with quorvex-sim.
#
#  1. The cross-built unit tests (simulation, scoring, pinsetter, screen flow,
#     high scores, settings, config's dialog logic, the platform's Windows
#     backend) under Wine.
#  2. The same scripted games (QUORVEX_COMPARE_GAMES, at least 20) played by
#     the Linux and the Windows build: every ball, every total and the final
#     state hash alike, bit for bit.
#  3. The zip unpacked into C:\Spiele\Bowling Ä (a space and an umlaut):
#     quorvex-check.exe finds every file usable; config.exe's OK writes the
#     13 default bytes; the game with a Torvik.cfg for 1024x768 covers the
#     screen and draws its title, Alt+F4 ends it through the "FRAMERATE
#     TEST" box with exit code 0; without Torvik.cfg it starts config.exe and
#     then its window.
#  4. Bad input: config.exe missing ("WAIT FOR CONFIG ERROR", then the
#     fallbacks); a data file missing (the "Error" box, exit code 0).
#  5. The installer: a silent install under Program Files with its Start-menu
#     shortcuts; that folder made read-only (as Program Files is for a
#     player), config and the game keep Torvik.cfg and highscores.dat in the
#     player's folder (%APPDATA%\Quorvex) and nothing lands beside the game;
#     the silent uninstall removes what it installed.
# A fresh Wine prefix in WINDOWS_BUILD/wine.
# Before those, the programs themselves: GUI programs (no console) carrying
# their icon, version information and manifest, needing only Windows' own
# DLLs, and data\ the same bytes as the Linux build's. Screenshots and logs in
# WINDOWS_BUILD/wine-artifacts. Prints the time of each step. Xvfb picks a
# free display, or takes QUORVEX_XVFB_DISPLAY.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-build-windows}" && pwd)
linux_build=$(cd "${2:-build}" && pwd)
artifacts=$build/wine-artifacts
rm -rf "$artifacts" && mkdir -p "$artifacts"

# shellcheck source=tests/support/xvfb.sh
source "$here/../support/xvfb.sh"
have_x_tools || { echo "windows: scripts/install-deps.sh installs what is missing"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
step_started=$SECONDS
step() { echo; echo "--- $* (at $((SECONDS - step_started)) s)"; }

export WINEPREFIX=$build/wine
export SDL_AUDIODRIVER=dummy  # no sound card here
wine_run=("$repo/scripts/windows/wine-run.sh" --prefix "$WINEPREFIX" --)
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"

start_xvfb || { echo "windows: could not start Xvfb"; exit 1; }
cleanup() { WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null; stop_xvfb; }
trap cleanup EXIT

# --- the Wine prefix ------------------------------------------------------------
step "Wine prefix"
(cd "$artifacts" && "${wine_run[@]}" "$build/game/launch_child.exe") >/dev/null 2>&1
# One server for the rest: each program then starts in a fraction of a second.
wineserver -p60
drive_c=$WINEPREFIX/drive_c
pass "prefix made in $((SECONDS - step_started)) s"

# --- 1: unit tests ----------------------------------------------------------------
# Each test program once, all its cases in one Wine process (ctest runs one
# process per case: the same tests, 40 times the Wine starts). A run that
# printed nothing of GoogleTest's is Wine failing to start the program, not a
# test failing: it is said so and tried once more.
step "unit tests under Wine"
for exe in "$build/game"/*_tests.exe; do
  name=$(basename "$exe" .exe)
  log=$artifacts/$name.log
  for _ in 1 2; do
    (cd "$build/game" && "${wine_run[@]}" "$exe" --gtest_brief=1) 2>&1 | tr -d '\r' >"$log"
    status=${PIPESTATUS[0]}
    grep -q '^\[==========\]' "$log" && break
    echo "note: Wine did not start $name (exit code $status, no output)"
  done
  if [ "$status" = 0 ]; then
    pass "$name: $(grep -E '^\[  PASSED  \]' "$log" | sed 's/\[  PASSED  \] //')"
  else
    fail "$name (exit code $status):"
    grep -E '^\[  FAILED  \]|Failure' "$log" | head -10
  fi
done
if python3 "$repo/tests/layering/check_layering.py" "$repo" "$build/game/tests/layering/link_graph.txt" \
     >"$artifacts/layering.log" 2>&1; then
  pass "the layer rules hold for the Windows build: $(tail -1 "$artifacts/layering.log")"
else
  fail "the layer rules, Windows build:"
  head -10 "$artifacts/layering.log"
fi

# --- 2: the same games on both systems ----------------------------------------------
step "scripted games, Linux against Windows"
games=${QUORVEX_COMPARE_GAMES:-20}
[ "$games" -ge 20 ] || games=20
"$linux_build/quorvex-sim" "$games" >"$artifacts/games-linux.txt"
linux_status=$?
"${wine_run[@]}" "$build/game/quorvex-sim.exe" "$games" 2>&1 | tr -d '\r' >"$artifacts/games-windows.txt"
windows_status=${PIPESTATUS[0]}
if [ "$linux_status" != 0 ] || [ "$windows_status" != 0 ]; then
  fail "a scripted game failed: Linux $linux_status, Windows $windows_status"
elif diff "$artifacts/games-linux.txt" "$artifacts/games-windows.txt" >"$artifacts/games.diff"; then
  pass "$games games alike, ball for ball: $(tail -1 "$artifacts/games-windows.txt")"
else
  fail "the games differ between Linux and Windows (games.diff):"
  head -6 "$artifacts/games.diff"
fi

# --- helpers for the programs ----------------------------------------------------------
game_pid=""
start_program() {  # start_program FOLDER PROGRAM LOG: sets game_pid
  ( cd "$1" && exec "${wine_run[@]}" "./$2" ) >"$artifacts/$3" 2>&1 &
  game_pid=$!
}
# expect_exit NAME: the program ended with exit code 0.
expect_exit() {
  if wait_exit "$game_pid" 20; then
    [ "$exit_status" = 0 ] && pass "$1: exit code 0" || fail "$1: exit code $exit_status"
  else
    fail "$1: did not end"; kill "$game_pid" 2>/dev/null
  fi
}
# quit_through_frame_rate_box NAME: Alt+F4, the box, Return, exit code 0.
quit_through_frame_rate_box() {
  xdotool key alt+F4
  if box=$(wait_window '^FRAMERATE TEST$' 20 "$game_pid"); then
    sleep 0.3
    shot "$artifacts/$1-framerate.png"
    pass "$1: Alt+F4 shows the FRAMERATE TEST box"
    xdotool key Return
  else
    fail "$1: no FRAMERATE TEST box after Alt+F4"
  fi
  expect_exit "$1"
}
# expect_game_window NAME: the window covers the screen and the title is drawn.
expect_game_window() {
  local id geometry
  if id=$(wait_window '^Quorvex$' 30 "$game_pid"); then
    geometry=$(window_geometry "$id")
    [ "$geometry" = 1024x768+0+0 ] && pass "$1: the window covers the screen" \
      || fail "$1: the window is $geometry"
    sleep 2
    shot "$artifacts/$1-title.png"
    if ! image_is_blank "$artifacts/$1-title.png" && region_is_lit "$artifacts/$1-title.png" 400x100+312+40; then
      pass "$1: title screen drawn"
    else
      fail "$1: the title screen is blank or its heading dark"
    fi
  else
    fail "$1: no game window"
  fi
}
default_bytes=01020000000100000003000000
bytes_of() { od -An -tx1 "$1" 2>/dev/null | tr -d ' \n'; }

# --- the programs and the data -------------------------------------------------------------
step "the game folder"
folder=$build/Quorvex
if diff -r "$linux_build/data" "$folder/data" >/dev/null; then
  pass "data\\ holds the same bytes as the Linux build's data/ ($(find "$folder/data" -type f | wc -l) files)"
else
  fail "data\\ differs from the Linux build's data/"
fi
for program in quorvex config quorvex-check; do
  exe=$folder/$program.exe
  subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^Subsystem.*(\(.*\))/\1/p')
  want="Windows GUI"
  [ "$program" != quorvex-check ] || want="Windows CUI"
  [ "$subsystem" = "$want" ] && pass "$program.exe: $subsystem" || fail "$program.exe: $subsystem, not $want"
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/.*DLL Name: //p' | tr '\n' ' ')
  if grep -qiE 'libstdc|libgcc|winpthread|sdl2|freetype' <<<"$dlls"; then
    fail "$program.exe needs more than Windows' own DLLs: $dlls"
  else
    pass "$program.exe needs only Windows' own DLLs: $dlls"
  fi
done
for program in quorvex config; do
  if python3 - "$folder/$program.exe" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
wanted = ['FileDescription', 'ProductName', 'Quorvex', 'asInvoker']
missing = [w for w in wanted if w.encode('utf-16-le') not in data and w.encode() not in data]
sys.exit(1 if missing or b'\x28\x00\x00\x00\x20\x00\x00\x00\x40\x00\x00\x00' not in data else 0)
PY
  then pass "$program.exe carries its icon, version information and manifest"
  else fail "$program.exe lacks its icon, version information or manifest"
  fi
done

# --- 3: the zip in a folder with a space and an umlaut ------------------------------------
step "the zip in C:\\Spiele\\Bowling Ä"
zip_file=$(ls "$build"/Quorvex-*-windows-x64.zip | head -1)
spiele=$drive_c/Spiele
rm -rf "$spiele" && mkdir -p "$spiele"
(cd "$spiele" && unzip -q "$zip_file" && mv Quorvex "Bowling Ä")
game_dir="$spiele/Bowling Ä"

( cd "$game_dir" && "${wine_run[@]}" ./quorvex-check.exe ) 2>&1 | tr -d '\r' >"$artifacts/check.txt"
check_status=${PIPESTATUS[0]}
if [ "$check_status" = 0 ] && grep -q "every file is usable" "$artifacts/check.txt"; then
  pass "quorvex-check.exe: $(tail -1 "$artifacts/check.txt")"
else
  fail "quorvex-check.exe (exit $check_status): $(tail -1 "$artifacts/check.txt")"
fi
"${wine_run[@]}" "$game_dir/quorvex-check.exe" 'C:\Spiele\Bowling Ä' 2>&1 | tr -d '\r' >"$artifacts/check-arg.txt"
grep -q "every file is usable" "$artifacts/check-arg.txt" && grep -q 'Bowling Ä' "$artifacts/check-arg.txt" \
  && pass "quorvex-check.exe given the folder: $(head -1 "$artifacts/check-arg.txt")" \
  || fail "quorvex-check.exe given the folder: $(head -1 "$artifacts/check-arg.txt")"

start_program "$game_dir" config.exe config.log
if id=$(wait_window '^TorvikConfig$' 20 "$game_pid"); then
  sleep 0.5
  shot "$artifacts/config.png"
  pass "config.exe shows its dialog ($(window_geometry "$id"))"
  xdotool key Return
  expect_exit "config.exe"
  [ "$(bytes_of "$game_dir/Torvik.cfg")" = "$default_bytes" ] && pass "OK wrote the 13 default bytes" \
    || fail "Torvik.cfg holds $(bytes_of "$game_dir/Torvik.cfg")"
else
  fail "config.exe shows no dialog"; kill "$game_pid" 2>/dev/null
fi

# Torvik.cfg for 1024 x 768 (the default bytes) is in place now.
start_program "$game_dir" quorvex.exe game.log
expect_game_window "game"
quit_through_frame_rate_box "game"
[ -s "$game_dir/highscores.dat" ] && pass "highscores.dat written beside the game" \
  || fail "no highscores.dat beside the game"

rm -f "$game_dir/Torvik.cfg"
start_program "$game_dir" quorvex.exe first-start.log
if wait_window '^TorvikConfig$' 20 "$game_pid" >/dev/null; then
  pass "without Torvik.cfg the game starts config.exe"
  sleep 0.5
  xdotool key Return
  expect_game_window "first-start"
  [ "$(bytes_of "$game_dir/Torvik.cfg")" = "$default_bytes" ] && pass "first start: config wrote the defaults" \
    || fail "first start: Torvik.cfg holds $(bytes_of "$game_dir/Torvik.cfg")"
  quit_through_frame_rate_box "first-start"
else
  fail "without Torvik.cfg the game did not start config.exe"; kill "$game_pid" 2>/dev/null
fi

# --- 4: bad input ----------------------------------------------------------------------------
step "bad input"
bad_dir="$spiele/Ohne Konfiguration"
cp -r "$game_dir" "$bad_dir"
rm -f "$bad_dir/Torvik.cfg" "$bad_dir/config.exe"
start_program "$bad_dir" quorvex.exe no-config.log
if wait_window '^WAIT FOR CONFIG ERROR$' 20 "$game_pid" >/dev/null; then
  sleep 0.3
  shot "$artifacts/no-config-box.png"
  pass "config.exe missing: the WAIT FOR CONFIG ERROR box"
  xdotool key Return
  expect_game_window "no-config"
  quit_through_frame_rate_box "no-config"
else
  fail "config.exe missing: no WAIT FOR CONFIG ERROR box"; kill "$game_pid" 2>/dev/null
fi

rm -f "$bad_dir/data/Lane.ms3d" "$bad_dir/Torvik.cfg"
cp "$game_dir/config.exe" "$bad_dir/"
start_program "$bad_dir" quorvex.exe missing-model.log
if wait_window '^Error$' 20 "$game_pid" >/dev/null; then
  sleep 0.3
  shot "$artifacts/missing-model.png"
  window_id '^(Quorvex|TorvikConfig)$' >/dev/null && fail "data file missing: more than the Error box" \
    || pass "data file missing: only the Error box"
  xdotool key Return
  expect_exit "data file missing"
  [ -e "$bad_dir/Torvik.cfg" ] && fail "data file missing: the settings were asked for" \
    || pass "data file missing: no settings asked for"
else
  fail "data file missing: no Error box"; kill "$game_pid" 2>/dev/null
fi

# --- 5: the installer, and Program Files read-only -------------------------------------------
step "installer"
setup=$(ls "$build"/Quorvex-*-setup.exe | head -1)
installed="$drive_c/Program Files/Quorvex"
"${wine_run[@]}" "$setup" /S
for _ in $(seq 100); do [ -e "$installed/Uninstall.exe" ] && break; sleep 0.1; done
[ -x "$installed/quorvex.exe" ] && [ -e "$installed/data/Lane.ms3d" ] && [ -e "$installed/config.exe" ] \
  && pass "silent install under Program Files" || fail "nothing installed under Program Files"
menu=$(find "$drive_c" -path '*Start Menu/Programs/Quorvex' -type d | head -1)
[ -e "$menu/Quorvex.lnk" ] && [ -e "$menu/Quorvex settings.lnk" ] \
  && pass "Start-menu shortcuts: $(cd "$menu" && ls | tr '\n' ' ')" || fail "no Start-menu shortcuts"

# A player may not write under Program Files. We run as root, whom folder
# permissions do not bind; without the capability that overrides them
# (CAP_DAC_OVERRIDE), root is held to them like anyone. The Wine server opens
# files for its programs, so it runs without it too.
user_folder=$(find "$drive_c/users" -maxdepth 3 -type d -name Roaming | head -1)/Quorvex
rm -rf "$user_folder"
chmod -R a-w "$installed"
as_player=()
[ "$(id -u)" != 0 ] || as_player=(setpriv --bounding-set=-dac_override,-dac_read_search --)
wineserver -k
wineserver -w
"${as_player[@]}" touch "$installed/probe" 2>/dev/null && fail "Program Files is writable after all"

( cd "$installed" && exec "${as_player[@]}" "${wine_run[@]}" ./config.exe ) >"$artifacts/ro-config.log" 2>&1 &
game_pid=$!
if wait_window '^TorvikConfig$' 30 "$game_pid" >/dev/null; then
  sleep 0.5
  xdotool key Return
  expect_exit "read-only config.exe"
  [ "$(bytes_of "$user_folder/Torvik.cfg")" = "$default_bytes" ] \
    && pass "read-only folder: config wrote Torvik.cfg to the player's folder" \
    || fail "read-only folder: no Torvik.cfg in $user_folder"
else
  fail "read-only folder: config.exe shows no dialog"; kill "$game_pid" 2>/dev/null
fi
( cd "$installed" && exec "${as_player[@]}" "${wine_run[@]}" ./quorvex.exe ) >"$artifacts/ro-game.log" 2>&1 &
game_pid=$!
# Had the game not found the settings, it would wait for config, not open.
expect_game_window "program-files"
quit_through_frame_rate_box "program-files"
[ -s "$user_folder/highscores.dat" ] && pass "read-only folder: highscores.dat saved in the player's folder" \
  || fail "read-only folder: no highscores.dat in the player's folder"
left=$(cd "$installed" && ls -A | grep -vxE 'quorvex.exe|config.exe|quorvex-check.exe|quorvex.ico|data|Uninstall.exe')
[ -z "$left" ] && pass "nothing written beside the installed game" || fail "written beside the game: $left"
"${as_player[@]}" env WINEPREFIX="$WINEPREFIX" wineserver -k
wineserver -w
chmod -R u+w "$installed"

"${wine_run[@]}" "$installed/Uninstall.exe" /S
# The uninstaller copies itself away and returns at once: wait for it.
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] && [ ! -e "$menu/Quorvex.lnk" ] && pass "silent uninstall removed the game and its shortcuts" \
  || fail "the uninstall left $(ls -A "$installed" 2>/dev/null | tr '\n' ' ') $(ls "$menu" 2>/dev/null)"
[ -s "$user_folder/highscores.dat" ] && pass "the player's scores outlive the uninstall" \
  || fail "the uninstall took the player's scores"

echo
echo "Windows checks took $((SECONDS - step_started)) s; artifacts in $artifacts"
if [ "$failures" -ne 0 ]; then
  echo "$failures Windows check(s) failed."
  exit 1
fi
echo "All Windows checks passed."
