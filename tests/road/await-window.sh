# Sourced by the scripts that play the real program: awaitWindow PID prints the first window of PID shown on screen.
# A search walks every window of the display, and fails when one goes away meanwhile, as the program's first windows
# may while it starts on a busy machine; so it is made again until it finds one, for a minute at most.
awaitWindow() {
  local found
  for _ in $(seq 600); do
    found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "no window of $1 was shown in a minute, and it still runs" >&2
  else
    echo "no window of $1 was shown: it ended first" >&2
  fi
  return 1
}
