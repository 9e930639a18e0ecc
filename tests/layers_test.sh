#!/usr/bin/env bash
# No layer of the library includes a higher one: every project include of
# platform/, numfmt/, checklib/ and entry/ goes down (or sideways), by the
# order below. A file's layer is its folder's; a public header in checklib/
# itself stands in the layer of what it declares, which may be lower than
# the folder that defines it (a read ends the run through finish.h, whose
# Finish is the verdict layer's).
#   layers_test.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: layers_test.sh SOURCE_DIR}"

order=(platform base numfmt text syntax read verdict write judge selftest entry)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

# The public headers' layers, kept here by hand by that rule: the layer of
# the lowest sources that need what the header declares (a read's source
# needs input_stream.h, so it is read's; every layer's sources end the run,
# so finish.h is text's, below them all). A new public header is in no
# layer until it is listed, which fails the test.
declare -A public=(
  [checklib/standard.h]=base [checklib/types.h]=base [checklib/short_string.h]=base
  [checklib/char_set.h]=text [checklib/compose.h]=text [checklib/text_compare.h]=text
  [checklib/messages.h]=text [checklib/finish.h]=text
  [checklib/integer_syntax.h]=syntax [checklib/real_syntax.h]=syntax
  [checklib/real_compare.h]=syntax
  [checklib/input_stream.h]=read
  [checklib/judge_arguments.h]=verdict
  [checklib/output_stream.h]=write [checklib/random.h]=write
  [checklib/judge_flags.h]=judge
  [checklib/generator.h]=entry [checklib/checklib.h]=entry
)

layer_of() {
  local path=$1
  if [[ -n ${public[$path]:-} ]]; then
    echo "${public[$path]}"
    return
  fi
  case $path in
    platform/*) echo platform ;;
    numfmt/*) echo numfmt ;;
    selftest/*) echo selftest ;;
    entry/*) echo entry ;;
    checklib/*/*)
      local folder=${path#checklib/}
      echo "${folder%%/*}"
      ;;
    *) echo "" ;;
  esac
}

failed=0
files=$(find platform numfmt checklib selftest entry -name '*.h' -o -name '*.cc' | sort)
for file in $files; do
  from=$(layer_of "$file")
  if [[ -z $from || -z ${rank[$from]:-} ]]; then
    echo "$file: in no layer"
    failed=1
    continue
  fi
  while read -r header; do
    to=$(layer_of "$header")
    if [[ -z $to || -z ${rank[$to]:-} ]]; then
      echo "$file: includes $header, which is in no layer"
      failed=1
    elif ((rank[$to] > rank[$from])); then
      echo "$file ($from) includes $header ($to), a higher layer"
      failed=1
    fi
  done < <(sed -n 's/^#include "\([a-z0-9_/]*\.h\)".*/\1/p' "$file")
done
# Each header's guard is named for its place, so that a header moved to
# another layer's folder is renamed with it.
for header in $(find platform numfmt checklib -name '*.h' | sort); do
  guard=$(tr 'a-z/.' 'A-Z__' <<<"$header")_
  if ! grep -q "^#ifndef $guard\$" "$header"; then
    echo "$header: its include guard is not $guard"
    failed=1
  fi
done
if ((failed)); then
  echo "layers: an include goes up, or a guard names another place"
  exit 1
fi
echo "layers: every include goes down"
