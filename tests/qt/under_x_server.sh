#!/usr/bin/env bash
# Runs a Qt test program on a real X server (Xvfb, 1600 x 1000) under a window manager
# (openbox) or under none:
#   under_x_server.sh openbox|none PROGRAM [ARGUMENTS...]
# Ends with 77 (skipped) when Xvfb or the window manager is not installed. Waits for the
# server and the window manager by polling, with bounds a working machine beats by far.
set -u
wm="$1"
shift
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
if [ "$wm" != none ] && ! command -v "$wm" >/dev/null; then
  echo "$wm is not installed: skipped"
  exit 77
fi

dir=$(mktemp -d)
server=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT

# Polls for a file for up to 60 s; false when the process watched has ended meanwhile.
wait_for() {
  local file="$1" pid="$2"
  for _ in $(seq 1 600); do
    [ -s "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The server picks a free display itself and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
if ! wait_for "$dir/display" "$server"; then
  echo "Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"

if [ "$wm" = openbox ]; then
  # openbox runs its start-up command once it manages the screen.
  HOME="$dir" openbox --sm-disable --startup "sh -c 'echo ready > $dir/wm'" >"$dir/wm.log" 2>&1 &
  manager=$!
  if ! wait_for "$dir/wm" "$manager"; then
    echo "openbox did not start:"
    cat "$dir/wm.log"
    exit 1
  fi
elif [ "$wm" != none ]; then
  echo "unknown window manager $wm"
  exit 2
fi

QT_QPA_PLATFORM=xcb "$@"
