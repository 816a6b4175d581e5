#!/usr/bin/env bash
# Usage: broken-assets.sh GAME ASSETS
# Starts a copy of the game beside assets that are broken in one way after another. It must refuse each by name.
set -euo pipefail
game=$1 assets=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/bin"
cp "$game" "$copy/bin/game"

expect() {
    local message=$1 status=0
    shift
    rm -rf "$copy/assets"
    cp -rs "$assets" "$copy/assets"
    (cd "$copy" && "$@")
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$copy/bin/game" --save-dir "$copy/saves" \
        2> "$copy/said" || status=$?
    if [[ $status != 1 || $(wc -l < "$copy/said") != 1 ]] || ! grep -q "$message" "$copy/said"; then
        echo "After '$*' the game should say '$message' and exit with 1. It exited with $status and said:"
        cat "$copy/said"
        exit 1
    fi
}

archive=assets/Config/Config.bin
cut_archive() { rm "$archive" && head -c "$1" "$assets/Config/Config.bin" > "$archive"; }
garble_archive() { rm "$archive" && LC_ALL=C tr '\000-\377' '\001-\377\000' < "$assets/Config/Config.bin" > "$archive"; }

expect "Config.bin is missing" rm -r assets
expect "Config.bin is missing" rm "$archive"
expect "Config.bin is damaged" cut_archive 0
expect "Config.bin is damaged" cut_archive 1000
expect "Config.bin is damaged" garble_archive
expect "Levels/ is missing" rm -r assets/Config/Levels
expect "Shader is missing" rm -r assets/Shader
