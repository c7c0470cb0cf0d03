#!/usr/bin/env bash
# Compares two builds of zelkotra-run (not a test: a check for a change that
# must keep every output as it is). Runs both on the same cases and prints how
# many cases gave other output, exit code or saved files:
#   - every example microprogram with every example RAM file and program text,
#     in every run mode, plain, with --trace, --json, --back and breakpoints;
#   - RANDOM random microprograms (.mps records, every third one also as an
#     .mpd listing and an .mpt text written by the old build) on random RAM
#     images (.erm, .ram, .rad, .ras), saved again in every format;
#   - --grade on examples/grading as a table, CSV and JSON.
#
#   bench/compare-runner.sh OLD_ZELKOTRA_RUN NEW_ZELKOTRA_RUN [RANDOM]   default 300
set -uo pipefail
old=$(realpath "${1:?old zelkotra-run}")
new=$(realpath "${2:?new zelkotra-run}")
count=${3:-300}
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=0
differ=0
# run NAME ARGS...: both builds in folders of their own (saved files land
# there), then stdout, stderr, exit code and saved files compared.
run() {
    local name=$1
    shift
    local side
    for side in old new; do
        local tool=$old
        [[ $side == new ]] && tool=$new
        rm -rf "$work/$side" && mkdir -p "$work/$side"
        (cd "$work/$side" && "$tool" "$@" >stdout 2>stderr; echo $? >rc)
        # Paths in messages name the side's folder: make them the same.
        sed -i "s|$work/$side|WORK|g" "$work/$side/stdout" "$work/$side/stderr"
    done
    cases=$((cases + 1))
    if ! diff -r "$work/old" "$work/new" >/dev/null; then
        differ=$((differ + 1))
        echo "differs: $name" >&2
        diff -r "$work/old" "$work/new" | head -5 >&2
    fi
}

modes=(phase cycle instruction halt none)
mps=("$examples/isa.mpd" "$examples/isa.mpt")
rams=("$examples"/*.ras "$examples"/*.asm "$examples"/grading/*.ras)
for m in "${mps[@]}"; do
    for r in "${rams[@]}"; do
        for mode in "${modes[@]}"; do
            base=("$m" "$r" --until "$mode" --presses 3 --max-cycles 5000)
            run "$m $r $mode" "${base[@]}"
            run "$m $r $mode trace" "${base[@]}" --trace
            run "$m $r $mode json" "${base[@]}" --json
            run "$m $r $mode back" "${base[@]}" --back 7 --json
            run "$m $r $mode break" "${base[@]}" --break-row 05 --break-at 04 --trace
            run "$m $r $mode saves" "${base[@]}" --save-mps s.mpd --save-ram s.ras \
                --save-mpt s.mpt --save-asm s.asm
        done
    done
done

# Random files from a seeded generator: the same files for both builds.
bytes() {  # bytes SEED COUNT
    LC_ALL=C awk -v seed="$1" -v n="$2" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}
mkdir -p "$work/random"
for i in $(seq 1 "$count"); do
    m=$work/random/p$i.mps
    r=$work/random/p$i.erm
    bytes "$i" 4096 >"$m"
    bytes "$((i + 100000))" 256 >"$r"
    ram=$r
    case $((i % 4)) in
        1) "$old" "$r" --until none --save-ram "$work/random/p$i.rad" >/dev/null 2>&1; ram=$work/random/p$i.rad ;;
        2) "$old" "$r" --until none --save-ram "$work/random/p$i.ras" >/dev/null 2>&1; ram=$work/random/p$i.ras ;;
        3) "$old" "$r" --until none --save-ram "$work/random/p$i.ram" >/dev/null 2>&1; ram=$work/random/p$i.ram ;;
    esac
    if ((i % 3 == 1)); then
        "$old" "$m" --until none --save-mps "$work/random/p$i.mpd" >/dev/null 2>&1
        m=$work/random/p$i.mpd
    elif ((i % 3 == 2)); then
        "$old" "$m" --until none --save-mpt "$work/random/p$i.mpt" >/dev/null 2>&1
        m=$work/random/p$i.mpt
    fi
    mode=${modes[$((i % 5))]}
    run "random $i" "$m" "$ram" --until "$mode" --presses 2 --max-cycles 3000 --json \
        --save-mps s.mps --save-ram s.rad
    ((i % 10 == 0)) && run "random $i trace" "$m" "$ram" --until cycle --presses 40 --trace --back 5 \
        --save-mps s.mpd --save-ram s.erm
done
# A truncated record file and a file that is not there.
head -c 1000 "$work/random/p1.mps" >"$work/random/short.mps"
run "short mps" "$work/random/short.mps" --json
run "missing" "$work/random/none.mpd" --json

suite=$examples/grading/suite.txt
subs=("$examples"/grading/submissions/*)
run "grade table" --grade "$suite" "${subs[@]}" "$work/random/p1.mpd" "$work/random/short.mps"
run "grade csv" --grade "$suite" --csv "${subs[@]}" "$work/random/p2.mpt"
run "grade json" --grade "$suite" --json --jobs 1 "${subs[@]}" "$work/random/p3.mps"

echo "zelkotra-run compared on $cases cases: $differ differ"
((differ == 0))
