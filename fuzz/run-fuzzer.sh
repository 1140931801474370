#!/usr/bin/env bash
# Runs one fuzz target for a while from its seed corpus, without touching the corpus:
#   run-fuzzer.sh <target binary> <seed corpus> <seconds> <findings directory>
# New inputs go to a scratch corpus; a crash leaves its input in the findings directory
# (crash-<hash>), to be turned into a fixture of the reader's tests.
set -euo pipefail
target=$1 seeds=$2 seconds=$3 findings=$4
name=$(basename "$target")
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One process, one job: the machine's other tests run beside it. Not exec'd, so that
# the scratch corpus is removed afterwards.
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/$name-" "$scratch" "$seeds"
