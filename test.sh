#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: as released, and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    "") ;;
    -h | --help) printf 'Usage: test.sh\nInstalls what is missing, builds and runs every test.\n'; exit 0 ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
esac

scripts/install-packages.sh
for preset in release asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
