#!/usr/bin/env bash
# Edit | Test Results in the real program: opens the dialog with Alt+E, T, pastes a list of
# backbone and R1b positives from the clipboard, presses its look-up button (Alt+L) once the
# list is read, closes the dialog with Escape and checks, through Edit | Copy to clipboard,
# that the main window looked up the first SNP of the terminal haplogroup R1b1a2a1a2c1.
#
# usage: test_results.sh KELV_BINARY SOURCE_DIR
set -euo pipefail

kelv=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
index="$source_dir/data/SNP-Index.csv"
wait_seconds=30
results="M168+ M89+ M9+ M45+ M207+ M173+ M343+ M269+ L23+ L51+ P312+ L21+ DF13+"
terminal=R1b1a2a1a2c1
# The first SNP of the terminal haplogroup in the index's order.
first_snp=CTS241

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
trap end_session EXIT
trap 'exit 1' INT TERM HUP

home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop" "$home/.config/Dunmarrow/KELV"
cp "$index" "$home/Downloads/SNP-Index.csv"
printf '[Settings]\nShowMessage=0\n' >"$home/.config/Dunmarrow/KELV/kelv.ini"

start_xvfb
start_kelv "$home" "$kelv"
wait_for "the main window" find_main_window
xdotool windowfocus --sync "$main_window"

xdotool key alt+e
wait_for "the Edit menu" find_other_window
xdotool key t
wait_for "the Test Results dialog" find_window_titled "Test Results"
dialog=$titled_window
echo "ok: Alt+E, T opened Test Results"

printf '%s' "$results" | xclip -i -selection clipboard >/dev/null 2>&1
wait_for "the list on the clipboard" clipboard_is "$results"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+v

main_window_focused() {
    [ "$(xdotool getwindowfocus)" = "$main_window" ]
}

# The button is enabled once the pasted list is read; until then Alt+L does nothing. Once it
# looks up, the main window takes the keyboard focus, which it is given a second to show
# before the dialog is focused and Alt+L pressed again.
look_up_terminal() {
    xdotool windowfocus --sync "$dialog"
    xdotool key alt+l
    local tries
    for tries in {1..20}; do
        main_window_focused && return 0
        sleep 0.05
    done
    return 1
}
wait_for "the look-up button to look up the terminal haplogroup" look_up_terminal
echo "ok: the look-up button brought the main window to the front"

xdotool windowfocus --sync "$dialog"
xdotool key Escape
wait_for "Escape to close Test Results" window_gone "$dialog"
echo "ok: Escape closed Test Results"

xdotool windowfocus --sync "$main_window"
copy_and_check "$first_snp"
shown=$(sed -n 2p "$work/clipboard-$first_snp.txt" | cut -f2)
[ "$shown" = "$terminal" ] || fail "the window looked up the haplogroup '$shown', expected $terminal"
echo "ok: the list read as $terminal, whose first SNP $first_snp the window looked up"

quit_with_alt_f4
