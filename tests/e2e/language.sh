#!/usr/bin/env bash
# Runs the real kelv binary under LANG=de_DE.UTF-8 in its own Xvfb server, with no index in
# the home: the download offer comes captioned "Warnung" and is answered with Qt's German
# standard button (Alt+J, "&Ja"; English has no J), which hands the download address to the
# desktop; the file dialog that follows carries the German caption; after the start message,
# Edit | Settings is reached through the German menu (Alt+B, E) and shows "Einstellungen";
# Help | User Manual (Alt+H, H) hands the German manual kelv.de.pdf to the desktop's opener.
#
# usage: language.sh KELV_BINARY
set -euo pipefail

kelv=$1
here=$(cd "$(dirname "$0")" && pwd)
wait_seconds=30

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
trap end_session EXIT
trap 'exit 1' INT TERM HUP

# The opener that Qt hands addresses and files to on a desktop it does not know.
mkdir "$work/opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$work/opened" >"$work/opener/xdg-open"
chmod +x "$work/opener/xdg-open"
kelv_path="$work/opener:$PATH"
kelv_lang=de_DE.UTF-8

opened_lines() {
    [ -f "$work/opened" ] && [ "$(wc -l <"$work/opened")" -ge "$1" ]
}

home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop"

start_xvfb
start_kelv "$home" "$kelv"

answer_message_box "the download offer" "Warnung" alt+j
wait_for "the download address handed to xdg-open" opened_lines 1
echo "ok: Qt's German Ja (Alt+J) accepted the download offer"

# After a pause, the message about the download, then the file dialog.
answer_message_box "the message after the download" "KELV" Return
answer_message_box "the file dialog" "Y-DNA-SNP-Indexdatei" Escape

wait_for "the main window and the start message" main_window_and_one_more
find_main_window || fail "no main window"
dismiss_message_box "the start message"

xdotool key alt+b
wait_for "the Bearbeiten menu" find_other_window
xdotool key e
wait_for "the Settings dialog" find_window_titled "Einstellungen"
xdotool windowfocus --sync "$titled_window"
xdotool key Escape
wait_for "the Settings dialog to close" only_main_window_visible
echo "ok: Bearbeiten | Einstellungen (Alt+B, E) showed the dialog Einstellungen"

xdotool windowfocus --sync "$main_window"
xdotool key alt+h
wait_for "the Hilfe menu" find_other_window
xdotool key h
wait_for "the manual handed to xdg-open" opened_lines 2
expected="file://$(cd "$(dirname "$kelv")" && pwd)/kelv.de.pdf"
manual=$(sed -n 2p "$work/opened")
[ "$manual" = "$expected" ] || fail "Hilfe | Handbuch opened '$manual', expected '$expected'"
echo "ok: Hilfe | Handbuch (Alt+H, H) handed $expected to xdg-open"
wait_for "the Hilfe menu to close" only_main_window_visible
quit_with_alt_f4
