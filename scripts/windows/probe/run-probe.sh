#!/usr/bin/env bash
# Proves the Windows tool chain end to end: builds the probe programs with the
# MinGW toolchain file against BUILD/deps (scripts/windows/build-deps.sh), runs
# each under Wine on its own Xvfb display, and prints one line per check with
# its time. Screenshots and outputs land in BUILD/probe-run.
#
#   scripts/windows/probe/run-probe.sh [BUILD] [DISPLAY_NUMBER]
#
# BUILD defaults to build-windows, the display to 91. A fresh Wine prefix is
# made in BUILD/wine when there is none (its start is timed).
set -uo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
display_number=${2:-91}
probe_src=$repo/scripts/windows/probe
probe=$build/probe
run=$build/probe-run
export WINEPREFIX=$build/wine
wine_run=("$repo/scripts/windows/wine-run.sh" --prefix "$WINEPREFIX" --)

failed=0
Report() {  # Report PASS|FAIL|INFO NAME DETAIL
  [ "$1" != FAIL ] || failed=1
  printf '%-4s %-28s %s\n' "$1" "$2" "$3"
}
Check() { if eval "$2"; then Report PASS "$1" "$3"; else Report FAIL "$1" "$3"; fi; }
NowMs() { echo $(( $(date +%s%N) / 1000000 )); }

# --- build ---------------------------------------------------------------------
[ -f "$build/deps/lib/libSDL2.a" ] || "$repo/scripts/windows/build-deps.sh" "$build" || exit 1
cmake -S "$probe_src" -B "$probe" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DQUORVEX_WINDOWS_PREFIX="$build/deps" >/dev/null &&
  cmake --build "$probe" --parallel "$(nproc)" >/dev/null || { echo "probe build failed"; exit 1; }
cmake -S "$probe_src" -B "$build/probe-native" -G Ninja >/dev/null &&
  cmake --build "$build/probe-native" >/dev/null || { echo "native probe build failed"; exit 1; }
imports=$(for exe in "$probe"/*.exe; do x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/.*DLL Name: //p'; done |
          sort -u | tr '\n' ' ')
Check "only Windows' own DLLs" '! grep -qiE "libstdc|libgcc|winpthread|SDL2|freetype" <<<"$imports"' "$imports"

rm -rf "$run"
mkdir -p "$run"

# --- X server --------------------------------------------------------------------
if [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; then
  echo "display :$display_number is taken"; exit 1
fi
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display_number
Cleanup() { wineserver -k 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; }
trap Cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# WindowId NAME_REGEX: a viewable top-level window whose name matches. Wine
# names its X windows by their Windows titles, in UTF-8.
WindowId() {
  local id name
  while read -r id name; do
    if grep -Eq "$1" <<<"$name" && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
      echo "$id"; return 0
    fi
  done < <(xwininfo -root -tree 2>/dev/null | sed -nE 's/^ *(0x[0-9a-f]+) "([^"]*)".*/\1 \2/p')
  return 1
}
WaitWindow() {  # WaitWindow NAME_REGEX SECONDS
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    id=$(WindowId "$1") && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
WaitExit() {  # WaitExit PID SECONDS: sets exit_status
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
  wait "$1"; exit_status=$?
}
Geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                      /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'; }

# --- the Wine prefix -----------------------------------------------------------------
if [ ! -f "$WINEPREFIX/.prefix-ready" ]; then
  t=$(NowMs)
  "${wine_run[@]}" "$probe/probe_child.exe" 3
  code=$?
  Check "first Wine prefix start" '[ $code = 3 ]' "$(( $(NowMs) - t )) ms, exit code $code"
fi
t=$(NowMs); "${wine_run[@]}" "$probe/probe_child.exe" 201; code=$?
Check "exit code through Wine" '[ $code = 201 ]' "$(( $(NowMs) - t )) ms, exit code $code (want 201)"
# One server for the rest: each program then starts without booting Wine again.
wineserver -p60
t=$(NowMs); "${wine_run[@]}" "$probe/probe_child.exe" 0; code=$?
Check "start with a running server" '[ $code = 0 ]' "$(( $(NowMs) - t )) ms"
# Wine's debugger prints the crash report to stderr and ends the program.
t=$(NowMs); "${wine_run[@]}" "$probe/probe_child.exe" crash >"$run/crash.out" 2>&1; code=$?
Check "a crash ends the program" '[ $code = 5 ]' "$(( $(NowMs) - t )) ms, exit code $code (0xC0000005 & 255 = 5)"

# --- GL window -----------------------------------------------------------------------
t=$(NowMs)
"${wine_run[@]}" "$probe/probe_gl.exe" >"$run/gl.out" 2>&1; code=$?
Check "GL window, 1 s" '[ $code = 42 ]' "$(( $(NowMs) - t )) ms, exit code $code; $(grep -E 'RENDERER|pixel' "$run/gl.out" | tr '\n' ' ')"

t=$(NowMs)
# Text written by Windows programs ends its lines with CR LF.
"${wine_run[@]}" "$probe/probe_gl.exe" --fullscreen --until-quit 0 >"$run/gl-full.out" 2>&1 &
pid=$!
if id=$(WaitWindow '^Quorvex GL probe$' 20); then
  shown=$(( $(NowMs) - t ))
  sleep 0.5
  geometry=$(Geometry "$id")
  import -window root "$run/gl-fullscreen.png"
  colour=$(convert "$run/gl-fullscreen.png" -format '%[pixel:p{512,384}]' info:)
  xdotool key a
  sleep 0.3
  xdotool key alt+F4
  WaitExit "$pid" 10 || { kill "$pid"; exit_status=timeout; }
  Check "full-screen GL window" '[ "$geometry" = 1024x768+0+0 ]' "$geometry, shown after $shown ms, centre $colour"
  keys=$(tr -d '\r' <"$run/gl-full.out" | sed -n 's/^key //p' | tr '\n' ' ')
  Check "keys and Alt+F4 reach SDL" '[ "$exit_status" = 0 ] && [[ "$keys" == "A "* ]]' \
    "exit code $exit_status, keys seen: $keys"
else
  kill "$pid"; Report FAIL "full-screen GL window" "no window"
fi

# --- boxes and dialogs: find, screenshot, dismiss with Return ----------------------
DismissWithReturn() {  # NAME PROGRAM TITLE_REGEX WANTED_CODE
  local t pid id shown
  t=$(NowMs)
  "${wine_run[@]}" "$probe/$2" >"$run/$1.out" 2>&1 &
  pid=$!
  if ! id=$(WaitWindow "$3" 20); then
    kill "$pid"; Report FAIL "$1" "no window"; return
  fi
  shown=$(( $(NowMs) - t ))
  sleep 0.3
  geometry=$(Geometry "$id")
  import -window root "$run/$1.png"
  t=$(NowMs)
  xdotool key Return
  WaitExit "$pid" 10 || { kill "$pid"; exit_status=timeout; }
  Check "$1" "[ \"\$exit_status\" = $4 ]" \
    "$geometry shown after $shown ms, exit code $exit_status $(( $(NowMs) - t )) ms after Return"
}
DismissWithReturn "SDL message box" probe_msgbox.exe '^Probe box Ä$' 43
DismissWithReturn "DLGTEMPLATE dialog" probe_dialog.exe '^Probe dialog$' 44
sed -n 's/^\(160 x 70.*\)/  \1/p' "$run/DLGTEMPLATE dialog.out"

# --- processes, files, threads, fonts, sound -----------------------------------------------
folder="$run/Bowling Ä"
mkdir -p "$folder"
cp "$probe/probe_launch.exe" "$probe/probe_child.exe" "$probe/probe_files.exe" "$folder/"
"${wine_run[@]}" "$folder/probe_launch.exe" >"$run/launch.out" 2>&1; code=$?
Check "CreateProcessW and wait" '[ $code = 0 ]' "$(grep -E 'child|missing' "$run/launch.out" | tr '\n' ' ')"
echo "  $(grep SDL_GetBasePath "$run/launch.out")"

echo old >"$folder/Ä.txt"
(cd "$folder" && "${wine_run[@]}" ./probe_files.exe) >"$run/files.out" 2>&1; code=$?
Check "wide paths, atomic replace" '[ $code = 0 ]' ""
sed 's/^/  /' "$run/files.out"

"${wine_run[@]}" "$probe/probe_threads.exe" >"$run/threads.out" 2>&1; code=$?
Check "std::thread, mutex, cv" '[ $code = 0 ]' ""
sed 's/^/  /' "$run/threads.out"

"${wine_run[@]}" "$probe/probe_freetype.exe" 'Z:/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf' \
  >"$run/freetype.out" 2>&1; code=$?
Check "static FreeType" '[ $code = 0 ]' "$(cat "$run/freetype.out")"

# No sound card here: WASAPI finds no endpoint, SDL's dummy driver must do.
"${wine_run[@]}" "$probe/probe_audio.exe" >"$run/audio.out" 2>&1; code=$?
Report INFO "SDL audio, no device" "exit code $code: $(tr -d '\r' <"$run/audio.out" | tr '\n' ' ')"
SDL_AUDIODRIVER=dummy "${wine_run[@]}" "$probe/probe_audio.exe" >"$run/audio.out" 2>&1; code=$?
Check "SDL audio, dummy driver" '[ $code = 0 ]' "$(tr -d '\r' <"$run/audio.out" | tr '\n' ' ')"

# --- the same arithmetic on both systems ---------------------------------------------
"$build/probe-native/probe_portable" "$run/portable-linux.bin" >"$run/portable-linux.txt"
(cd "$run" && "${wine_run[@]}" "$probe/probe_portable.exe" portable-windows.bin) | tr -d '\r' \
  >"$run/portable-windows.txt"
# Type widths and the maths library are expected to differ (printed for the
# record); formatting and parsing of numbers must not.
diff "$run/portable-linux.txt" "$run/portable-windows.txt" >"$run/portable.diff"
Check "same number text both ways" \
  'diff <(grep -E "^(printf|strtod)" "$run/portable-linux.txt") <(grep -E "^(printf|strtod)" "$run/portable-windows.txt") >/dev/null' \
  "$(grep '^printf' "$run/portable-windows.txt")"
Report INFO "Linux (<) and Windows (>)" "differ in:"
sed 's/^/  /' "$run/portable.diff"
python3 - "$run/portable-linux.bin" "$run/portable-windows.bin" <<'EOF'
import struct, sys
a, b = (open(p, "rb").read() for p in sys.argv[1:3])
n = len(a) // (4 * 5 + 8 * 2)
offset = 4 * n
for name, size in (("sinf", 4), ("cosf", 4), ("sin", 8), ("cos", 8),
                   ("float(sin(double))", 4), ("float(cos(double))", 4)):
    length = size * n
    xs, ys = a[offset:offset + length], b[offset:offset + length]
    differ = sum(xs[i:i + size] != ys[i:i + size] for i in range(0, length, size))
    print(f"  {name}: {differ} of {n} results differ in their bits")
    offset += length
EOF

# --- installer ------------------------------------------------------------------------
cp "$probe_src/probe.nsi" "$probe/probe_child.exe" "$run/"
t=$(NowMs)
(cd "$run" && makensis -V2 probe.nsi) >"$run/makensis.out" 2>&1; code=$?
Check "makensis" '[ $code = 0 ] && [ -f "$run/probe-setup.exe" ]' "$(( $(NowMs) - t )) ms, $(stat -c %s "$run/probe-setup.exe" 2>/dev/null) bytes"
installed="$WINEPREFIX/drive_c/Program Files/Quorvex probe"
# A 32-bit program "ends" with exit code 0 under a 64-bit-only Wine without
# having run at all: the installer is built on the amd64 stub.
Check "installer is 64-bit" 'file "$run/probe-setup.exe" | grep -q "PE32+"' "$(file -b "$run/probe-setup.exe" | cut -d, -f1)"
"${wine_run[@]}" "$run/probe-setup.exe" /S; code=$?
Check "silent install under Wine" '[ $code = 0 ] && [ -f "$installed/probe_child.exe" ]' "exit code $code"
start_menu=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Quorvex probe/Probe.lnk' | head -1)
Check "Start-menu shortcut" '[ -n "$start_menu" ]' "${start_menu#"$WINEPREFIX/"}"
# The uninstaller copies itself to the temporary folder and returns at once
# (its "_?=" switch, which would keep it in place, must not be quoted, and
# Wine quotes an argument holding spaces): wait for the files to go.
"${wine_run[@]}" "$installed/uninstall.exe" /S; code=$?
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
Check "silent uninstall" '[ $code = 0 ] && [ ! -e "$installed" ]' "exit code $code"

echo
[ $failed -eq 0 ] && echo "All probe checks passed." || echo "Some probe checks failed."
exit $failed
