# Shared by the end-to-end scripts: an X server of our own and the program in it.
# Usage: source xvfb_lib.sh GAME_DIR
# The program runs in a copy of the files the build ships in GAME_DIR (the list the build
# writes beside it), never of what a user's runs left there. Everything the script started
# is ended, and its temporary folder removed, however the script ends.
set -u
GAME_DIR=$1
SHIPPED_LIST=$(dirname "$GAME_DIR")/shipped-files.txt
WORK=$(mktemp -d)
XPID=""
MPID=""
WRAPPER=""
WMPID=""

cleanup() {
    [ -n "$MPID" ] && kill "$MPID" 2>/dev/null
    # The wrapper writes mero's status into WORK: let it finish before WORK goes (a mero
    # that ignores the polite end gets the hard one after two seconds).
    if [ -n "$WRAPPER" ]; then
        for _ in $(seq 1 40); do
            kill -0 "$WRAPPER" 2>/dev/null || break
            sleep 0.05
        done
        [ -n "$MPID" ] && kill -9 "$MPID" 2>/dev/null
        wait "$WRAPPER" 2>/dev/null
    fi
    [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Screenshots go to the build's "screens" folder. A script that sets FAILED_SHOT (a name)
# keeps the screen as it was when it failed there, and shows the end of mero's output.
SHOTS=$(cd "$GAME_DIR/.." && pwd)/screens
mkdir -p "$SHOTS"
FAILED_SHOT=""

fail() {
    if [ -n "$FAILED_SHOT" ]; then
        import -window root "$SHOTS/$FAILED_SHOT.png" 2>/dev/null
        [ -s "$WORK/mero.log" ] && tail -n 5 "$WORK/mero.log" >&2
    fi
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display, by default at 640x480 (screen and logical coordinates
# agree); start_x WxH gives another size.
start_x() {
    local size=${1:-640x480}
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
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

# Lays out $WORK/game afresh with copies of the shipped files of the program folder.
copy_game() {
    [ -s "$SHIPPED_LIST" ] || fail "no list of shipped files at $SHIPPED_LIST: build first"
    rm -rf "$WORK/game"
    mkdir -p "$WORK/game"
    local name
    while IFS= read -r name; do
        [ -n "$name" ] && [ -e "$GAME_DIR/$name" ] || continue
        mkdir -p "$WORK/game/$(dirname "$name")"
        cp -p "$GAME_DIR/$name" "$WORK/game/$name" || fail "cannot copy $name"
    done <"$SHIPPED_LIST"
    [ -x "$WORK/game/mero" ] || fail "mero is not among the shipped files in $GAME_DIR"
}

# Sets KEY=VALUE in section [global] of the copied config.ini.
set_config() {
    sed -i "s/^$1=.*/$1=$2/" "$WORK/game/config.ini"
}

# Copies the program folder so a test may change it, and starts mero there windowed.
start_mero() {
    copy_game
    set_config FULLSCREEN 0
    run_mero "$@"
}

# Starts a small window manager on the X server and waits until it manages the screen.
start_wm() {
    command -v openbox >/dev/null || fail "openbox is needed (scripts/install-deps.sh)"
    openbox --sm-disable >"$WORK/wm.log" 2>&1 &
    WMPID=$!
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "the window manager did not start: $(cat "$WORK/wm.log")"
}

# Starts mero in the copied program folder as it is (what an earlier run wrote there stays).
# MPID is mero's own process; its exit status lands in $WORK/status. MERO_RUN_PREFIX, when
# set, is a command that runs mero (another user, another environment); it must exec it.
run_mero() {
    run_in "$WORK/game" ./mero "$@"
}

# Starts COMMAND [ARGS...] in FOLDER: mero itself, or a launcher that ends by running it
# (an installed one). MPID is mero's own process; its exit status lands in $WORK/status.
run_in() {
    local folder=$1
    shift
    rm -f "$WORK/status"
    (
        cd "$folder" || exit 1
        # shellcheck disable=SC2086 # MERO_RUN_PREFIX is a command and its arguments
        SDL_AUDIODRIVER=dummy MERIDANE_NO_ERROR_BOX=1 ${MERO_RUN_PREFIX:-} "$@" \
            >"$WORK/mero.log" 2>&1
        echo $? >"$WORK/status"
    ) &
    WRAPPER=$!
    MPID=""
    for _ in $(seq 1 100); do
        MPID=$(pgrep -P "$WRAPPER" -x mero | head -n 1)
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

# From the title screen to the main menu, the child's name typed and the class chosen (its
# digit is the hotkey): how every script that plays begins, once mero's window is in $win.
# Usage: enter_menu NAME CLASS
enter_menu() {
    local name=$1 i
    sleep 1
    send_keys "$win" Return
    sleep 0.4
    for ((i = 0; i < ${#name}; i++)); do
        send_keys "$win" "${name:i:1}"
        sleep 0.2
    done
    send_keys "$win" Tab
    sleep 0.4
    send_keys "$win" "$2"
    sleep 0.4
}

# In the main menu: the control dialog (F6) makes the keyboard one switch (the space bar) with
# automatic scanning, the scan interval at its shortest (5 tenths) and the pointer at its
# fastest (200); the pointer moves while the switch is held (as it comes). The dialog is left
# open for the script to look at; Escape closes it.
set_one_fast_switch() {
    local k
    for k in F6 a t u i; do
        send_keys "$win" "$k"
        sleep 0.4
    done
    for _ in $(seq 4); do send_keys "$win" Left; sleep 0.1; done
    send_keys "$win" v
    sleep 0.4
    for _ in $(seq 20); do send_keys "$win" Right; sleep 0.05; done
    sleep 0.35
}

# The record types of the game log (DATA/USERS.DAT of the copied game), in order; "none"
# while there is no log.
log_types() {
    local f="$WORK/game/DATA/USERS.DAT" at=4 size kind len types=""
    [ -s "$f" ] || { echo "none"; return; }
    size=$(stat -c %s "$f")
    while [ "$at" -lt "$size" ]; do
        kind=$(od -An -tu4 -j$((at + 4)) -N4 "$f" | tr -d ' ')
        len=$(od -An -tu4 -j$((at + 8)) -N4 "$f" | tr -d ' ')
        types="$types$kind "
        at=$((at + 12 + len))
    done
    echo "${types% }"
}
