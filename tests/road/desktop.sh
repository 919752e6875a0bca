#!/bin/bash
# Starts the real program as someone at a desktop would, and checks what they are told.
# Usage: own-display.sh "-screen 0 WxHx24" desktop.sh PROGRAM options|log|second-game
set -euo pipefail
# shellcheck source=await-window.sh
source "$(dirname "$0")/await-window.sh"
program=$1
work=$(mktemp -d)
games=()
trap 'for game in "${games[@]}"; do kill $game 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

# Runs the game in the background with its stderr in $work/NAME, and waits for its window.
start() {
  local name=$1
  shift
  "$program" --save-dir "$work/saves" "$@" 2>"$work/$name" &
  game=$!
  games+=($game)
  window=$(awaitWindow $game) || fail "the game said: $(cat "$work/$name")"
}
# Ends the game that started last, and leaves what it said in $said.
stop() {
  kill -TERM $game
  wait $game
  said=$(cat "$work/$1")
}

case $2 in
options)
  # Each is refused before a window opens, in two lines: what is wrong, and where the options are told.
  for line in "--transfer" "--transfer --domain=" "--frobnicate" "--domain a/b" "--save-dir"; do
    status=0
    # shellcheck disable=SC2086
    DISPLAY= "$program" $line 2>"$work/said" || status=$?
    [ $status = 2 ] || fail "$line: exit $status"
    [ "$(wc -l <"$work/said")" = 2 ] || fail "$line: $(cat "$work/said")"
    grep -q -- "--help" "$work/said" || fail "$line: no word of --help in $(cat "$work/said")"
  done
  DISPLAY= "$program" --transfer 2>"$work/said" || true
  grep -q "needs a server.*--domain HOST" "$work/said" || fail "--transfer does not ask for a server"
  ;;
log)
  # A start and a close say nothing; with --log they tell everything. Without a sound device, one line says so.
  SDL_AUDIODRIVER=dummy start quiet
  sleep 2
  stop quiet
  [ -z "$said" ] || fail "a plain start said: $said"

  SDL_AUDIODRIVER=dummy start whole --log
  for _ in $(seq 300); do
    grep -q "appStartCallback" "$work/whole" && break
    sleep 0.1
  done
  stop whole
  for line in "[Main] appStartCallback() @ アプリ起動。" "[Main] exitCallback() @ アプリ終了。" "[AppLovinMax] <WARNING> hideBanner() @ 利用不可"; do
    grep -qF "$line" <<<"$said" || fail "--log left out $line"
  done

  # ALSA, asked for a device that is not there, would have much to say of its own.
  SDL_AUDIODRIVER=alsa AUDIODEV=nothing-here start silent
  stop silent
  [[ $said = "[Sound] no sound device, so the game is silent: "* && $(wc -l <<<"$said") = 1 ]] ||
    fail "without a sound device it said: $said"
  ;;
second-game)
  # The second game on a save folder tells why it cannot start in a box, and ends once that is closed.
  SDL_AUDIODRIVER=dummy start first
  [ "$(xprop -id "$window" -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON)" = "_NET_WM_ICON(CARDINAL) 256x256" ] ||
    fail "the window has no icon"
  SDL_AUDIODRIVER=dummy "$program" --save-dir "$work/saves" 2>"$work/second" &
  second=$!
  games+=($second)
  # The box is a top-level window of the game's title, which, unlike the game's, has no class.
  for _ in $(seq 100); do
    box=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "タムリック": ().*/\1/p')
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no box came up; the second game said: $(cat "$work/second")"
  kill -0 $second || fail "the second game did not wait for the box to be closed"
  read -r x y width height < <(xwininfo -id "$box" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width/ {w = $NF} /Height/ {h = $NF} END {print x, y, w, h}')
  # Its one button lies in the middle of its lowest third.
  xdotool mousemove $((x + width / 2)) $((y + height * 5 / 6)) click 1
  status=0
  timeout 10 tail --pid=$second -f /dev/null || fail "the box did not go with its button"
  wait $second || status=$?
  [ $status = 1 ] || fail "the second game ended with $status"
  grep -q "already running with the save folder" "$work/second" || fail "the second game said: $(cat "$work/second")"
  stop first
  ;;
*)
  fail "no such case: $2"
  ;;
esac
