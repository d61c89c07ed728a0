#!/usr/bin/env bash
# Runs the game: in a window where a display exists, headless otherwise. Screenshot and
# benchmark runs draw off-screen, so they need no display.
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
exec "$exe" --headless "$@"
