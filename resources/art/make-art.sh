#!/usr/bin/env bash
# Redraws the program's pictures (toolbar/menu icons, application icon, splash
# picture) into resources/ from MakeArt.cpp. Run it after changing a drawing;
# the generated files are kept in the repository.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "$here/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O1 -fPIC "$here/MakeArt.cpp" -o "$tmp/make-art" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/make-art" "$out"
