#!/usr/bin/env bash
# Installs the build tree into a temporary prefix, as `cmake --install` does for a user, and
# checks what the desktop needs of it: kelv reached through a relative link on the PATH with
# its help files, its translation catalogues and the bundled index with its trunk beside the
# real executable, a valid menu entry whose command and icon exist in the prefix, the icon in
# every hicolor size, and AppStream data that appstreamcli accepts without the network.
#
# usage: install_tree.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$work/usr"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
app="$prefix/lib/kelv"

link=$(readlink "$prefix/bin/kelv") || fail "bin/kelv is not a symbolic link"
[[ $link != /* ]] || fail "bin/kelv points to the absolute path $link, which breaks when the tree moves"
[ "$(readlink -f "$prefix/bin/kelv")" = "$app/kelv" ] || fail "bin/kelv leads to $(readlink -f "$prefix/bin/kelv")"
[ -x "$app/kelv" ] || fail "lib/kelv/kelv is not executable"
echo "ok: bin/kelv is the relative link $link to lib/kelv/kelv"

for manual in kelv.pdf kelv.de.pdf; do
    [ "$(head -c 5 "$app/$manual" 2>/dev/null)" = "%PDF-" ] || fail "no PDF help file lib/kelv/$manual beside kelv"
done
for language in de es fr nl; do
    [ -s "$app/translations/kelv_$language.qm" ] || fail "no catalogue lib/kelv/translations/kelv_$language.qm"
done
for file in SNP-Index.csv tree-trunk.tsv README.md; do
    cmp -s "$source_dir/data/$file" "$app/data/$file" || fail "lib/kelv/data/$file differs from data/$file"
done
echo "ok: the help files, the catalogues and the bundled index with its trunk and attribution lie beside kelv"

desktop="$prefix/share/applications/kelv.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects kelv.desktop"
field() { sed -n "s/^$1=//p" "$desktop"; }
command=$(field Exec)
command=${command%% *}
[ -L "$prefix/bin/$command" ] || fail "the menu entry runs '$command', which the prefix does not install"
icon=$(field Icon)
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "icons/hicolor/${size}x${size}/apps/$icon.png is not a $size x $size PNG"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
echo "ok: kelv.desktop is valid, runs bin/$command and shows the icon $icon, found in every size"

# The id lies in the reserved .example domain, which appstreamcli cannot tell from a typing
# slip; everything else it finds fails the check.
appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$prefix" ||
    fail "appstreamcli rejects the installed AppStream data"
echo "ok: appstreamcli validates the AppStream data with the menu entry it names"
