#!/usr/bin/env bash
# Configures and builds the whole suite (programs, tests, benchmarks) into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${PLOVANA_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${PLOVANA_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
