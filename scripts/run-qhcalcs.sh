#!/usr/bin/env bash
# Installs what the build needs, builds the lite edition qhCalcS in build/ (with
# its help page beside it) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" --target qhCalcS
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "qhCalcS is built but needs a display: DISPLAY and WAYLAND_DISPLAY are empty (start it in a desktop session, or take a picture with scripts/screenshot-qhcalc.sh OUT.png build/lite/qhCalcS)." >&2
  exit 1
fi
exec "$root/build/lite/qhCalcS"
