#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its Wine checks need, when
# missing. The one list of them; the other scripts here call this one.
set -euo pipefail

packages=(
  # x86_64 only (the mingw-w64 metapackage would add the i686 compilers too)
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  cmake ninja-build dpkg-dev libgtest-dev
  libz-mingw-w64-dev   # zlib for the replay files, linked in statically
  wine wine64 fonts-wine
  nsis zip unzip
  xvfb xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
# Another apt run on the machine holds the lock for a while at most.
apt_opts=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y \
  --no-install-recommends "${missing[@]}"
