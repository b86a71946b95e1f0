#!/usr/bin/env bash
# Drives the real kelv binary in its own Xvfb server through one output command, the way a
# user does with the keyboard, with "Open PDF Files" off and no start message in the settings
# file. Looks up M269, then:
#   export  presses e&Xport (Alt+X), answers No to "Data export complete / Open .pdf file?",
#           and checks ~/Desktop/KELV.pdf: US Letter pages, each headed and numbered
#           "Page N", the title row on the first page only, the downstream list of M269 in
#           haplogroup order, every font embedded.
#   print   presses &Print (Alt+P), answers Yes to the question about the long list, closes
#           "Print operation completed", and checks the PDF that the default printer, a
#           cups-pdf queue, wrote: each page headed and numbered. Run it inside
#           tests/support/with_print_server.sh, which provides that printer.
#
# usage: output.sh KELV_BINARY SOURCE_DIR export|print
set -euo pipefail

kelv=$1
source_dir=$2
command=$3
here=$(cd "$(dirname "$0")" && pwd)
index="$source_dir/data/SNP-Index.csv"
header="Y-DNA SNP M269 and its known downstream SNPs"

wait_seconds=30

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
trap end_session EXIT
trap 'exit 1' INT TERM HUP

check_fonts_embedded() {
    local not_embedded
    not_embedded=$(pdffonts "$1" | tail -n +3 | awk '$(NF-4) != "yes"')
    [ -z "$not_embedded" ] || fail "fonts not embedded in $1: $not_embedded"
    echo "ok: every font of $(basename "$1") is embedded"
}

pdf_complete() {
    pdfinfo "$1" >/dev/null 2>&1
}

printed_file=""
one_file_printed() {
    [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] || return 1
    local files=("$KELV_PRINT_OUT"/*.pdf)
    [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] && pdf_complete "${files[0]}" || return 1
    printed_file=${files[0]}
}

case $command in
export | print) ;;
*) fail "unknown command $command" ;;
esac
if [ "$command" = print ] && [ -z "${CUPS_SERVER:-}" ]; then
    fail "print needs the printer of tests/support/with_print_server.sh"
fi

# A home of its own holding the index where a first run looks for it, and settings without
# the start message and with "Open PDF Files" off.
home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop" "$home/.config/Dunmarrow/KELV"
cp "$index" "$home/Downloads/SNP-Index.csv"
printf '[Settings]\nShowMessage=0\nOpenPDF=0\n' >"$home/.config/Dunmarrow/KELV/kelv.ini"

start_xvfb
start_kelv "$home" "$kelv"
wait_for "the main window" find_main_window
xdotool windowfocus --sync "$main_window"
look_up M269

if [ "$command" = export ]; then
    pdf="$home/Desktop/KELV.pdf"
    xdotool key alt+x
    answer_message_box "the question after the export" Warning alt+n
    pdf_complete "$pdf" || fail "no complete $pdf after the export"
    python3 "$here/check_pdf.py" "$index" M269 "$pdf" --header "$header" --page-number "Page {}" \
        --size 612,792 || fail "the exported file is not the downstream list of M269"
    check_fonts_embedded "$pdf"
else
    xdotool key alt+p
    answer_message_box "the question about the long list" Warning alt+y
    answer_message_box "Print operation completed" KELV Return
    wait_seconds=180 wait_for "the printer to write the job" one_file_printed
    python3 "$here/check_pdf.py" "$index" M269 "$printed_file" --header "$header" --page-number "{}" ||
        fail "the printed file is not the downstream list of M269"
fi

quit_with_alt_f4
