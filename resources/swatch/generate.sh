#!/usr/bin/env bash
# Redraws the swatch picture of the views test module in this folder and prints the
# manifest lines that embed it.
exec "$(dirname "$0")/../generate-pictures.sh" "$(dirname "$0")"
