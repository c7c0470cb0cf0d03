#!/usr/bin/env bash
# Builds the five fuzz targets and runs them one after another, each for
# SECONDS seconds or RUNS inputs, whichever comes first, at low priority.
# Prints inputs, inputs per second and findings per target; exits 1 when a
# target found something (the input is in WORK/findings/<target>/).
#
#   fuzz/run-all.sh SECONDS [RUNS]
#
# FUZZ_BUILD_DIR (default build-fuzz) and FUZZ_WORK_DIR (default
# build-fuzz/work, the growing corpus, the logs and the findings) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || { [ $# -ge 2 ] && ! [[ "$2" =~ ^[0-9]+$ ]]; }; then
  echo "usage: fuzz/run-all.sh SECONDS [RUNS]" >&2
  exit 2
fi
seconds=$1
runs=${2:--1}
build=${FUZZ_BUILD_DIR:-build-fuzz}
work=${FUZZ_WORK_DIR:-$build/work}
targets=(mps_txt mps_bin ram_txt ram_bin asm)

CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DZELKOTRA_FUZZ=ON -DZELKOTRA_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_load_}"

status=0
report=()
for t in "${targets[@]}"; do
  # A record file is 4096 bytes: its inputs must be able to reach and pass that.
  max_len=4096
  [ "$t" = mps_bin ] && max_len=4200
  mkdir -p "$work/corpus/$t" "$work/findings/$t"
  cp -n fuzz/corpus/"$t"/* "$work/corpus/$t/"
  # The shipped programs seed the assembler as they are, not as copies.
  [ "$t" = asm ] && cp -n examples/*.asm "$work/corpus/$t/"
  log="$work/$t.log"
  echo "fuzz_load_$t: up to ${seconds}s, log $log"
  if ! nice -n 10 "$build/fuzz/fuzz_load_$t" -max_total_time="$seconds" -runs="$runs" \
      -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$work/findings/$t/" \
      "$work/corpus/$t" >"$log" 2>&1; then
    status=1
  fi
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  findings=$(find "$work/findings/$t" -type f | wc -l)
  [ "$findings" -gt 0 ] && status=1
  report+=("$(printf '%-18s %12s %10s %9s' "fuzz_load_$t" "${inputs:-?}" "${rate:-?}" "$findings")")
done

printf '%-18s %12s %10s %9s\n' target inputs inputs/s findings
printf '%s\n' "${report[@]}"
exit $status
