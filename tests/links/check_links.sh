#!/usr/bin/env bash
# check_links.sh PATTERN REFERENCE PROGRAM...
# Fails when ldd shows a library matching PATTERN (an extended regex) in any
# PROGRAM. REFERENCE must show one, so that a pattern that matches nothing
# cannot pass unnoticed.
set -uo pipefail
pattern=$1
reference=$2
shift 2

linked() { ldd "$1" | grep -E "$pattern"; }

if ! ldd "$reference" >/dev/null || ! linked "$reference" >/dev/null; then
  echo "$(basename "$reference") shows no library matching '$pattern': the check sees nothing"
  exit 1
fi
fail=0
for program in "$@"; do
  if ! ldd "$program" >/dev/null; then
    echo "ldd cannot read $program"
    fail=1
  elif found=$(linked "$program"); then
    echo "$(basename "$program") links:"
    echo "$found"
    fail=1
  fi
done
exit $fail
