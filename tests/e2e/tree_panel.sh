#!/usr/bin/env bash
# Drives View | Haplogroup Tree in the real kelv binary in its own Xvfb server: shows the panel
# with the keyboard (Alt+V, then T), checks that the settings file remembers it, looks up M269,
# checks the downstream list on the clipboard as without the panel, and saves a picture of the
# window with the panel open.
#
# usage: tree_panel.sh KELV_BINARY SOURCE_DIR OUTPUT_DIR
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

settings_remember_panel() {
    grep -qx "HaplogroupTree=1" "$settings_file" 2>/dev/null
}

mkdir -p "$output_dir"

# A home of its own with the index where a first run looks for it, and no start message.
home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop" "$home/.config/Dunmarrow/KELV"
cp "$index" "$home/Downloads/SNP-Index.csv"
settings_file="$home/.config/Dunmarrow/KELV/kelv.ini"
printf '[Settings]\nShowMessage=0\n' >"$settings_file"

start_xvfb
start_kelv "$home" "$kelv"
wait_for "the main window" find_main_window
xdotool windowfocus --sync "$main_window"

xdotool key alt+v
wait_for "the View menu" find_other_window
xdotool key t
wait_for "the View menu to close" only_main_window_visible
wait_for "kelv.ini to remember the panel" settings_remember_panel
echo "ok: View | Haplogroup Tree, chosen with Alt+V and T, is remembered in kelv.ini"

xdotool windowfocus --sync "$main_window"
look_up M269
copy_and_check M269 --count 1535

# The pointer to the corner of the screen, out of the picture.
xdotool mousemove 1023 767
eval "$(xdotool getwindowgeometry --shell "$main_window")"
python3 "$here/screenshot.py" "$work/screen/Xvfb_screen0" "$output_dir/e2e-tree-panel.png" \
    "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "ok: picture of the window with the tree panel saved as $output_dir/e2e-tree-panel.png"

quit_with_alt_f4
