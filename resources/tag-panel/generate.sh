#!/usr/bin/env bash
# Redraws the tag panel's pictures in this folder and prints the resources/manifest lines
# that embed them.
exec "$(dirname "$0")/../generate-pictures.sh" "$(dirname "$0")"
