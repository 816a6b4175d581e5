#!/usr/bin/env bash
# Installs those of packages.txt that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

wanted=$(grep -vE '^(#|$)' packages.txt)
if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. The build needs the equivalents of:" $(cut -d: -f1 <<<"$wanted") >&2
    exit 0
fi

missing=()
while IFS=: read -r package program; do
    if [ -n "$program" ] && command -v "$program" >/dev/null; then continue; fi
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done <<<"$wanted"
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
