#!/bin/sh
# Runs one test program in a new empty working directory and removes it after.
dir=$(mktemp -d) || exit 1
cd "$dir" || exit 1
"$@"
rc=$?
cd / && rm -rf "$dir"
exit $rc
