#!/bin/bash
# Peak resident size of the game's window on the game scene, two builds run in turns.
# Usage: bench/window_memory.sh REFERENCE_GAME GAME [ROUNDS]  (each a built cribbage-game)
# Each build gets its own data folder, filled by one unmeasured run, so every measured run is a
# warm start. Without a display SDL's dummy driver is used (its textures live in the process).
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 REFERENCE_GAME GAME [ROUNDS]" >&2
  exit 2
fi
readonly FRAMES=1200  # 20 s at 60 frames a second
readonly SIZE=1280x720
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then export SDL_VIDEODRIVER=dummy; fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Prints the peak resident size in kB of one run: game label
peak() {
  /usr/bin/time -f "%M" -o "$work/time" "$1" play --data-dir "$work/data-$2" --scene Ingame \
    --size "$SIZE" --frames "$FRAMES" > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
  cat "$work/time"
}

peak "$1" reference > /dev/null
peak "$2" game > /dev/null
for round in $(seq 1 "$rounds"); do
  echo "round $round: reference $(peak "$1" reference) kB, game $(peak "$2" game) kB"
done
