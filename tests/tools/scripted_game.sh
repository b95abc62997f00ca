# Sourced by the scripted-replay checks: `scripted_game BUILD SOURCE SEED
# SCRIPT` plays tools/capture/scripts/SCRIPT through quorvex-capture in a
# scratch folder (removed on exit) that it leaves as the working folder, with
# the capture's output in capture.txt and the one replay it left in $replay.
# `fail` ends the check.

fail() { echo "FAIL: $*"; exit 1; }

scripted_game() {
  build=$(cd "$1" && pwd)
  local source seed=$3 script=$4 replays
  source=$(cd "$2" && pwd)
  work=$(mktemp -d /tmp/quorvex-replay.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  cd "$work" && ln -s "$build/data" data
  "$build/quorvex-capture" --seed "$seed" "$source/tools/capture/scripts/$script" >capture.txt ||
    fail "the scripted game did not run: $(tail -3 capture.txt)"
  replays=(replays/*.qvr)
  [ ${#replays[@]} -eq 1 ] && [ -f "${replays[0]}" ] || fail "no replay file left in replays/"
  replay=${replays[0]}
}
