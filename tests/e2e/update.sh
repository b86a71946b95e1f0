#!/usr/bin/env bash
# File | Update Index in the real program, from an HTTP server on the loopback interface:
# the index file is replaced by the served one, the previous file is kept beside it under the
# date of its last change, the comparison window lists what changed from the kept copy (read
# through its Copy button), the window looks up a SNP that only the new index has, and a
# second update of the same file says that the index is up to date.
#
# usage: update.sh KELV_BINARY SOURCE_DIR
set -euo pipefail

kelv=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
index="$source_dir/data/SNP-Index.csv"
wait_seconds=30
server_pid=""

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
trap 'stop_process "$server_pid"; end_session' EXIT
trap 'exit 1' INT TERM HUP

# The newer index on the server: the bundled one with one SNP added, two removed and three
# moved to a renamed branch.
site="$work/site"
mkdir "$site"
{
    awk -F, 'BEGIN { OFS = "," }
        $1 == "U106" || $1 == "Z290" { next }
        $1 == "L21" { $2 = "R1b1a2a1a2d" }
        $1 == "DF13" { $2 = "R1b1a2a1a2d1" }
        $1 == "M222" { $2 = "R1b1a2a1a2d1a1a1a1" }
        { print }' "$index"
    printf 'KELV-E2E-1,R1b1a2a1a2c,,,,\r\n'
} >"$site/SNP-Index.csv"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$work/server.log" 2>&1 &
server_pid=$!
server_listening() {
    grep -q 'port [0-9]*' "$work/server.log"
}
wait_for "the loopback HTTP server" server_listening
port=$(grep -o 'port [0-9]*' "$work/server.log" | head -n 1 | cut -d' ' -f2)

home="$work/home"
downloads="$home/Downloads"
mkdir -p "$downloads" "$home/Documents" "$home/Desktop" "$home/.config/Dunmarrow/KELV"
cp "$index" "$downloads/SNP-Index.csv"
touch -d '2015-06-01 12:00' "$downloads/SNP-Index.csv"
printf '[Folders]\nDownloadURL=http://127.0.0.1:%s/SNP-Index.csv\n[Settings]\nShowMessage=0\n' "$port" \
    >"$home/.config/Dunmarrow/KELV/kelv.ini"

start_xvfb
start_kelv "$home" "$kelv"
wait_for "the main window" find_main_window
xdotool windowfocus --sync "$main_window"

# Once the comparison window is open, it stays open beside the main window.
compare_window=""
# A visible window of kelv other than the main and the comparison window: a menu or a box.
popup_shown() {
    local window
    for window in $(visible_windows); do
        if [ "$window" != "$main_window" ] && [ "$window" != "$compare_window" ]; then
            return 0
        fi
    done
    return 1
}

update_index() {
    xdotool windowfocus --sync "$main_window"
    xdotool key alt+f
    wait_for "the File menu" popup_shown
    xdotool key u
}

index_replaced() {
    cmp -s "$site/SNP-Index.csv" "$downloads/SNP-Index.csv"
}

progress_dialog_gone() {
    ! find_window_titled "Update Index"
}

update_index
wait_for "the served index to replace the index file" index_replaced
wait_for "the progress dialog to close" progress_dialog_gone
cmp -s "$index" "$downloads/SNP-Index.2015-06-01.csv" ||
    fail "the previous index is not kept as SNP-Index.2015-06-01.csv: $(ls -A "$downloads")"
[ "$(ls -A "$downloads" | wc -l)" -eq 2 ] || fail "the Downloads folder holds more than the two files: $(ls -A "$downloads")"
echo "ok: File | Update Index replaced the index file and kept the previous one as SNP-Index.2015-06-01.csv"

clipboard_holds() {
    xclip -o -selection clipboard 2>/dev/null | grep -q "$1"
}

# The comparison window opens on its own; nothing was looked up, so it lists every change.
# Its Copy button (Alt+C) puts them on the clipboard, once the comparison is over.
expected=$(printf '%s\n' \
    $'Change\tSNP\tOld haplogroup\tNew haplogroup' \
    $'Added\tKELV-E2E-1\t\tR1b1a2a1a2c' \
    $'Removed\tU106\tR1b1a2a1a1\t' \
    $'Removed\tZ290\tR1b1a2a1a2c\t' \
    $'Moved\tDF13\tR1b1a2a1a2c1\tR1b1a2a1a2d1' \
    $'Moved\tL21\tR1b1a2a1a2c\tR1b1a2a1a2d' \
    $'Moved\tM222\tR1b1a2a1a2c1a1a1a1\tR1b1a2a1a2d1a1a1a1')
changes_copied() {
    xdotool windowfocus --sync "$compare_window"
    xdotool key alt+c
    [ "$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')" = "$expected" ]
}
wait_for "the comparison window" find_window_titled "What changed"
compare_window=$titled_window
wait_for "1 added, 2 removed and 3 moved SNPs copied from the comparison window" changes_copied
echo "ok: the comparison window lists 1 added, 2 removed and 3 moved SNPs"

# The SNP only the new index has is found, and its list can be copied: a line that begins
# with the SNP, which the comparison's copy has not.
xdotool windowfocus --sync "$main_window"
look_up KELV-E2E-1
xdotool key alt+e
wait_for "the Edit menu" popup_shown
xdotool key c
wait_for "KELV-E2E-1 on the clipboard" clipboard_holds $'^KELV-E2E-1\t'
echo "ok: the window looks up KELV-E2E-1 in the updated index"

update_index
answer_message_box "The index is up to date" KELV Return
[ "$(ls -A "$downloads" | wc -l)" -eq 2 ] || fail "an update to the same index changed the folder: $(ls -A "$downloads")"
echo "ok: a second update of the same index changed nothing"

quit_with_alt_f4
