# The one set of X helpers for every test that runs a real program on a
# virtual display: start and stop Xvfb, find, focus and wait for windows,
# send keys, take and measure screenshots. Source it; needs Xvfb, xdotool,
# x11-utils and ImageMagick (have_x_tools says whether they are there).

have_x_tools() {
  local tool
  for tool in Xvfb xdotool xwininfo xdpyinfo import convert compare; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool"; return 1; }
  done
}

# start_xvfb [WxHxD]: an Xvfb on a display number it picks itself, so runs
# side by side never collide (or on QUORVEX_XVFB_DISPLAY's, for a machine
# whose numbers are handed out); exports DISPLAY, sets xvfb_pid. Fails (1)
# when the server does not come up.
start_xvfb() {
  local screen=${1:-1024x768x24} fifo display=${QUORVEX_XVFB_DISPLAY:-}
  # -noreset: a program starting just as the last one leaves (the game after
  # config) must not meet a server in the middle of its reset.
  if [ -n "$display" ]; then
    Xvfb ":$display" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
  else
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 10 display <"$fifo" || true
    rm -f "$fifo"
    [ -n "$display" ] || { kill "$xvfb_pid" 2>/dev/null; xvfb_pid=""; return 1; }
  fi
  export DISPLAY=":$display"
  local i
  for i in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

stop_xvfb() { [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; xvfb_pid=""; return 0; }

# window_id NAME_REGEX: the id of a mapped top-level window whose name matches.
# Read from xwininfo, since xdotool does not see the UTF-8 names SDL gives its
# message boxes.
window_id() {
  local id name
  while read -r id name; do
    if printf '%s\n' "$name" | grep -Eq "$1" &&
       xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      echo "$id"; return 0
    fi
  done < <(xwininfo -root -tree 2>/dev/null | sed -nE 's/^ *(0x[0-9a-f]+) "([^"]*)".*/\1 \2/p')
  return 1
}

# wait_window NAME_REGEX SECONDS [PID]: prints the window's id once it is
# mapped; gives up early when process PID has ended.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    if id=$(window_id "$1"); then echo "$id"; return 0; fi
    if [ -n "${3:-}" ] && ! kill -0 "$3" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}

# window_geometry ID: WxH+X+Y of the window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

wait_file() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    [ -s "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

# wait_exit PID SECONDS: sets exit_status when the process ends in time.
wait_exit() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$1" 2>/dev/null; then
      exit_status=0
      wait "$1" || exit_status=$?
      return 0
    fi
    sleep 0.2
  done
  return 1
}

focus_window() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

shot() { import -window root "$1" 2>/dev/null; }

# A key held long enough for the 1 ms tick to see it, then released.
press() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep 0.05; }
type_key() { press "$1"; sleep 0.1; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

mean_of() { convert "$1" ${2:+-crop "$2" +repage} -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null; }

spread_of() { convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info: 2>/dev/null; }

# image_is_blank FILE [THRESHOLD]: the grey spread is below THRESHOLD (0.01).
image_is_blank() { awk -v s="$(spread_of "$1")" -v t="${2:-0.01}" 'BEGIN { exit !(s + 0 < t) }'; }

region_is_lit() {
  local m
  m=$(mean_of "$1" "$2")
  awk -v m="${m:-0}" 'BEGIN { exit !(m > 0.08) }'
}

# difference A B [CROP]: normalised RMSE of two screenshots (0 same .. 1),
# over the CROP rectangle (WxH+X+Y) of both when given.
difference() {
  local a=$1 b=$2 crop=${3:-}
  compare -metric RMSE ${crop:+-extract "$crop"} "$a" "$b" null: 2>&1 |
    sed -E 's/.*\(([0-9.e+-]+)\).*/\1/'
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# sleep_until T: sleeps until T milliseconds (as now_ms counts them).
sleep_until() {
  local left=$(( $1 - $(now_ms) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
  return 0
}
