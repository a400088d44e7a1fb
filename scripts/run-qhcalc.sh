#!/usr/bin/env bash
# Installs what the build needs, builds qhCalc in build/ and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" --target qhCalc
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "qhCalc is built but needs a display: DISPLAY and WAYLAND_DISPLAY are empty (start it in a desktop session, or take a picture with scripts/screenshot-qhcalc.sh)." >&2
  exit 1
fi
exec "$root/build/workbench/qhCalc" "$@"
