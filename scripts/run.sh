#!/usr/bin/env bash
# Builds the suite and starts the launcher, or the program named as the first argument
# (for example: scripts/run.sh addbasic).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${PLOVANA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
suite="$build_dir/suite"
program="${1:-plovana}"
path="$(find "$suite" -type f -name "$program" -perm -u+x | head -n 1)"
if [ -z "$path" ]; then
  echo "No program named '$program' in $suite" >&2
  exit 1
fi
# Output paths given relative to where this command was typed, before it moves into the
# program's folder.
for name in PLOVANA_PDF_DIR PLOVANA_PRINT_LOG; do
  value="${!name:-}"
  if [ -n "$value" ] && [ "${value#/}" = "$value" ]; then export "$name=$PWD/$value"; fi
done
cd "$(dirname "$path")"
exec "$path"
