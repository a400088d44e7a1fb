#!/usr/bin/env bash
# Starts qhCalc on a private virtual screen (Xvfb), waits until the start-up
# pause is over, and saves the whole screen as a PNG.
# Usage: scripts/screenshot-qhcalc.sh [OUT.png] [path/to/qhCalc]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-qhcalc-screenshot.png}")"
exe="${2:-$root/build/workbench/qhCalc}"
[ -x "$exe" ] || { echo "qhCalc not found at $exe; build it first (scripts/run-qhcalc.sh builds it)." >&2; exit 1; }

fbdir="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 800x600x24 -fbdir "$fbdir" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$fbdir"
}
trap cleanup EXIT
sleep 1
DISPLAY="$display" "$exe" >/dev/null 2>&1 &
app_pid=$!
sleep 4   # splash pause (1 s) plus time to map and paint the main window
python3 "$root/scripts/xwd-to-png.py" "$fbdir/Xvfb_screen0" "$out"
echo "screenshot written to $out"
