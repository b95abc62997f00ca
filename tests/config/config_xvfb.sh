#!/usr/bin/env bash
# Runs the real config program on a virtual X display: started with no
# settings file in an empty folder, it must draw its three groups and five
# buttons where the dialog template puts them; then the "Compatability"
# preset and OK are clicked with xdotool and the 13 bytes on disk checked.
# A second run, over that file, leaves with Escape and must change nothing.
#
#   tests/config/config_xvfb.sh [build-folder]     (default: build)
#
# Skips with status 0 when Xvfb, xdotool or ImageMagick is missing. Leaves the
# screenshot of the dialog as <build-folder>/config_xvfb.png.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xvfb.sh
source "$here/../support/xvfb.sh"
if ! have_x_tools >/dev/null; then
  echo "config_xvfb: skipped: $(have_x_tools)"
  exit 0
fi

program=$build/config
if [ ! -x "$program" ] || [ -d "$program" ]; then
  echo "config_xvfb: FAIL: no config program in $build"
  exit 1
fi

work=$(mktemp -d)
config_pid=
cleanup() {
  [ -n "$config_pid" ] && kill "$config_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "config_xvfb: FAIL: $*"
  failures=$((failures + 1))
}

if ! start_xvfb; then
  echo "config_xvfb: skipped: Xvfb did not start"
  exit 0
fi

game=$work/game
mkdir "$game"
[ -d "$build/data" ] && ln -s "$build/data" "$game/data"  # for the window icon

# start_config [FOLDER PROGRAM]: config run from FOLDER (the game's folder).
start_config() {
  (cd "${1:-$game}" && exec "${2:-$program}") &
  config_pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^TorvikConfig$' | head -n1) || true
  if [ -z "$window" ]; then
    echo "config_xvfb: FAIL: the TorvikConfig window did not appear"
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
  sleep 0.3  # let the first frame be drawn
}

wait_for_exit() {
  for _ in $(seq 50); do
    kill -0 "$config_pid" 2>/dev/null || { wait "$config_pid" || true; config_pid=; return 0; }
    sleep 0.1
  done
  fail "config is still running after $1"
  return 1
}

# Dialog units to pixels with the dialog font's base units (6 x 13 pixels).
px() { echo $(( ($1 * 6 + 2) / 4 )); }
py() { echo $(( ($1 * 13 + 4) / 8 )); }

# Clicks the centre of a control given in dialog units.
click_control() {
  local x0 x1 y0 y1
  x0=$(px "$1"); x1=$(px $(($1 + $3))); y0=$(py "$2"); y1=$(py $(($2 + $4)))
  xdotool mousemove $((X + (x0 + x1) / 2)) $((Y + (y0 + y1) / 2)) click 1
  sleep 0.3
}

# --- First run: no file. ---
start_config
[ -e "$game/Torvik.cfg" ] && fail "Torvik.cfg exists before OK"
[ "$WIDTH" = 302 ] && [ "$HEIGHT" = 327 ] || fail "window is ${WIDTH}x${HEIGHT}, want 302x327"

import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$build/config_xvfb.png"
convert "$build/config_xvfb.png" -colorspace Gray -depth 8 -compress none pgm:"$work/dialog.pgm"

# Each check: kind name x y width height (dialog units). A group box must show
# its frame on the left, right and bottom edges and dark label text at its top
# left; a button its border left and right and dark text in the middle; both
# must have plain background just outside their left edge.
checks=$(cat <<'END'
group Resolution 7 7 74 100
group BitDepth 87 7 44 40
group RefreshRate 137 7 57 118
button OK 50 180 50 14
button Cancel 104 180 50 14
button Compatability 7 148 55 16
button Default 73 148 55 16
button Perferred 139 148 55 16
END
)
report=$(awk -v checks="$checks" '
  function px(u) { return int((u * 6 + 2) / 4) }
  function py(u) { return int((u * 13 + 4) / 8) }
  function at(x, y) { return (x < 0 || y < 0 || x >= w || y >= h) ? bg : pix[y * w + x] }
  # Is there a pixel at least `delta` darker or lighter than the background
  # in the box [x0, x1) x [y0, y1)?
  function differs(x0, y0, x1, y1, delta,   x, y, v) {
    for (y = y0; y < y1; y++) for (x = x0; x < x1; x++) {
      v = at(x, y) - bg
      if (v >= delta || -v >= delta) return 1
    }
    return 0
  }
  function dark(x0, y0, x1, y1,   x, y) {
    for (y = y0; y < y1; y++) for (x = x0; x < x1; x++) if (at(x, y) < 100) return 1
    return 0
  }
  function plain(x0, y0, x1, y1) { return !differs(x0, y0, x1, y1, 12) }
  { for (i = 1; i <= NF; i++) tok[n++] = $i }
  END {
    # P2 width height maxval pixels...
    w = tok[1]; h = tok[2]
    for (i = 4; i < n; i++) pix[i - 4] = tok[i] + 0
    bg = at(2, h - 3)  # an empty corner
    lines = split(checks, row, "\n")
    for (r = 1; r <= lines; r++) {
      split(row[r], f, " ")
      kind = f[1]; name = f[2]
      x0 = px(f[3]); y0 = py(f[4]); x1 = px(f[3] + f[5]); y1 = py(f[4] + f[6]); ym = int((y0 + y1) / 2)
      ok = 1; why = ""
      if (!plain(x0 - 4, ym - 2, x0 - 1, ym + 3)) { ok = 0; why = why " not-clear-left" }
      if (!differs(x0, ym - 2, x0 + 3, ym + 3, 40)) { ok = 0; why = why " no-left-edge" }
      if (!differs(x1 - 3, ym - 2, x1, ym + 3, 40)) { ok = 0; why = why " no-right-edge" }
      if (kind == "group") {
        if (!differs(int((x0 + x1) / 2) - 2, y1 - 3, int((x0 + x1) / 2) + 3, y1, 40)) { ok = 0; why = why " no-bottom-edge" }
        if (!dark(x0 + 6, y0, x0 + 30, y0 + 12)) { ok = 0; why = why " no-label" }
      } else {
        if (!dark(x0 + 6, y0 + 4, x1 - 6, y1 - 4)) { ok = 0; why = why " no-text" }
      }
      printf "%s %s%s\n", (ok ? "ok" : "BAD"), name, why
    }
  }' "$work/dialog.pgm")
echo "$report" | sed 's/^/config_xvfb: /'
if grep -q '^BAD' <<<"$report"; then fail "controls not where the template puts them"; fi

if command -v xprop >/dev/null 2>&1; then
  icons=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -c 'Icon (\(32 x 32\|16 x 16\))' || true)
  [ "$icons" = 2 ] || fail "the window has no 32 x 32 and 16 x 16 icons"
fi

click_control 7 148 55 16  # "Compatability"
kill -0 "$config_pid" 2>/dev/null || fail "a preset closed the dialog"
[ -e "$game/Torvik.cfg" ] && fail "a preset wrote the file"
click_control 50 180 50 14  # OK
wait_for_exit "OK" || true

want="01 00 00 00 00 00 00 00 00 07 00 00 00"
got=$(od -An -tx1 -v "$game/Torvik.cfg" 2>/dev/null | xargs || true)
[ "$got" = "$want" ] || fail "Torvik.cfg holds '$got', want '$want'"
[ "$(ls -A "$game" | grep -v '^data$' | xargs)" = "Torvik.cfg" ] || fail "stray files: $(ls -A "$game")"

# --- Second run: Escape leaves the file alone. ---
start_config
click_control 73 148 55 16  # "Default"
xdotool key Escape  # to the window under the pointer
wait_for_exit "Escape" || true
got=$(od -An -tx1 -v "$game/Torvik.cfg" 2>/dev/null | xargs || true)
[ "$got" = "$want" ] || fail "Escape changed Torvik.cfg to '$got'"

# --- Third run: started by hand from another folder, config writes the file
# the game will read, beside itself and data/, as the game looks for it. ---
if [ -d "$build/data" ]; then
  elsewhere=$work/elsewhere
  mkdir "$elsewhere"
  cp "$program" "$game/config"
  rm -f "$game/Torvik.cfg"
  start_config "$elsewhere" "$game/config"
  click_control 50 180 50 14  # OK
  wait_for_exit "OK from another folder" || true
  [ -e "$game/Torvik.cfg" ] || fail "config started from elsewhere wrote no Torvik.cfg beside itself"
  [ -e "$elsewhere/Torvik.cfg" ] && fail "config started from elsewhere wrote Torvik.cfg there"
fi

if [ "$failures" -gt 0 ]; then
  echo "config_xvfb: $failures failure(s); screenshot in $build/config_xvfb.png"
  exit 1
fi
echo "config_xvfb: passed; screenshot in $build/config_xvfb.png"
