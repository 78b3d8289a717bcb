#!/usr/bin/env bash
# Builds the app and its generated content (nothing of the tests or benchmarks)
# and starts it: in a window with sound where a display exists; elsewhere a
# headless tour through the screens, with screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh singcolor content

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/bin/singcolor "$@"
fi

echo "No display found: running the headless tour instead."
out=build/tour
rm -rf "$out"
mkdir -p "$out"
sed "s#@OUT@#$out#g" resources/tour/tour.txt > "$out/tour.txt"
# Online, with ad loads that take an hour: no ad covers a screen the tour walks
# through, whatever this machine's own connection is.
build/bin/singcolor --headless --fixed-step --now 2026-06-01T10:00:00 --network on --ad-latency 3600 \
  --data-dir "$out/data" --log "$out/log.txt" --script "$out/tour.txt" "$@"
echo "Tour screenshots are in $(pwd)/$out:"
ls -1 "$out"/*.png
