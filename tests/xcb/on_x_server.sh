#!/usr/bin/env bash
# on_x_server.sh COMMAND [ARGS...]
# Runs one command on an X server of its own (Xvfb) under a window manager
# (openbox), on Qt's xcb platform. What the offscreen platform cannot show lives
# here: the X selection, the wheel over a window without the focus, focus
# frames, the frames and placement a window manager gives. Each run has its own
# display, so tests run side by side. QUANDOR_X_SCREEN sets the screen
# (default 1024x768x24); QUANDOR_X_START_SECONDS how long the server and the
# window manager may take to start (default 60, for a loaded machine);
# QUANDOR_X_WM the window manager: openbox (the default), icewm or metacity,
# which minimise a dialog without its owner and will not minimise a window
# without a minimise action. Each runs with its own settings as installed,
# none of the tests' own: the program must do with what a user's desktop does.
set -u
screen=${QUANDOR_X_SCREEN:-1024x768x24}
wm_name=${QUANDOR_X_WM:-openbox}
case "$wm_name" in
  openbox | icewm | metacity) ;;
  *) echo "on_x_server: unknown window manager '$wm_name' (openbox, icewm or metacity)" >&2; exit 2 ;;
esac
patience=${QUANDOR_X_START_SECONDS:-60}
work=$(mktemp -d)

stop_desktop() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  [ -n "${wm:-}" ] && wait "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && wait "$xvfb" 2>/dev/null
  wm= xvfb=
}
cleanup() {
  [ -n "${child:-}" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT
# A run stopped from outside (the test's time limit) takes its server along.
trap 'exit 143' TERM
trap 'exit 130' INT

# Waits until the command succeeds. Otherwise says why in $why, with the last
# of the program's messages, and fails: the program ended, or it was not ready in time.
wait_for() {
  local what=$1 pid=$2 log=$3; shift 3
  local deadline=$((SECONDS + patience))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      why="$what ended before it was ready"
    elif [ "$SECONDS" -ge "$deadline" ]; then
      why="$what was not ready within $patience s"
    else
      sleep 0.05
      continue
    fi
    if [ -s "$log" ]; then
      why+="; its last messages:"$'\n'"$(tail -n 20 "$log" | sed 's/^/  /')"
    else
      why+=" (it said nothing)"
    fi
    return 1
  done
}

# Only clients that hold this run's key may use its server, and this run's
# clients are refused by any other: runs side by side never use each other's.
export XAUTHORITY=$work/Xauthority
key=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$key"  # the server takes the key whatever the display

# The window manager names itself on the root window before it has finished
# starting, and a window shown meanwhile may never be taken in (one in four
# on a loaded machine). It is ready once it has taken in a window of its
# own, which then goes; a probe that it missed is shown again.
wm_takes_windows() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || return 1
  xmessage -title quandor-wm-probe -timeout "$patience" "" >/dev/null 2>&1 &
  local probe=$! taken=1
  for _ in $(seq 100); do
    if xprop -name quandor-wm-probe WM_STATE 2>/dev/null | grep -q 'state: Normal'; then
      taken=0
      break
    fi
    kill -0 "$probe" 2>/dev/null || break
    sleep 0.05
  done
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  return "$taken"
}

start_desktop() {
  # -displayfd makes the server take the first display no other server holds
  # and write its number once it listens.
  : >"$work/display"
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  wait_for "the X server (Xvfb)" "$xvfb" "$work/xvfb.log" test -s "$work/display" || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$key"
  if ! xprop -root >/dev/null 2>"$work/client.log"; then
    why="no client could use the X server on $DISPLAY:"$'\n'"$(sed 's/^/  /' "$work/client.log")"
    return 1
  fi
  # No session manager: there is none on this server. An empty folder stands
  # for the user's icewm settings, so none of this machine's user's count.
  mkdir -p "$work/icewm"
  case "$wm_name" in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    icewm) ICEWM_PRIVCFG=$work/icewm icewm >"$work/wm.log" 2>&1 & ;;
    metacity) metacity --sm-disable >"$work/wm.log" 2>&1 & ;;
  esac
  wm=$!
  wait_for "the window manager ($wm_name) on $DISPLAY" "$wm" "$work/wm.log" wm_takes_windows
}

# A server that loses a race for its display (with one that another run is
# just closing) is started again, on another display.
for attempt in 1 2 3; do
  why=
  start_desktop && break
  echo "on_x_server: attempt $attempt: $why" >&2
  stop_desktop
  [ "$attempt" = 3 ] && { echo "on_x_server: no X desktop could be started" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
# No session bus: Qt does not look for one (a failed look leaves a buffer of
# libdbus behind, which the sanitizer build's leak check reports).
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$@" &
child=$!
wait "$child"
status=$?
child=
# A failed test shows what the window manager said meanwhile, and whether it still runs.
if [ "$status" != 0 ]; then
  kill -0 "$wm" 2>/dev/null || echo "on_x_server: the window manager ($wm_name) ended during the test" >&2
  if [ -s "$work/wm.log" ]; then
    echo "on_x_server: the window manager said:" >&2
    tail -n 20 "$work/wm.log" | sed 's/^/  /' >&2
  fi
fi
exit "$status"
