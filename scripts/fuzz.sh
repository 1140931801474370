#!/usr/bin/env bash
# Fuzzes the readers of outside input for a chosen time each:
#   scripts/fuzz.sh [seconds per target, default 60] [target names...]
# Targets (fuzz/fuzz_targets.cmake): clock_text meeting_file odds patwin_def race_card
# result scenario settings_file text_codec ticket ticket_log. Builds the sanitized
# flavour first. Crashing inputs are kept in out/fuzz-findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/setup-debian.sh"
build=${VELMORA_BUILD_DIR:-$root/build}/sanitized
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON -DVELMORA_BUILD_WINDOWS=OFF \
  -DVELMORA_WERROR=OFF >/dev/null
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=($(sed -n '/^set(VELMORA_FUZZ_TARGETS/,/)/{s/set(VELMORA_FUZZ_TARGETS//;s/)//;p}' \
    "$root/fuzz/fuzz_targets.cmake"))
fi
cmake --build "$build" --target "${targets[@]/%/_fuzz}"
failed=0
for name in "${targets[@]}"; do
  echo "fuzz: $name for ${seconds}s"
  "$root/fuzz/run-fuzzer.sh" "$build/bin/${name}_fuzz" "$root/fuzz/corpus/$name" "$seconds" \
    "$root/out/fuzz-findings" || { echo "fuzz: $name FOUND A CRASH (see out/fuzz-findings)"; failed=1; }
done
exit "$failed"
