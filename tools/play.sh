#!/usr/bin/env bash
# Builds only the game (release), not its tests or benchmarks, and starts it with any arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target cribbage -j "$(nproc)"
exec ./build/release/cribbage "$@"
