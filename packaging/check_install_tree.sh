#!/usr/bin/env bash
# Checks an installed tree: exactly the expected files (so no test or benchmark
# program slips in), an executable program, and a desktop entry whose Exec,
# TryExec, Path and Icon lead to the installed program, figures and icon, and
# whose Exec passes the file a launcher opens with it and whose MimeType names
# the lesson's type, which the installed MIME package declares by its glob; a
# manual page that
# names the installed figures and that man formats without a warning.
# Usage: check_install_tree.sh PREFIX EXPECTED_LIST APP_ID BINDIR FIGURESDIR APPLICATIONSDIR ICONSDIR MAN1DIR
set -euo pipefail
prefix=$1 expected_list=$2 app_id=$3 bindir=$4 figuresdir=$5 applicationsdir=$6 iconsdir=$7 man1dir=$8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

installed=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$expected_list")
if [[ "$installed" != "$expected" ]]; then
  fail "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") >&2 || true
fi

program="$prefix/$bindir/affinelab"
[[ -f "$program" && -x "$program" ]] || fail "$program is not an executable file"

desktop="$prefix/$applicationsdir/$app_id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
if [[ -f "$desktop" ]]; then
  [[ "$(key Exec)" == "$program %f" ]] || fail "Exec is '$(key Exec)', not '$program %f'"
  [[ "$(key TryExec)" == "$program" ]] || fail "TryExec is '$(key TryExec)', not $program"
  [[ "$(key Path)" == "$prefix/$figuresdir" ]] || fail "Path is '$(key Path)', not $prefix/$figuresdir"
  [[ -f "$(key Path)/House.txt" ]] || fail "no House.txt in the folder that Path names"
  [[ "$(key Icon)" == "$app_id" ]] || fail "Icon is '$(key Icon)', not $app_id"
  [[ -f "$prefix/$iconsdir/scalable/apps/$(key Icon).svg" ]] || fail "no scalable icon for Icon=$(key Icon)"
  [[ ";$(key MimeType)" == *";application/x-affinelab-lesson;"* ]] ||
    fail "MimeType is '$(key MimeType)', without application/x-affinelab-lesson"
  mime="$prefix/${applicationsdir%/applications}/mime/packages/$app_id.xml"
  if [[ -f "$mime" ]]; then
    grep -q '<mime-type type="application/x-affinelab-lesson">' "$mime" || fail "$mime declares no lesson type"
    grep -q '<glob pattern="\*\.affinelab"/>' "$mime" || fail "$mime gives the lesson no *.affinelab glob"
  else
    fail "no MIME package $mime"
  fi
else
  fail "no desktop entry $desktop"
fi

manual="$prefix/$man1dir/affinelab.1.gz"
if [[ -f "$manual" ]]; then
  if ! page=$(gzip -dc "$manual"); then
    fail "$manual is not gzip data"
  else
    # "\:" marks where groff may break the folder's name across lines.
    grep -q -F -- "$prefix/$figuresdir/" <<<"${page//\\:/}" || fail "$manual does not name the figures folder $prefix/$figuresdir/"
    grep -q '@[A-Z_]*@' <<<"$page" && fail "$manual holds a placeholder that was not filled in"
    # As Debian's lintian formats it (80 columns), and in a narrow terminal,
    # whatever the prefix's length: every complaint of groff counts.
    if command -v man >/dev/null; then
      for width in 80 60; do
        complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
        [[ -z "$complaints" ]] || fail "man complains about $manual at $width columns: $complaints"
      done
    fi
  fi
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed in $prefix" >&2
  exit 1
fi
echo "installed tree in $prefix is as expected"
