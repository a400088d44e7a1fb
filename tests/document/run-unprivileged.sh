#!/bin/sh
# Runs a test program as the user nobody; exit code 77 (skipped) with the reason
# when the caller is not root or nobody cannot reach the program.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the test program's own run already checks permissions"; exit 77
fi
command -v setpriv >/dev/null || { echo "setpriv not installed"; exit 77; }
program="$1"; shift
setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$program" ||
  { echo "nobody cannot reach $program"; exit 77; }
exec env HOME=/tmp TMPDIR=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups "$program" "$@"
