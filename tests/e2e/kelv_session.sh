# shellcheck shell=bash
# Sourced by the end-to-end scripts: a temporary folder ($work), an Xvfb server of their
# own, the kelv process in it, and the waits and window look-ups that drive it with xdotool.
# The sourcing script sets wait_seconds and calls end_session when it exits.
: "${wait_seconds:?the sourcing script sets wait_seconds}"

work=$(mktemp -d)
xvfb_pid=""
kelv_pid=""
main_window=""
other_window=""

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

end_session() {
    stop_process "$kelv_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    for log in "$work/kelv.log" "$work/xvfb.log"; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log")" >&2
            tail -n 40 "$log" >&2
        fi
    done
    exit 1
}

kelv_running() {
    [ -n "$kelv_pid" ] && kill -0 "$kelv_pid" 2>/dev/null
}

# wait_for DESCRIPTION COMMAND...: runs COMMAND until it succeeds; fails after $wait_seconds
# or as soon as kelv has gone.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        if [ -n "$kelv_pid" ] && ! kelv_running; then
            fail "kelv exited while waiting for $what"
        fi
        if ((SECONDS >= deadline)); then
            fail "timed out after ${wait_seconds}s waiting for $what"
        fi
        sleep 0.05
    done
}

display_chosen() {
    local number
    read -r number 2>/dev/null <"$work/display" && [[ $number =~ ^[0-9]+$ ]]
}

# Starts Xvfb on a free display and exports DISPLAY. The screen is kept as an XWD file in
# $work/screen, from which screenshot.py takes pictures.
start_xvfb() {
    mkdir -m 700 "$work/screen"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -fbdir "$work/screen" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for "Xvfb to choose a display" display_chosen
    DISPLAY=":$(<"$work/display")"
    export DISPLAY
}

# start_kelv HOME COMMAND...: runs COMMAND in the background with HOME and nothing else of the
# user's environment (no XDG variables, no session bus); PATH is $kelv_path when set, LANG is
# $kelv_lang when set (else en_US.UTF-8), and the printing system is the one CUPS_SERVER names
# when it is set.
start_kelv() {
    local home=$1
    shift
    [ -d "$work/runtime" ] || mkdir -m 700 "$work/runtime"
    env -i PATH="${kelv_path:-$PATH}" HOME="$home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
        ${CUPS_SERVER:+CUPS_SERVER="$CUPS_SERVER"} \
        LANG="${kelv_lang:-en_US.UTF-8}" QT_QPA_PLATFORM=xcb "$@" >"$work/kelv.log" 2>&1 &
    kelv_pid=$!
}

visible_windows() {
    xdotool search --onlyvisible --pid "$kelv_pid" 2>/dev/null || true
}

window_area() {
    local WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo $((WIDTH * HEIGHT))
}

# The main window has no caption to search for; it is the largest window of the process.
find_main_window() {
    local window best="" best_area=0 area
    for window in $(visible_windows); do
        area=$(window_area "$window")
        if ((area > best_area)); then
            best=$window
            best_area=$area
        fi
    done
    main_window=$best
    [ -n "$main_window" ]
}

# Sets other_window to a visible window of kelv other than the main window, if there is one.
find_other_window() {
    local window
    other_window=""
    for window in $(visible_windows); do
        if [ "$window" != "$main_window" ]; then
            other_window=$window
            return 0
        fi
    done
    return 1
}

only_main_window_visible() {
    ! find_other_window && [ "$(visible_windows)" = "$main_window" ]
}

main_window_and_one_more() {
    [ "$(visible_windows | wc -l)" -ge 2 ]
}

# Waits for a message box, checks its caption, and closes it with Return.
dismiss_message_box() {
    local what=$1
    wait_for "$what" find_other_window
    local title
    title=$(xdotool getwindowname "$other_window")
    [ "$title" = "KELV" ] || fail "$what has the caption '$title', expected 'KELV'"
    xdotool windowfocus --sync "$other_window"
    xdotool key Return
    wait_for "$what to close" only_main_window_visible
    echo "ok: $what shown with the caption KELV and closed with Return"
    xdotool windowfocus --sync "$main_window"
}

# Sets titled_window to a visible window of kelv, other than the main window, with this caption.
titled_window=""
find_window_titled() {
    local window
    titled_window=""
    for window in $(visible_windows); do
        if [ "$window" != "$main_window" ] && [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
            titled_window=$window
            return 0
        fi
    done
    return 1
}

window_gone() {
    ! visible_windows | grep -qx "$1"
}

# answer_message_box DESCRIPTION CAPTION KEY: waits for a message box (or another dialog)
# with this caption, presses KEY in it (Return, alt+n...) and waits for it to close. Other
# windows, such as a progress dialog, may come and go meanwhile.
answer_message_box() {
    local what=$1 caption=$2 key=$3
    wait_for "$what with the caption $caption" find_window_titled "$caption"
    local box=$titled_window
    xdotool windowfocus --sync "$box"
    xdotool key "$key"
    wait_for "$what to close" window_gone "$box"
    echo "ok: $what shown with the caption $caption and answered with $key"
    # Before the main window is shown (during the start-up), there is none to return to.
    [ -z "$main_window" ] || xdotool windowfocus --sync "$main_window"
}

# Types a SNP name into the focused entry box and presses Enter.
look_up() {
    xdotool type --delay 30 "$1"
    xdotool key Return
}

# Ends kelv with Alt+F4 and checks that it exits with status 0.
quit_with_alt_f4() {
    xdotool key alt+F4
    local deadline=$((SECONDS + wait_seconds))
    while kelv_running; do
        ((SECONDS < deadline)) || fail "kelv still runs ${wait_seconds}s after Alt+F4"
        sleep 0.05
    done
    local status=0
    wait "$kelv_pid" || status=$?
    kelv_pid=""
    main_window=""
    other_window=""
    [ "$status" -eq 0 ] || fail "kelv ended with status $status after Alt+F4"
    echo "ok: Alt+F4 ended kelv with status 0"
}

# The clipboard checks below need $index, the index file kelv was started on, and $here, the
# folder of these scripts.
clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

clipboard_differs_from() {
    local text
    text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && [ "$text" != "$1" ]
}

# Copies the result grid with Edit | Copy to clipboard (Alt+E, then C) and checks the
# clipboard against the index. The clipboard is first set to a marker, so that a copy that
# does not happen leaves the marker and fails instead of passing on an older copy.
copy_and_check() {
    local snp=$1
    shift
    local marker="clipboard before copying $snp"
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    wait_for "the marker on the clipboard" clipboard_is "$marker"
    xdotool key alt+e
    wait_for "the Edit menu" find_other_window
    xdotool key c
    wait_for "the Edit menu to close" only_main_window_visible
    wait_for "the list of $snp on the clipboard" clipboard_differs_from "$marker"
    xclip -o -selection clipboard >"$work/clipboard-$snp.txt"
    python3 "$here/check_clipboard.py" "$index" "$snp" "$work/clipboard-$snp.txt" "$@" ||
        fail "the clipboard after looking up $snp is not its downstream list"
    echo "ok: Edit | Copy to clipboard put the downstream list of $snp on the clipboard"
}
