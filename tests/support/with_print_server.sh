#!/usr/bin/env bash
# Runs a command with a printing system of its own: a private CUPS scheduler whose only queue,
# a cups-pdf printer, is the default destination and writes each job as a PDF file into a
# folder of this run. The command finds the scheduler through CUPS_SERVER, as every CUPS
# client does, and gets KELV_PRINT_QUEUE (the queue's name) and KELV_PRINT_OUT (the folder of
# the printed files). The system's own scheduler and queues are never touched; everything
# made here goes when the command ends, so the script can run any number of times, and
# side by side.
#
# cups-pdf runs as root, so the scheduler must too: run by another user the script exits
# with 77, which the tests register as "skipped".
#
# usage: with_print_server.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: a private CUPS scheduler with a cups-pdf printer needs root" >&2
    exit 77
fi
for tool in cupsd lpadmin lpstat /usr/lib/cups/backend/cups-pdf; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps" >&2; exit 1; }
done
ppd=$(find /usr/share/ppd/cups-pdf -name 'CUPS-PDF_opt.ppd' -print -quit 2>/dev/null || true)
[ -n "$ppd" ] || { echo "missing the cups-pdf PPD: run scripts/install-deps" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kelv-cups.XXXXXX")
# The filters run as the user lp and must reach the spool and temporary folders.
chmod 755 "$work"
queue="kelv_pdf_$$"
# cups-pdf reads the settings of a queue whose device is cups-pdf:/NAME from this file.
queue_conf="/etc/cups/cups-pdf-$queue.conf"
cupsd_pid=""

cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -f "$queue_conf"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mkdir -p "$work/conf" "$work/spool" "$work/cache" "$work/state" "$work/log" "$work/out" "$work/tmp"
chown root:lp "$work/tmp"
chmod 1770 "$work/tmp"
socket="$work/cups.sock"

cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing Off
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
User lp
Group lp
CONF
cat >"$queue_conf" <<CONF
Out $work/out
AnonDirName $work/out
Log $work/log
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
deadline=$((SECONDS + 30))
until lpstat -h "$socket" -r >/dev/null 2>&1; do
    if ! kill -0 "$cupsd_pid" 2>/dev/null || ((SECONDS >= deadline)); then
        echo "the private CUPS scheduler did not start" >&2
        cat "$work/log/cupsd.out" "$work/log/error_log" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.05
done

# pdftocairo turns the job into PostScript with real fonts, so that the text of the printed
# PDF can still be read back. A scheduler that has just started may still drop a connection
# now and then, so the set-up is tried again until the deadline.
until output=$(lpadmin -h "$socket" -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
    -o pdftops-renderer-default=pdftocairo 2>&1) && output=$(lpadmin -h "$socket" -d "$queue" 2>&1); do
    if ((SECONDS >= deadline)); then
        echo "cannot set up the cups-pdf queue: $output" >&2
        exit 1
    fi
    sleep 0.05
done

status=0
CUPS_SERVER="$socket" KELV_PRINT_QUEUE="$queue" KELV_PRINT_OUT="$work/out" "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$work/log/error_log" ]; then
    echo "--- CUPS error log" >&2
    tail -n 30 "$work/log/error_log" >&2
fi
exit "$status"
