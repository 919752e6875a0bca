#!/bin/bash
# Runs a command on an X server of its own, with a cookie of its own.
# Usage: own-display.sh "SERVER OPTIONS" COMMAND [ARGUMENT...]
# The server chooses a free display itself and says which, so that tests run side by side never meet on one.
set -euo pipefail
options=$1
shift
folder=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file whatever display it names.
touch "$folder/served" "$folder/Xauthority"
xauth -q -f "$folder/served" add :0 . "$cookie"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp -auth "$folder/served" $options 3>"$folder/number" >/dev/null 2>&1 &
server=$!
for _ in $(seq 300); do
  [ -s "$folder/number" ] && break
  kill -0 $server 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
number=$(tr -d '\n' <"$folder/number")
[ -n "$number" ] || { echo "Xvfb did not say which display it took" >&2; exit 1; }
export DISPLAY=":$number" XAUTHORITY="$folder/Xauthority"
unset WAYLAND_DISPLAY
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
"$@"
