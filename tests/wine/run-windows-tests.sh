#!/usr/bin/env bash
# Runs the Windows flavour's GoogleTest binary under Wine (Japanese locale, a
# virtual display when there is none) and ends the wineserver afterwards.
set -uo pipefail
source "$(dirname "$0")/wine-env.sh"
binary=$1
shift
wine_env_start
trap wine_env_stop EXIT
wine "$binary" "$@"
