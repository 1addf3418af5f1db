#!/usr/bin/env bash
# on_x_server.sh COMMAND [ARGS...]
# Runs one command on an X server of its own (Xvfb) under a window manager
# (openbox), on Qt's xcb platform. What the offscreen platform cannot show lives
# here: the X selection, the wheel over a window without the focus, focus
# frames, the frames and placement a window manager gives. Each run has its own
# display, so tests run side by side. QUANDOR_X_SCREEN sets the screen
# (default 1024x768x24).
set -u
screen=${QUANDOR_X_SCREEN:-1024x768x24}
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server listens.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "on_x_server: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
# The window manager is ready once it names itself on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "on_x_server: the window manager did not start:" >&2; cat "$work/wm.log" >&2; exit 1
fi

export QT_QPA_PLATFORM=xcb
# The program meets no message bus of a session outside its own display (Qt
# would talk to one, and the bus library keeps a buffer it never frees).
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
