#!/usr/bin/env bash
# Builds the Windows game on this Debian machine, from a clean clone:
# installs what is missing, builds SDL2, FreeType and GoogleTest for Windows
# (once; reused when built), the data generator natively, then the game with
# MinGW-w64, and leaves in BUILD (default build-windows):
#
#   BUILD/Quorvex/                          the game folder: quorvex.exe,
#                                           config.exe, quorvex-check.exe,
#                                           data\ and quorvex.ico
#   BUILD/Quorvex-VERSION-windows-x64.zip   that folder, zipped
#   BUILD/Quorvex-VERSION-setup.exe         the installer (NSIS)
#
#   scripts/build-windows.sh [BUILD]
#
# BUILD/game is the Windows build itself (its tests run under Wine with
# `ctest --test-dir BUILD/game`, see tests/e2e/run_windows.sh).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
jobs=$(nproc)
started=$SECONDS

"$repo/scripts/install-deps.sh"
"$repo/scripts/windows/install-packages.sh"
"$repo/scripts/windows/build-deps.sh" "$build"

# The data are made by the generator running here, so the Windows folder holds
# the very bytes the Linux build does.
cmake -S "$repo" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF >/dev/null
cmake --build "$build/host" --parallel "$jobs" --target assetgen

cmake -S "$repo" -B "$build/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DQUORVEX_WINDOWS_PREFIX="$build/deps" \
  -DQUORVEX_HOST_ASSETGEN="$build/host/assetgen" \
  -DQUORVEX_WINEPREFIX="$build/wine" >/dev/null
cmake --build "$build/game" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/game/CMakeCache.txt")
folder=$build/Quorvex
rm -rf "$folder"
cmake --install "$build/game" --prefix "$folder" >/dev/null

zip_file=$build/Quorvex-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$build" && zip -qr -X "$zip_file" Quorvex)

setup=$build/Quorvex-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DOUTFILE="$setup" \
  "$repo/packaging/windows/quorvex.nsi"

echo
echo "Windows game folder: $folder"
echo "Zip:                 $zip_file"
echo "Installer:           $setup"
echo "Built in $((SECONDS - started)) s on $jobs cores."
