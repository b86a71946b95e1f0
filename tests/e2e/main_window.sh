#!/usr/bin/env bash
# Drives the real kelv binary in its own Xvfb server, the way a user does with the keyboard:
# dismisses the start message, looks up M269, copies the downstream list with Edit | Copy to
# clipboard and checks it against the bundled index; saves a picture of the window; looks up a
# name that is not in the index and dismisses "No match found"; looks up l21 straight away and
# checks that its shorter list replaced the first one; opens Edit | Settings and closes it
# with Escape, which writes the settings file; opens the dialog again and ends the program
# with Alt+F4 while it is open, which writes nothing.
#
# usage: main_window.sh KELV_BINARY SOURCE_DIR OUTPUT_DIR
set -euo pipefail

kelv=$1
source_dir=$2
output_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
index="$source_dir/data/SNP-Index.csv"
wait_seconds=30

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

cleanup() {
    stop_process "$kelv_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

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

look_up() {
    xdotool type --delay 30 "$1"
    xdotool key Return
}

settings_dialog=""

# Sets settings_dialog to the visible window captioned Settings. (xdotool search --name also
# matches the main window, whose WM_NAME is empty.)
settings_dialog_shown() {
    local window
    settings_dialog=""
    for window in $(visible_windows); do
        if [ "$(xdotool getwindowname "$window")" = "Settings" ]; then
            settings_dialog=$window
            return 0
        fi
    done
    return 1
}

# Opens Edit | Settings with the keyboard (Alt+E, then S) and gives the dialog the focus.
open_settings() {
    xdotool windowfocus --sync "$main_window"
    xdotool key alt+e
    wait_for "the Edit menu" find_other_window
    xdotool key s
    wait_for "the Settings dialog" settings_dialog_shown
    xdotool windowfocus --sync "$settings_dialog"
}

# The settings file holds the two sections and the eight keys in their order, with the
# values of a first run.
check_first_settings_file() {
    local expected actual
    expected=$(printf '%s\n' "[Folders]" "AppDataDir=$home/.config/Dunmarrow/KELV" "DownloadDir=$home/Downloads" \
        "ExportDir=$home/Desktop" "SNPFileName=SNP-Index.csv" "DownloadURL=" "" "[Settings]" "ShowMessage=1" \
        "WordWrap=0" "OpenPDF=1")
    # The built-in download address depends on the build; only its form is checked.
    actual=$(sed -E 's#^DownloadURL=https://[^/]+/downloads/SNP-Index.csv$#DownloadURL=#' "$settings_file")
    [ "$actual" = "$expected" ] || fail "kelv.ini after closing the Settings dialog holds:
$(cat "$settings_file")"
}

mkdir -p "$output_dir"

# A home of its own, holding the index where a first run looks for it, and nothing else of
# the user's environment: no XDG variables, no session bus.
home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop"
cp "$index" "$home/Downloads/SNP-Index.csv"
mkdir -m 700 "$work/runtime" "$work/screen"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -fbdir "$work/screen" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "Xvfb to choose a display" display_chosen
DISPLAY=":$(<"$work/display")"
export DISPLAY

env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
    LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$kelv" >"$work/kelv.log" 2>&1 &
kelv_pid=$!

wait_for "the main window and the start message" main_window_and_one_more
find_main_window || fail "no main window"
dismiss_message_box "the start message"

look_up M269
copy_and_check M269 --count 1535

eval "$(xdotool getwindowgeometry --shell "$main_window")"
python3 "$here/screenshot.py" "$work/screen/Xvfb_screen0" "$output_dir/e2e-m269.png" \
    "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "ok: picture of the window after the lookup saved as $output_dir/e2e-m269.png"

# Alt+R resets the form, which empties the entry box and puts the focus there.
xdotool key alt+r
look_up NOSUCHSNP
dismiss_message_box "No match found"

look_up l21
copy_and_check l21 --count 940

settings_file="$home/.config/Dunmarrow/KELV/kelv.ini"
[ ! -e "$settings_file" ] || fail "kelv.ini exists before the Settings dialog was ever closed"
open_settings
xdotool key Escape
wait_for "the Settings dialog to close" only_main_window_visible
[ -s "$settings_file" ] || fail "closing the Settings dialog with Escape wrote no kelv.ini"
check_first_settings_file
echo "ok: Edit | Settings, then Escape wrote kelv.ini with both sections and the keys in order"

rm "$settings_file"
open_settings
xdotool windowfocus --sync "$main_window"
xdotool key alt+F4
deadline=$((SECONDS + wait_seconds))
while kelv_running; do
    ((SECONDS < deadline)) || fail "kelv still runs ${wait_seconds}s after Alt+F4"
    sleep 0.05
done
status=0
wait "$kelv_pid" || status=$?
kelv_pid=""
main_window=""
other_window=""
[ "$status" -eq 0 ] || fail "kelv ended with status $status after Alt+F4"
echo "ok: Alt+F4 ended kelv with status 0"
[ ! -e "$settings_file" ] || fail "ending kelv with the Settings dialog open wrote kelv.ini"
echo "ok: ending kelv with the Settings dialog open wrote no kelv.ini"
