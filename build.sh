#!/usr/bin/env bash
# Sets up a Debian machine, builds, and then runs the program or its tests.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test with ctest
#   ./build.sh fuzz [SECONDS]  install what is missing and clang, build the fuzz
#                     target in build-fuzz and fuzz for SECONDS (default 60)
# BUILD_DIR (default build) and WEXMOOR_SANITIZE=ON select another build;
# WEXMOOR_WERROR=ON makes compiler warnings errors.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in run|test|fuzz) ;; *) echo "usage: $0 run|test|fuzz [seconds]" >&2; exit 2 ;; esac

packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev locales
          libgl-dev fonts-liberation)
# libFuzzer comes with clang's runtime libraries.
if [ "$mode" = fuzz ]; then packages+=(clang libclang-rt-dev); fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

if [ "$mode" = fuzz ]; then
  exec tests/fuzz/run.sh "${2:-60}"
fi

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWEXMOOR_SANITIZE="${WEXMOOR_SANITIZE:-OFF}" -DWEXMOOR_WERROR="${WEXMOOR_WERROR:-OFF}"
cmake --build "$build_dir" --parallel

if [ "$mode" = run ]; then
  exec "$build_dir/wexmoor"
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
