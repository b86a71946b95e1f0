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

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
trap end_session EXIT
trap 'exit 1' INT TERM HUP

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

# A home of its own, holding the index where a first run looks for it.
home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop"
cp "$index" "$home/Downloads/SNP-Index.csv"

start_xvfb
start_kelv "$home" "$kelv"

wait_for "the main window and the start message" main_window_and_one_more
find_main_window || fail "no main window"
dismiss_message_box "the start message"

look_up M269
copy_and_check M269 --count 1535

# The pointer to the corner of the screen, out of the picture.
xdotool mousemove 1023 767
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
quit_with_alt_f4
[ ! -e "$settings_file" ] || fail "ending kelv with the Settings dialog open wrote kelv.ini"
echo "ok: ending kelv with the Settings dialog open wrote no kelv.ini"
