#!/usr/bin/env bash
# Checks that every source file includes only its own folder and the folders
# below it:
#   machine <- editors <- files <- grading <- shell <- app, runner, web
#                                  files <- display (Qt) <- app
#                                drawing <- display, shell
# The build's include paths refuse an include from above in
# every file they compile; this check also covers headers that only a higher
# folder compiles.
#
#   scripts/check-layers.sh [SOURCE_DIR]     default: the checkout this script is in
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2
shopt -s nullglob

# Each folder and the folders it may include.
rules="machine=machine
editors=machine editors
files=machine editors files
grading=machine editors files grading
drawing=drawing
display=machine editors files drawing display resources
shell=machine editors files grading drawing shell
app=machine editors files grading drawing display shell app resources
runner=machine editors files grading drawing shell runner
web=machine editors files grading drawing shell web"

sources=()
while IFS='=' read -r folder _; do
  sources+=("$folder"/*.h "$folder"/*.cpp)
done <<<"$rules"
((${#sources[@]})) || exit 0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

# One pass over every include line: FILE:LINE:TEXT.
grep -HnE "$include\"" "${sources[@]}" | awk -v rules="$rules" '
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; ++i) {
      split(lines[i], rule, "=")
      allowed[rule[1]] = " " rule[2] " "
    }
  }
  {
    file = $0
    sub(/:.*/, "", file)
    line = substr($0, length(file) + 2)
    sub(/:.*/, "", line)
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    if (index(target, "/") == 0) next  # a file beside the includer
    folder = file
    sub(/\/.*/, "", folder)
    top = target
    sub(/\/.*/, "", top)
    if (index(allowed[folder], " " top " ") == 0) {
      print file ":" line ": " folder "/ may not include " target " (a folder above it)"
      status = 1
    }
  }
  END { exit status }'
