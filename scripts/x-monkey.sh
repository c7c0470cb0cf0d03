#!/usr/bin/env bash
# The monkey with real input (zelkotra-monkey --x11): the pointer and the keys
# go through an X server of its own (Xvfb, no window manager), so that they
# meet the window system's focus routing, grabs and modality as a user's do.
# It runs in a fresh folder with copies of the files named, so that whatever
# a random save writes stays there.
#
# Findings: a death by signal, a sanitizer report, the error report, a window
# that stops answering or takes no input. Prints one summary line (and the
# findings); exit status 0 only when nothing was found.
#
#   scripts/x-monkey.sh MONKEY SEED EVENTS [FILE ...]
set -uo pipefail
if [[ $# -lt 3 ]]; then
    echo "usage: scripts/x-monkey.sh MONKEY SEED EVENTS [FILE ...]" >&2
    exit 2
fi
monkey=$(realpath "$1")
seed=$2
events=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/zelkotra-x-monkey.XXXXXX")
trap 'rm -rf "$work"' EXIT
files=()
for f in "$@"; do
    cp "$f" "$work/"
    files+=("$work/$(basename "$f")")
done
log=$work/log
start=$SECONDS
(cd "$work" && xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' \
    "$monkey" --x11 "$seed" "$events" "${files[@]}") >"$log" 2>&1
rc=$?
took=$((SECONDS - start))

findings=()
while IFS= read -r line; do findings+=("$line"); done < <(grep '^finding:' "$log")
if grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "$log"; then
    findings+=("finding: a sanitizer report")
fi
if ((rc > 128)); then
    findings+=("finding: died by signal $((rc - 128)) ($(kill -l $((rc - 128)) 2>/dev/null))")
elif ((rc != 0)) && ((${#findings[@]} == 0)); then
    findings+=("finding: ended with exit status $rc")
fi
summary=$(grep -E '^[0-9]+ events' "$log" | tail -1)
echo "x-monkey seed $seed: ${summary:-no summary (it did not finish)}; ${took} s; ${#findings[@]} findings"
grep '^xdotool:' "$log" || true
if ((${#findings[@]} > 0)); then
    printf '%s\n' "${findings[@]}"
    # What the program said last: the sanitizer's or the toolkit's report.
    echo "--- end of its output:"
    grep -v -e 'propagateSizeHints' -e 'XDG_RUNTIME_DIR' "$log" | tail -40
    exit 1
fi
exit 0
