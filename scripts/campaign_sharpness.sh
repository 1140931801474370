#!/usr/bin/env bash
# The campaign's sharpness: each guard of the program that keeps the user's money safe is
# removed in turn, and the campaign must then fail. A guard whose removal no day notices
# means the campaign lacks a case.
#
# The tree (as it stands, uncommitted changes included) is copied to a scratch directory;
# there each patch of campaign/guard_mutations/ (or those named) is applied alone,
# fault_campaign is built, and a fixed set of days is played: harder days (the resume drawn
# on half of them), the same days with the resume on all of them (--resume), plain days,
# the sweep and the regression days. The program's own tree is never touched. Prints, for
# every patch, the failing days of each set with their first seeds and the invariants they
# broke, and then every failing day with its violations; a patch that no longer applies
# (or builds) is reported as such. The unchanged tree is played first: it must pass.
#
#   scripts/campaign_sharpness.sh [--days N] [--plain-days N] [--first-seed S] [--jobs N]
#                                 [--no-baseline] [--keep] [PATCH...]
#     --days N        harder days (default 500)    --plain-days N  plain days (default 200)
#     --first-seed S  the first seed of both (default 1)
#     --jobs N        days played at once (default: one per core)
#     --no-baseline   skip the unchanged tree      --keep          keep the scratch directory
#   VELMORA_SHARPNESS_DIR=dir  the scratch directory (default: a new one under /tmp)
#
# Exit status 0 when the unchanged tree passes and every patch applies, builds and makes
# some day fail; 1 otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

days=500 plain_days=200 first_seed=1 jobs=$(nproc) baseline=1 keep=0
patches=()
while (($#)); do
  case $1 in
    --days) days=$2; shift 2 ;;
    --plain-days) plain_days=$2; shift 2 ;;
    --first-seed) first_seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --no-baseline) baseline=0; shift ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "campaign_sharpness: unknown option $1" >&2; exit 2 ;;
    *) patches+=("$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"); shift ;;
  esac
done
if ((${#patches[@]} == 0)); then patches=("$root"/campaign/guard_mutations/*.patch); fi

scratch=${VELMORA_SHARPNESS_DIR:-$(mktemp -d /tmp/velmora-sharpness.XXXXXX)}
src=$scratch/src build=$scratch/build out=$scratch/out
cleanup() { if ((keep == 0)) && [[ -z ${VELMORA_SHARPNESS_DIR:-} ]]; then rm -rf "$scratch"; fi; }
trap cleanup EXIT
rm -rf "$src" "$out"
mkdir -p "$src" "$out"

# The tree as it stands: tracked and new files, not what git ignores (build directories).
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$src"

if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=$src CCACHE_NOHASHDIR=1
fi
echo "scratch tree: $src" >&2
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_WINDOWS=OFF >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }

build_campaign() { cmake --build "$build" --target fault_campaign >"$out/build-$1.log" 2>&1; }

# The sets every tree plays: name, then fault_campaign's arguments.
sets=(
  "harder|$days $first_seed"
  "harder-resume|$days $first_seed --resume"
  "plain|$plain_days $first_seed --plain"
  "sweep|--sweep"
  "regression|--regression"
)

# Plays every set with the tree as built; a set that does not end with 0 or 1 is noted.
play_sets() {
  local label=$1 entry name args status
  for entry in "${sets[@]}"; do
    name=${entry%%|*} args=${entry#*|}
    status=0
    # shellcheck disable=SC2086
    "$build/bin/fault_campaign" $args --jobs "$jobs" --scenarios 0 \
      >"$out/$label.$name.txt" 2>"$out/$label.$name.err" || status=$?
    echo "$status" >"$out/$label.$name.status"
  done
}

# The first `limit` failing days of a set's output, one a line: "seed 12: violation; ...".
# (awk reads the whole output: a pipe cut short by head would fail the script.)
failing_days() {
  awk -v limit="$2" '
    function flush() { if (day != "" && shown < limit) { print day ": " v; ++shown } day = "" }
    /^FAILED / { flush(); day = substr($0, 8); sub(/:$/, "", day); v = ""; inday = 1; next }
    inday && /^  (message|ledger|keyed|judged): / { inday = 0; next }
    inday && /^  / { x = substr($0, 3); v = (v == "" ? x : v "; " x); next }
    /^[^ ]/ { inday = 0 }
    END { flush() }
  ' "$1"
}

# One line of the table: failing days, first seeds, the invariants broken.
summarize() {
  local label=$1 name=$2 file=$out/$1.$2.txt status
  status=$(cat "$out/$label.$name.status")
  if [[ $status != 0 && $status != 1 ]]; then
    printf '| %s | %s | error (exit %s) | | %s |\n' "$label" "$name" "$status" \
      "$(tail -1 "$out/$label.$name.err")"
    return
  fi
  local count firsts kinds
  count=$(sed -n 's/^failing days: \([0-9]*\),.*/\1/p' "$file")
  firsts=$(failing_days "$file" 5 | sed 's/:.*//; s/^seed //; s/^sweep case \([0-9]*\).*/case \1/' |
    paste -sd, - | sed 's/,/, /g')
  kinds=$(sed -n '/^failing days:/,$p' "$file" | sed -n 's/^  //p' | paste -sd ';' - | sed 's/;/; /g')
  printf '| %s | %s | %s | %s | %s |\n' "$label" "$name" "${count:-?}" "$firsts" "$kinds"
}

table=$out/table.md details=$out/details.txt
echo "| guard removed | days | failing days | first failing | violations (count) |" >"$table"
echo "|---|---|---|---|---|" >>"$table"
: >"$details"
result=0

if ((baseline)); then
  echo "building the unchanged tree" >&2
  build_campaign none || { tail -30 "$out/build-none.log" >&2; exit 1; }
  echo "playing the unchanged tree" >&2
  play_sets none
  for entry in "${sets[@]}"; do
    name=${entry%%|*}
    summarize none "$name" >>"$table"
    [[ $(cat "$out/none.$name.status") == 0 ]] || result=1
  done
fi

for patch in "${patches[@]}"; do
  guard=$(basename "$patch" .patch)
  if ! (cd "$src" && git apply --check "$patch") 2>"$out/apply-$guard.log"; then
    printf '| %s | | does not apply: %s | | |\n' "$guard" "$(head -1 "$out/apply-$guard.log")" >>"$table"
    result=1
    continue
  fi
  (cd "$src" && git apply "$patch")
  echo "building without $guard" >&2
  if ! build_campaign "$guard"; then
    printf '| %s | | does not build (see %s) | | |\n' "$guard" "build-$guard.log" >>"$table"
    result=1
  else
    echo "playing without $guard" >&2
    play_sets "$guard"
    noticed=0
    for entry in "${sets[@]}"; do
      name=${entry%%|*}
      summarize "$guard" "$name" >>"$table"
      if [[ $(cat "$out/$guard.$name.status") == 1 ]]; then noticed=1; fi
      {
        echo "--- $guard, $name days"
        failing_days "$out/$guard.$name.txt" 20
      } >>"$details"
    done
    ((noticed)) || { printf '| %s | | **not noticed** | | |\n' "$guard" >>"$table"; result=1; }
  fi
  (cd "$src" && git apply -R "$patch")
done

cat "$table"
echo
cat "$details"
echo
echo "outputs: $out" "$( ((keep)) || [[ -n ${VELMORA_SHARPNESS_DIR:-} ]] || echo '(removed; --keep keeps them)')"
exit "$result"
