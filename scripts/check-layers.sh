#!/usr/bin/env bash
# Checks that every source file includes only its own folder and the folders
# below it:
#   machine <- editors <- files <- display <- shell <- app, runner, web
#                         files <- grading <- shell
# The windowless folders (shell, runner, web) take from display only the headers
# that need no Qt. The build's include paths refuse an include from above in
# every file they compile; this check also covers headers that only a higher
# folder compiles.
#
#   scripts/check-layers.sh [SOURCE_DIR]     default: the checkout this script is in
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

declare -A allowed=(
  [machine]="machine"
  [editors]="machine editors"
  [files]="machine editors files"
  [grading]="machine editors files grading"
  [display]="machine editors files display resources"
  [shell]="machine editors files grading display shell"
  [app]="machine editors files grading display shell app resources"
  [runner]="machine editors files grading display shell runner"
  [web]="machine editors files grading display shell web"
)

status=0
for folder in "${!allowed[@]}"; do
  [[ -d "$root/$folder" ]] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"${rest#*:}")
    [[ "$target" == */* ]] || continue  # a file beside the includer
    top=${target%%/*}
    if [[ " ${allowed[$folder]} " != *" $top "* ]]; then
      echo "${file#"$root"/}:$line: $folder/ may not include $target (a folder above it)"
      status=1
    elif [[ "$top" == display && ( "$folder" == shell || "$folder" == runner || "$folder" == web ) ]] &&
         grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$root/$target" 2>/dev/null; then
      echo "${file#"$root"/}:$line: $folder/ has no window, but $target needs Qt"
      status=1
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$folder"/*.h "$root/$folder"/*.cpp 2>/dev/null)
done
exit $status
