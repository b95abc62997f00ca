#!/usr/bin/env bash
# Runs one Windows program under Wine and exits with the program's exit code.
#
#   wine-run.sh [--prefix DIR] [--] program.exe [arguments...]
#
# DIR (default: $WINEPREFIX) is made on first use, under a lock so parallel
# test runs share one. No Mono or Gecko prompts, no Start-menu entries in the
# host's desktop, no Wine debug output. The program sees DISPLAY as given: start
# Xvfb first for anything that opens a window. Wine keeps the exit code's low
# 8 bits, as for any Linux process.
#
# The prefix is set up for an X server without a window manager (Xvfb):
# - Wine manages its windows itself ("Managed" = N). Otherwise keys reach a
#   window only while the pointer is over it, and every window that closes
#   holds its program for 2 s waiting for a window manager to confirm.
# - A crash ends the program with its exception code (0xC0000005 & 255 = 5
#   for an access violation). Wine's own debugger would print a backtrace but
#   ends the program with 0 or 5 at random; no debugger is started instead.
# - No Wine sound driver: there is no sound card, and the ALSA one fills the
#   log with errors. Programs see no audio device (SDL_AUDIODRIVER=dummy gives
#   SDL a silent one).
#
# Wine runs with address-space randomisation off (setarch -R). Debian's wine64
# has no preloader to reserve Windows' fixed addresses before the system
# places anything; now and then (about one start in two thousand) something
# lands on one and the program dies at once ("failed to map the shared user
# data", exit code 1, no output).
set -euo pipefail

prefix=${WINEPREFIX:-}
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ -z "$prefix" ] || [ $# -eq 0 ]; then
  echo "usage: wine-run.sh [--prefix DIR] [--] program.exe [arguments...]" >&2
  exit 2
fi

mkdir -p "$(dirname "$prefix")"
prefix_parent=$(cd "$(dirname "$prefix")" && pwd)
export WINEPREFIX=$prefix_parent/${prefix##*/}
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

Fixed() { setarch "$(uname -m)" -R "$@"; }  # see above: no randomised addresses

# The stamp, not system.reg: the registry files appear before wineboot ends.
ready=$WINEPREFIX/.prefix-ready
if [ ! -f "$ready" ]; then
  (
    flock 9
    if [ ! -f "$ready" ]; then
      Fixed wineboot --init >/dev/null 2>&1
      Fixed wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      Fixed wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        /v Debugger /d no-debugger.exe /f >/dev/null 2>&1
      Fixed wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
      wineserver --wait
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec setarch "$(uname -m)" -R wine "$@"
