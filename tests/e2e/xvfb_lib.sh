# Shared by the end-to-end scripts: an X server of our own and the program in it.
# Usage: source xvfb_lib.sh GAME_DIR
set -u
GAME_DIR=$1
WORK=$(mktemp -d)
XPID=""
MPID=""

cleanup() {
    [ -n "$MPID" ] && kill "$MPID" 2>/dev/null
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display at 640x480 (screen and logical coordinates agree).
start_x() {
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 640x480x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        XPID=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 50); do
            xdotool getmouselocation >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$XPID" 2>/dev/null
        XPID=""
    done
    fail "no X server could be started"
}

# Copies the program folder so a test may change it, and starts mero there windowed.
start_mero() {
    rm -rf "$WORK/game"
    cp -r "$GAME_DIR" "$WORK/game"
    sed -i 's/^FULLSCREEN=.*/FULLSCREEN=0/' "$WORK/game/config.ini"
    run_mero "$@"
}

# Starts mero in the copied program folder as it is (what an earlier run wrote there stays).
# MPID is mero's own process; its exit status lands in $WORK/status.
run_mero() {
    rm -f "$WORK/status"
    (
        cd "$WORK/game" || exit 1
        SDL_AUDIODRIVER=dummy MERIDANE_NO_ERROR_BOX=1 ./mero "$@" >"$WORK/mero.log" 2>&1
        echo $? >"$WORK/status"
    ) &
    local wrapper=$!
    MPID=""
    for _ in $(seq 1 100); do
        MPID=$(pgrep -P "$wrapper" -x mero | head -n 1)
        [ -n "$MPID" ] && return 0
        [ -e "$WORK/status" ] && return 0
        sleep 0.05
    done
}

# The window id of mero, waiting up to 10 s for it to appear.
mero_window() {
    for _ in $(seq 1 100); do
        local w
        w=$(xdotool search --pid "$MPID" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        [ -e "$WORK/status" ] && return 1
        sleep 0.1
    done
    return 1
}

# Waits up to $1 seconds for mero to end; prints its exit status, or "running".
wait_exit() {
    local limit=$(( $1 * 20 ))
    for _ in $(seq 1 "$limit"); do
        if [ -s "$WORK/status" ]; then
            cat "$WORK/status"
            return 0
        fi
        sleep 0.05
    done
    echo running
}

# Gives mero's window the keyboard focus and types keys into it through the X server.
send_keys() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers "$2"
}
