# Helpers for driving the real programs in Xvfb with xdotool and ImageMagick.
# Sourced by run_e2e.sh.

start_xvfb() {
  local n
  for n in 91 92 93 94 95 96 97 98; do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      local i
      for i in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
      kill "$xvfb_pid" 2>/dev/null
    fi
  done
  echo "e2e: could not start Xvfb"; exit 1
}

stop_xvfb() { [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; }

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

# wait_window NAME_REGEX SECONDS: prints the window's id once it is mapped.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    if id=$(window_id "$1"); then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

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
      wait "$1"; exit_status=$?
      return 0
    fi
    sleep 0.2
  done
  return 1
}

focus_window() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

shot() { import -window root "$1" 2>/dev/null; }

# A key held long enough for the 1 ms tick to see it, then released.
press() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep 0.05; }
type_key() { press "$1"; sleep 0.1; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

mean_of() { convert "$1" ${2:+-crop "$2" +repage} -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null; }

image_is_blank() {
  local sd
  sd=$(convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info: 2>/dev/null)
  awk -v s="${sd:-0}" 'BEGIN { exit !(s < 0.01) }'
}

region_is_lit() {
  local m
  m=$(mean_of "$1" "$2")
  awk -v m="${m:-0}" 'BEGIN { exit !(m > 0.08) }'
}

# difference A B [CROP]: normalised RMSE of two screenshots (0 same .. 1).
difference() {
  local a=$1 b=$2 crop=${3:-}
  if [ -n "$crop" ]; then
    convert "$a" -crop "$crop" +repage /tmp/e2e-a.png
    convert "$b" -crop "$crop" +repage /tmp/e2e-b.png
    a=/tmp/e2e-a.png; b=/tmp/e2e-b.png
  fi
  compare -metric RMSE "$a" "$b" null: 2>&1 | sed -E 's/.*\(([0-9.e+-]+)\).*/\1/'
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# sleep_until T: sleeps until T milliseconds (as now_ms counts them).
sleep_until() {
  local left=$(( $1 - $(now_ms) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
  return 0
}

# One ball: walk right to pick the ball up, back to the middle, then the four
# confirms timed, from the moment each key goes down, for a straight ball at
# the head pin: the aim marker at the centre (504 ticks), power 0.6 (600),
# the wrist at 0 (450). Returns 1 when the first confirm turned out to open
# the high-score screen: the game was over.
bowl_one_ball() {
  local win=$1 dir=$2 n=$3 t
  focus_window "$win"
  hold Right 1.4
  hold Left 0.84
  t=$(now_ms); press Return         # aim: the marker starts at the left edge
  shot "$dir/ball-$n-aim.png"
  if [ -f "$dir/reference-aim.png" ]; then
    if ! below "$(difference "$dir/reference-aim.png" "$dir/ball-$n-aim.png" 1024x400+0+368)" 0.2; then
      return 1
    fi
  else
    cp "$dir/ball-$n-aim.png" "$dir/reference-aim.png"
  fi
  sleep_until $((t + 504)); t=$(now_ms); press Return   # power
  sleep_until $((t + 600)); t=$(now_ms); press Return   # wrist
  sleep_until $((t + 450)); press Return                # release
  return 0
}

# Waits until the score sheet slides back in for the next ball.
wait_next_ball() {
  local dir=$1 n=$2 deadline=$((SECONDS + 40))
  sleep 6
  while [ $SECONDS -lt $deadline ]; do
    shot "$dir/ball-$n-wait.png"
    if below "$(difference "$dir/reference-sheet.png" "$dir/ball-$n-wait.png" 1024x110+0+0)" 0.12; then
      return 0
    fi
    sleep 0.5
  done
  return 0
}

bowl_whole_game() {
  local win=$1 dir=$2 n
  cp "$dir/04-game-start.png" "$dir/reference-sheet.png"
  for n in $(seq 1 24); do
    if ! bowl_one_ball "$win" "$dir" "$n"; then
      return 0
    fi
    shot "$dir/ball-$n-thrown.png"
    wait_next_ball "$dir" "$n"
  done
  return 1
}
