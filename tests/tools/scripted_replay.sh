#!/usr/bin/env bash
# A scripted whole game played by quorvex-capture leaves its replay in
# replays/, as the game does; quorvex-check --replay plays it again to the
# same balls, the same frame totals and the same score, and quorvex-capture
# --replay draws it. A damaged copy is refused in one line, exit status 1.
#
#   scripted_replay.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/tools/scripted_game.sh
source "$(dirname "$0")/scripted_game.sh"
scripted_game "$1" "$2" 7 whole-game.txt

# What the game showed: the sheet after the last ball.
last=$(grep 'frameTotals=' capture.txt | tail -1)
marks=$(sed 's/.*ballMarks=\([^ ]*\).*/\1/' <<<"$last")
totals=$(sed 's/.*frameTotals=\([^ ]*\).*/\1/' <<<"$last")
score=${totals##*,}
[ "$score" -ge 0 ] 2>/dev/null || fail "the game did not end: $last"

"$build/quorvex-check" --replay "$replay" >check.txt || fail "quorvex-check refused it: $(cat check.txt)"
[ "$(tail -1 check.txt)" = "score $score" ] || fail "re-scored $(tail -1 check.txt), the game showed $score"
checked_totals=$(sed -n 's/^  frame totals: //p' check.txt | tr ' ' ',')
[ "$checked_totals" = "$totals" ] || fail "frame totals $checked_totals, the game showed $totals"
# The balls one by one, as marks: 0..9 pins, 10 spare, 11 strike, 12 a miss.
checked_marks=$(awk '/^  frame +[0-9]+ ball/ { pins = $5 + 0; mark = pins;
                   if ($0 ~ /strike/) mark = 11; else if ($0 ~ /spare/) mark = 10;
                   else if (pins == 0 && $4 == "2:") mark = 12; printf "%s%d", n++ ? "," : "", mark }' check.txt)
expected_marks=$(tr ',' '\n' <<<"$marks" | grep -v '^-1$' | paste -sd,)
[ "$checked_marks" = "$expected_marks" ] || fail "balls $checked_marks, the game showed $expected_marks"
echo "ok: the scripted game re-scores to $score ball by ball"

"$build/quorvex-capture" --replay "$replay" --every 50000 --out pictures >drawn.txt ||
  fail "quorvex-capture --replay failed: $(tail -3 drawn.txt)"
[ "$(tail -1 drawn.txt)" = "score $score" ] || fail "drawn, it scores $(tail -1 drawn.txt)"
pictures=$(ls pictures/replay-*.png 2>/dev/null | wc -l)
[ "$pictures" -ge 5 ] || fail "only $pictures pictures of the replay"
echo "ok: quorvex-capture --replay drew it in $pictures pictures"

head -c 1000 "$replay" >damaged.qvr
"$build/quorvex-check" --replay damaged.qvr >refused.txt
status=$?
[ "$status" -eq 1 ] || fail "a truncated replay gave exit status $status"
[ "$(wc -l <refused.txt)" -eq 1 ] && grep -q 'REFUSED: truncated at byte 1000' refused.txt ||
  fail "the refusal reads: $(cat refused.txt)"
echo "ok: a truncated copy is refused: $(cat refused.txt)"
