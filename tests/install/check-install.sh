#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr (or unpacks the
# Debian package built from it) and checks what a desktop and a user get: the
# files where they belong, each desktop entry, icon, MIME type and metainfo file
# consistent with the others and accepted by its validator, the help pages,
# the manual pages, the licence and changelog, and the installed programs at work.
#   check-install.sh BUILD-FOLDER|PACKAGE.deb SOURCE-FOLDER VERSION
set -uo pipefail
from=$1 source=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
if [ -d "$from" ]; then
    if ! DESTDIR="$dest" cmake --install "$from" --prefix /usr >"$dest/install.log" 2>&1; then
        cat "$dest/install.log"
        echo "FAIL: cmake --install"
        exit 1
    fi
else
    dpkg-deb -x "$from" "$dest" || { echo "FAIL: dpkg-deb -x $from"; exit 1; }
    field() { dpkg-deb -f "$from" "$1"; }
    [ "$(field Package)" = qhcalc ] || fail "the package is named '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)'"
    # Dependencies read from the programs: the Qt libraries they link.
    for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6; do
        field Depends | grep -q "\b$library\b" || fail "the package does not depend on $library"
    done
    for program in bin/qhCalc bin/qhCalcS bin/qhcalc-cli libexec/qhcalc/qhcalc-cli-qt; do
        file "$dest/usr/$program" | grep -q ', stripped' || fail "usr/$program is not stripped"
    done
fi
root=$dest/usr

app=org.example.qinghe_calc.qhcalc
lite=org.example.qinghe_calc.qhcalcs
doctype=application/x-qhsoft-calculator-file
docicon=application-x-qhsoft-calculator-file

# ---- layout ----
for program in qhCalc qhCalcS qhcalc-cli; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not an installed program"
done
# The console's commands that need Qt run in a second program that qhcalc-cli starts.
[ -x "$root/libexec/qhcalc/qhcalc-cli-qt" ] || fail "libexec/qhcalc/qhcalc-cli-qt is not installed"
data_files=(
    "share/applications/$app.desktop"
    "share/applications/$lite.desktop"
    "share/mime/packages/$app.xml"
    "share/metainfo/$app.metainfo.xml"
    "share/metainfo/$lite.metainfo.xml"
    share/man/man1/qhCalc.1.gz
    share/man/man1/qhCalcS.1.gz
    share/man/man1/qhcalc-cli.1.gz
    share/doc/qhcalc/copyright
    share/doc/qhcalc/changelog.gz
    "share/icons/hicolor/scalable/apps/$app.svg"
    "share/icons/hicolor/scalable/mimetypes/$docicon.svg"
)
for skin in "$source"/resources/Skin/*.skn; do
    data_files+=("share/qhcalc/Skin/$(basename "$skin")")
done
for file in "${data_files[@]}"; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
# The help of both editions: every file of resources/help/, unchanged, where
# the installed programs look for it.
[ -f "$source/resources/help/help.htm" ] || fail "resources/help/ holds no help.htm"
while IFS= read -r -d '' page; do
    cmp -s "$page" "$root/share/qhcalc/${page#"$source"/resources/help/}" ||
        fail "share/qhcalc/${page#"$source"/resources/help/} is not resources/help/'s"
done < <(find "$source/resources/help" -type f -print0)
# Nothing of the build folder comes along (tests, libraries, headers).
unexpected=$(cd "$root" && find . -type f ! -path './bin/*' ! -path './share/*' \
    ! -path ./libexec/qhcalc/qhcalc-cli-qt)
[ -z "$unexpected" ] || fail "files outside bin/ and share/: $unexpected"

# PNG icons at the size their folder names: width and height from the IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    for icon in "apps/$app.png" "mimetypes/$docicon.png"; do
        file=$root/share/icons/hicolor/$size/$icon
        if [ ! -f "$file" ]; then
            fail "icons/hicolor/$size/$icon is missing"
        elif [ "$(png_size "$file")" != "$size" ]; then
            fail "icons/hicolor/$size/$icon is $(png_size "$file")"
        fi
    done
done
for svg in "$root"/share/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$svg" || fail "$svg is not well-formed"
done

# ---- desktop entries: valid, and pointing at installed files ----
entry_value() { sed -n "s/^$2=//p" "$1" | head -n1; }
for id in "$app" "$lite"; do
    entry=$root/share/applications/$id.desktop
    [ -f "$entry" ] || continue
    desktop-file-validate "$entry" || fail "desktop-file-validate $id.desktop"
    exec_program=$(entry_value "$entry" Exec | cut -d' ' -f1)
    [ -x "$root/bin/$exec_program" ] || fail "$id.desktop starts '$exec_program', not installed"
    icon=$(entry_value "$entry" Icon)
    [ -f "$root/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "$id.desktop: no icon '$icon'"
    grep -q '^Categories=.*Utility;.*Calculator;' "$entry" || fail "$id.desktop: categories"
    grep -qP '^Name=.*\p{Han}' "$entry" || fail "$id.desktop: the name is not Chinese"
    grep -qP '^Comment=.*\p{Han}' "$entry" || fail "$id.desktop: the comment is not Chinese"
done
# The full edition opens .qhc documents: its entry takes a file and names the type.
full_entry=$root/share/applications/$app.desktop
grep -q "^MimeType=.*$doctype;" "$full_entry" || fail "$app.desktop does not open $doctype"
grep -q '^Exec=qhCalc %[fFuU]$' "$full_entry" || fail "$app.desktop: Exec passes no file"

# ---- MIME type: a database built from the installed package maps *.qhc ----
mime=$root/share/mime
if XDG_DATA_DIRS=$root/share update-mime-database "$mime" >"$dest/mime.log" 2>&1 &&
    [ ! -s "$dest/mime.log" ]; then
    grep -q ":$doctype:\*\.qhc$" "$mime/globs2" || fail "the MIME database has no *.qhc glob"
    grep -q "^$doctype $docicon$" "$mime/icons" 2>/dev/null ||
        grep -q "$docicon" "$mime/packages/$app.xml" || fail "the document type names no icon"
else
    cat "$dest/mime.log"
    fail "update-mime-database rejects the package"
fi

# ---- AppStream metadata ----
for id in "$app" "$lite"; do
    info=$root/share/metainfo/$id.metainfo.xml
    [ -f "$info" ] || continue
    appstreamcli validate --no-net "$info" >"$dest/appstream.log" 2>&1 ||
        { cat "$dest/appstream.log"; fail "appstreamcli validate $id"; }
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$info" ||
        fail "$id.metainfo.xml launches no $id.desktop"
    grep -q "<release version=\"$version\"" "$info" || fail "$id.metainfo.xml: release is not $version"
    for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$info"); do
        [ -x "$root/bin/$binary" ] || fail "$id.metainfo.xml provides '$binary', not installed"
    done
done

# ---- the installed console program ----
cli=$root/bin/qhcalc-cli
missing_libraries=$(ldd "$cli" | grep 'not found')
[ -z "$missing_libraries" ] || fail "qhcalc-cli: $missing_libraries"
missing_libraries=$(ldd "$root/libexec/qhcalc/qhcalc-cli-qt" | grep 'not found')
[ -z "$missing_libraries" ] || fail "qhcalc-cli-qt: $missing_libraries"
# The sheet path starts without Qt: its start is most of a small sheet's time.
! ldd "$cli" | grep -q libQt || fail "qhcalc-cli links Qt"
[ "$("$cli" --version | head -n1)" = "qhcalc-cli $version" ] ||
    fail "qhcalc-cli --version says '$("$cli" --version)', the package is $version"
"$cli" --version | grep -qx 'License: MIT' || fail "qhcalc-cli --version names no licence"
printf "(1+2)*3 ' nine\n+PI-PI\n" >"$dest/sheet.txt"
[ "$("$cli" "$dest/sheet.txt")" = "9.00" ] || fail "qhcalc-cli on a sheet: $("$cli" "$dest/sheet.txt")"
# A document as the full edition writes it: "12*3 ' 一打" and "+4".
[ "$("$cli" --decimals 1 "$here/dozen.qhc")" = "40.0" ] ||
    fail "qhcalc-cli on a .qhc document: $("$cli" --decimals 1 "$here/dozen.qhc" 2>&1)"
[ "$("$cli" --from-qhc "$here/dozen.qhc")" = "$(printf "12*3 ' 一打\n+4")" ] ||
    fail "qhcalc-cli --from-qhc: $("$cli" --from-qhc "$here/dozen.qhc" 2>&1)"

# ---- the manual pages: compressed, clean to format; qhcalc-cli's names every
# option of --help ----
# gzip -9 without a time stamp: the header's flags and time are zero, and the
# extra flags say "maximum compression".
gzip_header() { od -An -tx1 -N9 "$1" | tr -d ' \n'; }
for program in qhCalc qhCalcS qhcalc-cli; do
    page=$root/share/man/man1/$program.1.gz
    [ -f "$page" ] || continue
    [ "$(gzip_header "$page")" = 1f8b08000000000002 ] || fail "$program.1.gz: not gzip -9n"
    warnings=$(zcat "$page" | preconv | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$warnings" ] || fail "$program.1: $warnings"
    zcat "$page" | grep -q "^\.SH COPYRIGHT" || fail "$program.1 names no licence"
done
man_text=$(zcat "$root/share/man/man1/qhcalc-cli.1.gz")
for option in $("$cli" --help | grep -o -- '--[a-z-]*\|-[a-z]\b' | sort -u); do
    grep -q -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')" <<<"$man_text" ||
        fail "qhcalc-cli.1 does not document $option"
done

# ---- the licence: LICENSE's text in a machine-readable copyright file, the
# changelog of this version ----
doc=$root/share/doc/qhcalc
copyright=$doc/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
grep -q '^Copyright: 2026 the qhCalc authors$' "$copyright" || fail "the copyright file names no holder"
grep -q 'MIT' "$copyright" || fail "the copyright file does not name the MIT licence"
# The stand-alone licence paragraph (the last "License: Expat" one), unindented,
# is LICENSE's permission notice.
notice=$(awk '/^License: Expat$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
    "$copyright" | sed 's/^ //; s/^\.$//')
[ "$notice" = "$(sed '1,/^Copyright /d' "$source/LICENSE" | sed '1{/^$/d}')" ] ||
    fail "the copyright file's licence text is not LICENSE's"
grep -q 'SimpleIni' "$copyright" || fail "the copyright file leaves out SimpleIni, compiled in"
[ "$(gzip_header "$doc/changelog.gz")" = 1f8b08000000000002 ] || fail "changelog.gz: not gzip -9n"
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)" = "$version" ] ||
    fail "changelog.gz: the latest entry is not $version"
for id in "$app" "$lite"; do
    grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml" ||
        fail "$id.metainfo.xml: the project licence is not MIT"
done

# ---- both editions start from their installed place ----
# A run still going after a few seconds is a started program; it writes its
# settings and its file-type files into the temporary folder only.
declare -A starts
for program in qhCalc qhCalcS; do
    HOME=$dest/home XDG_CONFIG_HOME=$dest/home/.config XDG_DATA_HOME=$dest/home/.local/share \
        QT_QPA_PLATFORM=offscreen timeout 5 "$root/bin/$program" >"$dest/$program.log" 2>&1 &
    starts[$program]=$!
done
for program in "${!starts[@]}"; do
    wait "${starts[$program]}"
    status=$?
    [ "$status" -eq 124 ] || { cat "$dest/$program.log"; fail "$program ended with $status at start"; }
done

if [ "$failures" -gt 0 ]; then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "install layout, desktop files and installed programs: all checks passed"
