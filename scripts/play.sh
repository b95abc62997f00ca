#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from its folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cd build
exec ./quorvex
