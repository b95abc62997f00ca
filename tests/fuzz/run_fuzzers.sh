#!/usr/bin/env bash
# Builds the libFuzzer targets of the MS3D loader and the BMP reader with
# clang (AddressSanitizer + UndefinedBehaviorSanitizer) in build-fuzz/, writes
# their seed corpus, and runs both side by side for QUORVEX_FUZZ_SECONDS
# (default 60) each. Any crash, leak or undefined behaviour fails the run; the
# input that caused it is left in build-fuzz/ as crash-* / leak-*.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
seconds=${QUORVEX_FUZZ_SECONDS:-60}
mkdir -p "$out"

cxx=${FUZZ_CXX:-clang++}
common=(-std=c++20 -O1 -g -I. -Wall -Wextra)
sanitize=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

echo "building fuzz targets with $cxx"
"$cxx" "${common[@]}" "${sanitize[@]}" tests/fuzz/fuzz_ms3d.cpp game/assets/ms3d_loader.cpp platform/file_kind.cpp \
  game/assets/model.cpp -o "$out/fuzz_ms3d"
"$cxx" "${common[@]}" "${sanitize[@]}" tests/fuzz/fuzz_bmp.cpp game/assets/bmp_reader.cpp platform/file_kind.cpp \
  -o "$out/fuzz_bmp"
"$cxx" "${common[@]}" tests/fuzz/make_seeds.cpp tests/assets/asset_fixtures.cpp \
  platform/message_box.cpp -o "$out/make_seeds"

rm -rf "$out/seeds"
"$out/make_seeds" "$out/seeds"

declare -A max_len=([ms3d]=4096 [bmp]=2048)
pids=()
for target in ms3d bmp; do
  mkdir -p "$out/corpus-$target"
  echo "fuzzing $target for ${seconds}s"
  "$out/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$out/$target-" \
    "$out/corpus-$target" "$out/seeds/$target" >"$out/fuzz-$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in 0 1; do
  target=$([ "$i" -eq 0 ] && echo ms3d || echo bmp)
  if wait "${pids[$i]}"; then
    echo "fuzz $target: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz-$target.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "fuzz $target: FAILED, see $out/fuzz-$target.log"
    tail -40 "$out/fuzz-$target.log"
    failed=1
  fi
done
exit "$failed"
