#!/usr/bin/env bash
# Runs a validator given by its full path with the remaining arguments, or
# reports the test as skipped (exit code 77) when the tool was not found.
# Usage: run_validator.sh TOOL [argument ...]
set -uo pipefail
tool=$1
shift
if [[ -z "$tool" || "$tool" == *-NOTFOUND || ! -x "$tool" ]]; then
  echo "validator not installed: skipped"
  exit 77
fi
"$tool" "$@"
status=$?
[[ $status -eq 0 ]] && echo "valid"
exit $status
