#!/usr/bin/env bash
# Runs the game: in a window where a display exists, headless otherwise.
set -euo pipefail
exe=$1; shift
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
exec "$exe" --headless "$@"
