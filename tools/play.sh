#!/usr/bin/env bash
# Builds the game (release) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/cribbage "$@"
