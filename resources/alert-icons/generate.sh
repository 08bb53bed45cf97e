#!/usr/bin/env bash
# Redraws the alert icons in this folder and prints the resources/manifest lines that
# embed them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -o "$work/generate" "$here/generate.cpp" $(pkg-config --cflags --libs cairo)
"$work/generate" "$here"
