#!/usr/bin/env bash
# Every manual page renders clean: no control byte in its source but the line
# end and the tab that separates a table's cells, no warning from groff, and nothing in the rendered text that a reader
# would see as a stray byte or an escape left uninterpreted.
set -euo pipefail
source=$1
command -v groff >/dev/null || { echo "groff is needed (Debian package groff-base)"; exit 1; }
status=0
for page in "$source"/docs/*.[1-9]; do
  if LC_ALL=C grep -n $'[\x01-\x08\x0B-\x1F\x7F]' "$page" >/dev/null; then
    echo "$page: a control byte in the source, line $(LC_ALL=C grep -n $'[\x01-\x08\x0B-\x1F\x7F]' "$page" | cut -d: -f1 | head -n 1)"
    status=1
  fi
  warnings=$(groff -man -t -k -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "$page: groff warns: $warnings"; status=1; }
  # Plain text: no overstrikes or colours, so every byte left is the page's.
  rendered=$(groff -man -t -k -Tutf8 -P-c -P-b -P-u "$page" 2>/dev/null)
  if LC_ALL=C grep -n $'[\x01-\x09\x0B-\x1F\x7F]' <<<"$rendered" >/dev/null; then
    echo "$page: a control byte in the rendered page:"
    LC_ALL=C grep -n $'[\x01-\x09\x0B-\x1F\x7F]' <<<"$rendered" | head -n 3 | cat -v
    status=1
  fi
  if grep -nE '\\f[BIRP(]|\\\(|\\\*|\\e|^\.[A-Z]{1,2}( |$)' <<<"$rendered" >/dev/null; then
    echo "$page: an escape or request shown as text:"
    grep -nE '\\f[BIRP(]|\\\(|\\\*|\\e|^\.[A-Z]{1,2}( |$)' <<<"$rendered" | head -n 3
    status=1
  fi
done
exit $status
