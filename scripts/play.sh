#!/usr/bin/env bash
# Runs the game: in a window where a display exists, headless otherwise. Screenshot and
# benchmark runs draw off-screen, so they need no display. Without arguments a window opens on the
# level-select map, and a headless run drives level 1 with its recorded input, printing the run's
# summary.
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
  root=$(cd "$(dirname "$0")/.." && pwd)
  exec "$exe" --headless --level 1 --frames 720 --replay "$root/content/recordings/level1.input"
fi
exec "$exe" --headless "$@"
