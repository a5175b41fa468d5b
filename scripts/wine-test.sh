#!/usr/bin/env bash
# Runs one Windows test program under Wine for ctest: WINE PROGRAM ARGS...
# Wine hands its own standard error on to every process a program starts, and a process it leaves
# stuck in its start-up (its creator killed at that moment: a time limit's kill) is no longer the
# server's and never ends, so it would hold ctest's pipe open and the test would time out after
# it passed. The program's output goes to a file instead, handed on once the program has ended.
set -u
wine=$1
shift
output=$(mktemp)
"$wine" "$@" >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit "$status"
