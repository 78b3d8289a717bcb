#!/usr/bin/env bash
# Installs what the build needs (Debian packages, when missing), configures the
# default preset and builds the targets named, or everything when none is.
# Safe to run again: it only does what is missing or out of date.
#
#   scripts/setup.sh                     everything: app, content, tools, tests, benchmarks
#   scripts/setup.sh singcolor content   the app and its generated content only
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt

if (( ${#missing[@]} )); then
  echo "Installing Debian packages: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --preset default > /dev/null
cmake --build --preset default "${targets[@]}" -- -j"$(nproc)"
