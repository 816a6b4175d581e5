#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" =~ ^(-h|--help)$ ]]; then
    echo "Usage: play.sh [--size WxH] [--save-dir DIR]"
    echo "Installs what is missing, builds the game and starts it."
    exit 0
fi

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release --target playable
)
exec "$root/build/bin/rozevododu" "$@"
