# Sourced by the desktop checks: starts the game in a window under Xvfb and follows it.
# Needs GAME, WORK and HERE set.

# Whether a process runs (one that has ended but is not yet waited for does not).
running() { case $(ps -o stat= -p "$1" 2>/dev/null) in "" | *Z*) return 1 ;; esac; }

# Starts the game with the arguments given, its output in the log named first, and waits
# for its window; sets PID and WID.
start_window() {
    LOG=$1
    shift
    "$GAME" "$@" >"$LOG" 2>&1 &
    PID=$!
    WID=""
    for _ in $(seq 1 600); do
        WID=$(xdotool search --name "^Buzzwork$" 2>/dev/null | head -1) && [ -n "$WID" ] && break
        running $PID || break
        sleep 0.1
    done
    [ -n "$WID" ] || { echo "FAIL: no game window"; cat "$LOG"; kill $PID; exit 1; }
}

# Waits until the game's live state makes a condition true (see wait_state.py).
wait_state() { python3 "$HERE/wait_state.py" "$LIVE" "$PID" "$@"; }
