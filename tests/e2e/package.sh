#!/usr/bin/env bash
# Builds the Debian package from this build tree, has lintian judge it and installs it with
# dpkg; checks its copyright file and changelog; starts the installed kelv the way its menu
# entry does, in an Xvfb server of its own with a home of its own; opens Help | User Manual
# and checks that the installed help file reaches the desktop's opener (a stand-in xdg-open
# first on the PATH records what it is asked to open); purges the package and checks that
# none of its files is left behind.
# Needs root, and a machine where no kelv package is installed: skipped (77) otherwise.
#
# usage: package.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail

source_dir=$1
build_dir=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
wait_seconds=30

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root"
    exit 77
fi

# shellcheck source=SCRIPTDIR/kelv_session.sh
source "$here/kelv_session.sh"
installed=""
finish() {
    end_session
    if [ -n "$installed" ]; then
        dpkg --purge kelv >/dev/null 2>&1 || echo "could not purge the kelv package" >&2
    fi
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# Test runs of other build trees install and remove the same package: one at a time.
exec 9>/run/lock/kelv-package-test.lock
flock --wait 300 9 || fail "another run of this test kept the package lock for 300s"
package_status=$(dpkg-query -W -f='${db:Status-Status}' kelv 2>/dev/null || true)
if [ -n "$package_status" ] && [ "$package_status" != not-installed ]; then
    echo "SKIP: a kelv package is on this machine ($package_status); this test would replace and remove it"
    exit 77
fi

deb=$("$source_dir/scripts/package" "$build_dir" "$work/packages" | tail -n 1)
[ "$(basename "$deb")" = "kelv_${version}_amd64.deb" ] || fail "scripts/package made '$deb'"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" ||
        fail "the package does not depend on $needed: Depends: $depends"
done
echo "ok: scripts/package made $(basename "$deb"), depending on the Qt 6 runtime: $depends"

# Debian's own judgement of the package: no error and no warning left, each warning that
# stays being overridden in the package with its reason.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(cat "$work/lintian.log")"
echo "ok: lintian passes the package$( [ -s "$work/lintian.log" ] && printf ', noting:\n%s' "$(cat "$work/lintian.log")")"

installed=yes
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$work/dpkg.log")"
dpkg -L kelv >"$work/files"
[ -f /usr/lib/kelv/kelv.pdf ] || fail "the package installs no help file beside kelv"
[ -f /usr/lib/kelv/kelv.de.pdf ] || fail "the package installs no German help file beside kelv"
for language in de es fr nl; do
    [ -f "/usr/lib/kelv/translations/kelv_$language.qm" ] || fail "the package installs no kelv_$language.qm"
done
head -n 1 /usr/share/doc/kelv/copyright | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the package installs no machine-readable /usr/share/doc/kelv/copyright"
for data in data/SNP-Index.csv data/tree-trunk.tsv; do
    grep -qx "Files: $data" /usr/share/doc/kelv/copyright || fail "the copyright file has no stanza for $data"
done
zcat /usr/share/doc/kelv/changelog.gz | head -n 1 | grep -q "^kelv ($version) " ||
    fail "the package's changelog does not begin with version $version"
echo "ok: dpkg installed kelv"

# The opener that Qt hands files to on a desktop it does not know.
mkdir "$work/opener"
cat >"$work/opener/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
EOF
chmod +x "$work/opener/xdg-open"
kelv_path="$work/opener:/usr/bin:/bin"

desktop=/usr/share/applications/kelv.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
resolved=$(PATH=$kelv_path command -v "$command") || fail "the menu entry's command '$command' is not on the PATH"
echo "ok: the menu entry runs $command, which is $resolved -> $(readlink -f "$resolved")"

home="$work/home"
mkdir -p "$home/Downloads" "$home/Documents" "$home/Desktop"
cp /usr/lib/kelv/data/SNP-Index.csv "$home/Downloads/"

start_xvfb
# shellcheck disable=SC2086 # the Exec line is a command with its arguments
start_kelv "$home" $command
wait_for "the main window and the start message" main_window_and_one_more
find_main_window || fail "no main window"
dismiss_message_box "the start message"

opened() {
    [ -s "$work/opened" ]
}
xdotool key alt+h
wait_for "the Help menu" find_other_window
xdotool key u
wait_for "the help file handed to xdg-open" opened
expected="file:///usr/lib/kelv/kelv.pdf"
[ "$(cat "$work/opened")" = "$expected" ] ||
    fail "Help | User Manual opened '$(cat "$work/opened")', expected '$expected'"
echo "ok: Help | User Manual handed $expected to xdg-open"
wait_for "the Help menu to close" only_main_window_visible
quit_with_alt_f4

dpkg --purge kelv >"$work/dpkg.log" 2>&1 || fail "dpkg --purge failed: $(cat "$work/dpkg.log")"
installed=""
package_status=$(dpkg-query -W -f='${db:Status-Status}' kelv 2>/dev/null || true)
[ -z "$package_status" ] || [ "$package_status" = not-installed ] ||
    fail "after purging, dpkg still knows kelv as $package_status"
left=()
while read -r path; do
    if [ ! -d "$path" ] && { [ -e "$path" ] || [ -L "$path" ]; }; then
        left+=("$path")
    fi
done <"$work/files"
[ ! -e /usr/lib/kelv ] || left+=(/usr/lib/kelv)
[ ${#left[@]} -eq 0 ] || fail "left behind after purging: ${left[*]}"
echo "ok: dpkg --purge removed every file of the package and its folder /usr/lib/kelv"
