#!/usr/bin/env bash
# Installs into a scratch DESTDIR, then checks the tree, runs the installed
# checker once, and renders the manual page with man: no warnings, every
# section there.
set -euo pipefail
build=$1 source=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
for f in bin/checker bin/checker-icpc bin/checker-cms; do
  [ -x "$dest/usr/local/$f" ] || { echo "not installed: $f"; exit 1; }
done
page="$dest/usr/local/share/man/man1/checker.1"
[ -f "$page" ] || { echo "not installed: checker.1"; exit 1; }

cd "$source/examples/accepted"
"$dest/usr/local/bin/checker" input output answer 2>/dev/null

command -v man >/dev/null || { echo "man is needed (Debian package man-db)"; exit 1; }
warnings=$(groff -man -t -k -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff warnings: $warnings"; exit 1; }
rendered=$(MANWIDTH=80 man -l "$page" 2>"$dest/man.err")
[ ! -s "$dest/man.err" ] || { cat "$dest/man.err"; exit 1; }
for heading in NAME SYNOPSIS DESCRIPTION VERDICTS CHECKER-ICPC CHECKER-CMS EXAMPLES "EXIT STATUS"; do
  grep -q "^$heading" <<<"$rendered" || { echo "manual page lacks $heading"; exit 1; }
done
grep -q 'ожидалось дл. целое' <<<"$rendered" || { echo "the Russian messages do not render"; exit 1; }
echo "installed and rendered"
