#!/bin/bash
# Plays the tutorial with the real program in a real window, closes it, and looks into the save.
# Usage: own-display.sh "-screen 0 WxHx24" window.sh PROGRAM
set -euo pipefail
# shellcheck source=await-window.sh
source "$(dirname "$0")/await-window.sh"
saves=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --save-dir "$saves" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$saves"' EXIT

window=$(awaitWindow $game)
xdotool windowsize --sync "$window" 480 840
move() { xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(($2 * 3 / 4)) sleep 0.15; }
tap() { move "$1" "$2" && xdotool mousedown 1 sleep 0.1 mouseup 1 sleep 0.7; }
drag() { move "$1" "$2" && xdotool mousedown 1 sleep 0.15 && move "$3" "$4" && xdotool mouseup 1 sleep 0.3; }
saved() { sqlite3 -readonly "$saves/tamrickDB.db" "select value from etc_data_tamrick where key = '$1'" 2>/dev/null || true; }

# The same round of start button, eraser, OK, door and drag until it has worked, as the machine may be slow.
for _ in $(seq 20); do
  [ "$(saved tutorial)" = 1 ] && break
  tap 320 960
  tap 190 640
  tap 320 756
  tap 520 500
  drag 84 964 440 550
done

kill -TERM $game
wait $game
[ "$(saved tutorial)" = 1 ]
[[ $(saved stageStatArr | sed -n 2p) = [45] ]]
