# Bowling in the real game window, for run_e2e.sh. The X helpers (windows,
# keys, screenshots) come from tests/support/xvfb.sh, sourced first.

# The aim's raw grab kept as a PNG among the artifacts, once the throw is timed.
keep_aim_shot() { convert "$1" "${1%.miff}.png" && rm -f "$1"; }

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
  # A raw grab: a PNG encoded here would take the aim's time and throw the
  # ball late into the gutter.
  local aim="$dir/ball-$n-aim.miff"
  shot "$aim"
  if [ -f "$dir/reference-aim.miff" ]; then
    if ! below "$(difference "$dir/reference-aim.miff" "$aim" 1024x400+0+368)" 0.2; then
      keep_aim_shot "$aim"
      return 1
    fi
  else
    cp "$aim" "$dir/reference-aim.miff"
  fi
  sleep_until $((t + 504)); t=$(now_ms); press Return   # power
  sleep_until $((t + 600)); t=$(now_ms); press Return   # wrist
  sleep_until $((t + 450)); press Return                # release
  keep_aim_shot "$aim"
  return 0
}

# Waits until the score sheet slides back in for the next ball. Only its top
# row, the frame numbers, is compared: it stands there only when the sheet is
# all the way in, however full the frames below it are.
wait_next_ball() {
  local dir=$1 n=$2 deadline=$((SECONDS + 40))
  sleep 6
  while [ $SECONDS -lt $deadline ]; do
    shot "$dir/ball-$n-wait.png"
    if below "$(difference "$dir/reference-sheet.png" "$dir/ball-$n-wait.png" 1024x22+0+0)" 0.05; then
      return 0
    fi
    sleep 0.5
  done
  return 0
}

# Balls until the game is over. A function after_ball, when the caller has
# one, runs with the ball's number once the next ball is ready.
bowl_whole_game() {
  local win=$1 dir=$2 n
  cp "$dir/04-game-start.png" "$dir/reference-sheet.png"
  for n in $(seq 1 24); do
    if ! bowl_one_ball "$win" "$dir" "$n"; then
      return 0
    fi
    shot "$dir/ball-$n-thrown.png"
    wait_next_ball "$dir" "$n"
    if declare -F after_ball >/dev/null; then after_ball "$n"; fi
  done
  return 1
}
