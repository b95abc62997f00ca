#!/usr/bin/env bash
# Builds the game's Windows dependencies from source with MinGW-w64, static,
# into BUILD/deps (BUILD defaults to build-windows):
#
#   SDL2       Debian's libsdl2 source package: only the subsystems the game
#              uses (video with OpenGL, events, audio, timer, threads,
#              joystick/game controller), no test programs, no extra libraries
#   FreeType   Debian's freetype source package, with the system's zlib (the
#              replay files link it too) and no other optional library
#   GoogleTest /usr/src/googletest (libgtest-dev), gtest and gmock
#
#   scripts/windows/build-deps.sh [BUILD]
#
# The source packages come through a private apt folder of this script's own
# (BUILD/deps-work/apt, a deb-src entry for the same mirror as the machine's
# sources); the system's sources list is never touched. The same source
# version as the installed Linux -dev package is taken when the mirror still
# has it, so both builds use the same SDL2 and FreeType.
#
# Each library is built once: a stamp in BUILD/deps/.stamps records its
# source version and options, and a library whose stamp matches is reused.
set -euo pipefail
shopt -s inherit_errexit
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/scripts/windows/install-packages.sh"

build=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
prefix=$build/deps
work=$build/deps-work
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
mkdir -p "$prefix/.stamps" "$work/src" "$work/build"

# --- private apt folder ------------------------------------------------------
apt_dir=$work/apt
apt_opts=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
)
# As root, apt hands downloads to its _apt user, which cannot write here.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o APT::Sandbox::User=root)

WriteAptSources() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list.d/debian-src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
}
apt_updated=0
UpdateAptIndex() {
  [ $apt_updated -eq 1 ] && return
  WriteAptSources
  apt-get "${apt_opts[@]}" update
  apt_updated=1
}

# FetchSource PACKAGE LINUX_DEV_PACKAGE: unpacks Debian's source package into
# $work/src/PACKAGE and sets source_version.
FetchSource() {
  local package=$1 dev_package=$2 dest=$work/src/$1 version spec dsc
  if [ -f "$dest/.source-version" ]; then
    source_version=$(cat "$dest/.source-version")
    return
  fi
  UpdateAptIndex
  version=$(dpkg-query -W -f='${Version}' "$dev_package" 2>/dev/null || true)
  spec=$package=$version
  if [ -z "$version" ] || ! apt-get "${apt_opts[@]}" source --print-uris "$spec" >/dev/null 2>&1; then
    echo "$package $version is no longer on the mirror: taking its newest version"
    spec=$package
  fi
  rm -rf "$work/download/$package" "$dest"
  mkdir -p "$work/download/$package"
  (cd "$work/download/$package" && apt-get "${apt_opts[@]}" source --download-only "$spec")
  dsc=$(ls "$work/download/$package"/*.dsc)
  version=$(sed -n 's/^Version: //p' "$dsc")
  # apt has checked every file against the signed index already.
  dpkg-source --no-check -x "$dsc" "$dest"
  echo "$version" >"$dest/.source-version"
  source_version=$version
}

# A changed toolchain file or compiler builds everything again.
toolchain_id="toolchain $(sha256sum "$toolchain" | cut -c1-16) gcc $(x86_64-w64-mingw32-gcc-posix -dumpversion)"

# Built NAME STAMP_TEXT: true when NAME was installed with exactly this text.
Built() { [ -f "$prefix/.stamps/$1" ] && [ "$(cat "$prefix/.stamps/$1")" = "$2" ]; }

# CmakeBuild NAME SOURCE_DIR OPTIONS...: a clean configure, build and install.
CmakeBuild() {
  local name=$1 source=$2 start=$SECONDS
  shift 2
  rm -rf "$work/build/$name"
  cmake -S "$source" -B "$work/build/$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUORVEX_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$work/build/$name" --parallel "$jobs"
  cmake --install "$work/build/$name"
  echo "$name: built in $((SECONDS - start)) s on $jobs cores"
}

# --- SDL2 --------------------------------------------------------------------
sdl_options=(
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
  -DSDL_CCACHE=OFF
  # Subsystems the game has no use for; SDL_Render is SDL's 2D API, the game
  # draws with OpenGL.
  -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
  -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
  -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_RENDER_D3D=OFF
  -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF -DSDL_SYSTEM_ICONV=OFF
)
FetchSource libsdl2 libsdl2-dev
sdl_version=$source_version
sdl_stamp="$toolchain_id libsdl2 $sdl_version ${sdl_options[*]}"
if Built sdl2 "$sdl_stamp"; then
  echo "SDL2 $sdl_version: already built"
else
  CmakeBuild sdl2 "$work/src/libsdl2" "${sdl_options[@]}"
  echo "$sdl_stamp" >"$prefix/.stamps/sdl2"
fi

# --- FreeType ----------------------------------------------------------------
freetype_options=(
  -DBUILD_SHARED_LIBS=OFF
  -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
)
FetchSource freetype libfreetype-dev
freetype_version=$source_version
freetype_stamp="$toolchain_id freetype $freetype_version ${freetype_options[*]}"
if Built freetype "$freetype_stamp"; then
  echo "FreeType $freetype_version: already built"
else
  CmakeBuild freetype "$work/src/freetype" "${freetype_options[@]}"
  echo "$freetype_stamp" >"$prefix/.stamps/freetype"
fi

# --- GoogleTest --------------------------------------------------------------
gtest_options=(-DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF)
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
gtest_stamp="$toolchain_id googletest $gtest_version ${gtest_options[*]}"
if Built googletest "$gtest_stamp"; then
  echo "GoogleTest $gtest_version: already built"
else
  CmakeBuild googletest /usr/src/googletest "${gtest_options[@]}"
  echo "$gtest_stamp" >"$prefix/.stamps/googletest"
fi

echo "Windows dependencies in $prefix"
