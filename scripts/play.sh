#!/usr/bin/env bash
# Runs the game: in a window where a display exists, headless otherwise. Screenshot and
# benchmark runs draw off-screen, so they need no display. Without arguments a window opens on the
# loading screen; a headless run starts there too, in a fresh data folder, and its recorded input
# skips the story, taps Play in the menu and drives level 1; it prints the run's summary.
set -euo pipefail
exe=$1; shift
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
for arg in "$@"; do
  case "$arg" in
    --screenshot|--bench-frames) exec "$exe" "$@" ;;
  esac
done
if [ $# -eq 0 ]; then
  # A first run in a data folder of its own: the recording skips the story, taps Play and drives
  # level 1, so it must not meet the progress of an earlier run.
  root=$(cd "$(dirname "$0")/.." && pwd)
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  KERBSPRINT_DATA_DIR=$data "$exe" --headless --frames 1250 --replay "$root/content/recordings/play.input"
  exit
fi
exec "$exe" --headless "$@"
