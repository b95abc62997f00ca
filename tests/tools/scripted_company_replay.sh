#!/usr/bin/env bash
# A scripted game of six bowlers played by quorvex-capture leaves one replay
# in replays/; quorvex-check --replay plays it again to every bowler's score
# as the game showed it after the last ball, and to the winner's score.
#
#   scripted_company_replay.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/tools/scripted_game.sh
source "$(dirname "$0")/scripted_game.sh"
scripted_game "$1" "$2" 11 six-bowlers.txt

last=$(grep 'gameOver=1 bowlerTotals=' capture.txt | head -1)
[ -n "$last" ] || fail "the game did not end"
# Each bowler's total after his tenth frame: every tenth value.
shown=$(sed 's/.*bowlerTotals=//' <<<"$last" | tr ',' '\n' | awk 'NR % 10 == 0' | paste -sd' ')
best=$(tr ' ' '\n' <<<"$shown" | sort -n | tail -1)

"$build/quorvex-check" --replay "$replay" >check.txt || fail "quorvex-check refused it: $(cat check.txt)"
checked=$(sed -n 's/^  bowler [0-9] scores //p' check.txt | paste -sd' ')
[ "$checked" = "$shown" ] || fail "re-scored $checked, the game showed $shown"
[ "$(tail -1 check.txt)" = "score $best" ] || fail "$(tail -1 check.txt), the winner scored $best"
turns=$(awk '/^  bowler [0-9]  frame/ { if ($2 != last) n++; last = $2 } END { print n }' check.txt)
[ "$turns" = 60 ] || fail "$turns turns, not ten for each of six bowlers"
echo "ok: six bowlers re-score to $shown, the winner $best"
