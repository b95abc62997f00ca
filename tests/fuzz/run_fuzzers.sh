#!/usr/bin/env bash
# Builds the libFuzzer targets of the MS3D loader, the BMP reader and the
# replay reader with clang (AddressSanitizer + UndefinedBehaviorSanitizer,
# QUORVEX_FUZZ=ON) in build-fuzz/, writes their seed corpus, and runs all three
# side by side for QUORVEX_FUZZ_SECONDS (default 60) each. Any crash, leak or
# undefined behaviour fails the run; the input that caused it is left in
# build-fuzz/ as crash-* / leak-*.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
seconds=${QUORVEX_FUZZ_SECONDS:-60}
mkdir -p "$out"

cxx=${FUZZ_CXX:-clang++}
cc=${FUZZ_CC:-clang}
echo "building fuzz targets with $cxx"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" \
  -DQUORVEX_FUZZ=ON -DQUORVEX_SANITIZE=address,undefined -DQUORVEX_BENCH=OFF >"$out/configure.log" \
  || { cat "$out/configure.log"; exit 1; }
cmake --build "$out" --parallel --target fuzz_ms3d fuzz_bmp fuzz_replay make_seeds

rm -rf "$out/seeds"
"$out/make_seeds" "$out/seeds"

targets=(ms3d bmp replay)
declare -A max_len=([ms3d]=4096 [bmp]=2048 [replay]=8192)
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus-$target"
  echo "fuzzing $target for ${seconds}s"
  "$out/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$out/$target-" \
    "$out/corpus-$target" "$out/seeds/$target" >"$out/fuzz-$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $target: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz-$target.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "fuzz $target: FAILED, see $out/fuzz-$target.log"
    tail -40 "$out/fuzz-$target.log"
    failed=1
  fi
done
exit "$failed"
