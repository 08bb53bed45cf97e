#!/usr/bin/env bash
# Builds the picture generator of the folder given (its generate.cpp), runs it into that
# folder and prints the resources/manifest lines that embed the pictures.
set -euo pipefail
folder="$(cd "$1" && pwd)"
resources="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -I"$resources" -o "$work/generate" "$folder/generate.cpp" $(pkg-config --cflags --libs cairo)
"$work/generate" "$folder"
