#!/usr/bin/env bash
# Redraws the default panel icon in this folder and prints the resources/manifest lines
# that embed it.
exec "$(dirname "$0")/../generate-pictures.sh" "$(dirname "$0")"
