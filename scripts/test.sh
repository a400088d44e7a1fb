#!/usr/bin/env bash
# Builds everything and runs the whole test suite:
#  0. every C++ source checked against .clang-format,
#  1. the full build's tests (engine, routines, windows offscreen, command line),
#     then the Debian package built from it, unpacked and checked, and lintian
#     on it (an error or a warning fails the run),
#  2. the same tests again under a comma-decimal locale,
#  3. the engine's tests under AddressSanitizer and UndefinedBehaviorSanitizer,
#     plus a bounded libFuzzer run over the engine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

echo "== formatting (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== the Debian package (cpack -G DEB), unpacked and checked as the install is"
rm -f build/qhcalc_*.deb
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
bash tests/install/check-install.sh build/qhcalc_"$version"_*.deb . "$version"
echo "== lintian on the package"
lintian --fail-on error,warning --display-info build/qhcalc_"$version"_*.deb

echo "== the same suite under a comma-decimal locale (de_DE.UTF-8)"
(cd build && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure -j"$jobs")

echo "== engine under AddressSanitizer/UndefinedBehaviorSanitizer, and fuzzing"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQHCALC_ENGINE_ONLY=ON -DQHCALC_SANITIZE=ON -DQHCALC_FUZZ=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$jobs")
