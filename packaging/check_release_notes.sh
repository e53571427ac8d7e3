#!/usr/bin/env bash
# Checks that the release notes speak of the version being built: the latest
# entry of the Debian changelog is VERSION-REVISION, and the newest release of
# the AppStream metainfo is VERSION, dated the day of that changelog entry.
# Usage: check_release_notes.sh CHANGELOG METAINFO VERSION REVISION
set -euo pipefail
changelog=$1 metainfo=$2 version=$3 revision=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

first=$(head -n 1 "$changelog")
[[ "$first" =~ ^affinelab\ \(([^\)]+)\)\ [a-z-]+\;\ urgency=[a-z]+$ ]] ||
  fail "$changelog: the first line is not an entry's heading: '$first'"
entry_version=${BASH_REMATCH[1]:-}
[[ "$entry_version" == "$version-$revision" ]] ||
  fail "$changelog: the latest entry is for '$entry_version', not $version-$revision"
trailer=$(grep -m 1 '^ -- ' "$changelog" || true)
[[ "$trailer" =~ ^\ --\ .+\ \<.+@.+\>\ \ (.+)$ ]] || fail "$changelog: no signed trailer line under the latest entry"
entry_day=$(date -u -d "${BASH_REMATCH[1]:-}" +%F 2>/dev/null || true)
[[ -n "$entry_day" ]] || fail "$changelog: the latest entry's date '${BASH_REMATCH[1]:-}' does not read"

release=$(grep -m 1 -o '<release [^>]*>' "$metainfo" || true)
[[ "$release" == *"version=\"$version\""* ]] || fail "$metainfo: the newest release is '$release', not version $version"
[[ "$release" == *"date=\"$entry_day\""* ]] || fail "$metainfo: the newest release '$release' is not dated $entry_day"

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "release notes are for $version-$revision of $entry_day"
