#!/usr/bin/env bash
# Puts the one-file header into every program folder of a problem package
# (its output validator, input and answer validators and generators), where
# the package's sources include it; with --to, into a copy of the package at
# DEST instead, the package left as it is: a package whole, ready for a judge.
#   tools/package_header.sh HEADER PACKAGE [--to DEST]
set -euo pipefail
[ $# = 2 ] || { [ $# = 4 ] && [ "$3" = --to ]; } || {
  echo "usage: tools/package_header.sh HEADER PACKAGE [--to DEST]" >&2
  exit 2
}
header=$1
package=${2%/}
[ -f "$header" ] || { echo "$header: no such header: run make first" >&2; exit 1; }
[ -d "$package" ] || { echo "$package: no such package" >&2; exit 1; }
if [ $# = 4 ]; then
  dest=${4%/}
  [ ! -e "$dest" ] || { echo "$dest: already there" >&2; exit 1; }
  cp -r "$package" "$dest"
  package=$dest
fi
for folder in "$package"/output_validator "$package"/input_validators/*/ \
    "$package"/answer_validators/*/ "$package"/generators/*/; do
  [ -d "$folder" ] && cp "$header" "${folder%/}/checklib.h"
done
exit 0
