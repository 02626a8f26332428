#!/usr/bin/env bash
# Installs the build into a fresh prefix whose name holds a space, as a user's folder may, and
# checks the installed tree, the desktop entry and the AppStream metainfo.
# Usage: test-install.sh <cmake> <build dir> <source dir> <version> <metainfo file name>
set -euo pipefail
cmake=$1 build=$2 source=$3 version=$4 metainfo=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my programs"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi

# Exactly these files, nothing more: the example trees are those of the source tree.
{
    printf '%s\n' bin/kronolis \
        share/applications/kronolis.desktop \
        share/icons/hicolor/16x16/apps/kronolis.png \
        share/icons/hicolor/32x32/apps/kronolis.png \
        share/icons/hicolor/scalable/apps/kronolis.svg \
        share/kronolis/Readme.txt \
        share/kronolis/Readme.en.txt \
        share/mime/packages/kronolis-tree.xml \
        "share/metainfo/$metainfo"
    # The web page, when the build has one (make web built it before the build was configured).
    [[ -f $build/app/kronolis.html ]] && echo share/kronolis/kronolis.html
    for example in "$source"/data/examples/*.btf; do
        [[ -e $example ]] && echo "share/kronolis/examples/${example##*/}"
    done
} | LC_ALL=C sort >"$work/expected"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "the installed files differ from the expected tree"

[[ -x $prefix/bin/kronolis ]] || fail "bin/kronolis is not executable"
cmp -s "$source/data/Readme.txt" "$prefix/share/kronolis/Readme.txt" ||
    fail "the installed Readme.txt differs from data/Readme.txt"
if [[ -f $build/app/kronolis.html ]]; then
    cmp -s "$build/app/kronolis.html" "$prefix/share/kronolis/kronolis.html" ||
        fail "the installed kronolis.html differs from the built page"
fi
for example in "$source"/data/examples/*.btf; do
    [[ -e $example ]] || continue
    installed="$prefix/share/kronolis/examples/${example##*/}"
    [[ ! -e $installed ]] || cmp -s "$example" "$installed" || fail "$installed differs from its source"
done

# The desktop entry starts the installed program in the data folder, where Readme.txt is.
entry="$prefix/share/applications/kronolis.desktop"
if [[ -f $entry ]]; then
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [[ $report != *error* && $report != *warning* ]] || fail "desktop-file-validate: $report"
    value() { sed -n "s/^$1=//p" "$entry"; }
    [[ $(value Exec) == "\"$prefix/bin/kronolis\" %f" ]] ||
        fail "Exec=$(value Exec) does not run \"$prefix/bin/kronolis\" with the file"
    [[ $(value MimeType) == "application/x-kronolis-tree;" ]] || fail "MimeType=$(value MimeType)"
    [[ $(value Path) == "$prefix/share/kronolis" ]] ||
        fail "Path=$(value Path) is not the data folder $prefix/share/kronolis"
    [[ $(value Name) == "Кронолис" ]] || fail "Name=$(value Name)"
    [[ $(value Icon) == kronolis ]] || fail "Icon=$(value Icon)"
    [[ $(value Categories) == "Education;Qt;" ]] || fail "Categories=$(value Categories)"
fi

for size in 16 32; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/kronolis.png"
    [[ ! -e $png ]] || [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
        fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/kronolis.svg"
[[ ! -e $svg ]] || [[ $(file -b "$svg") == SVG* ]] || fail "$svg is not an SVG picture"

# The metainfo alone, then together with the desktop entry and icons it points to.
info="$prefix/share/metainfo/$metainfo"
if [[ -f $info ]]; then
    report=$(appstreamcli validate --no-net "$info" 2>&1) || fail "appstreamcli validate: $report"
    report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
        fail "appstreamcli validate-tree: $report"
    grep -q "<release version=\"$version\"" "$info" ||
        fail "the metainfo has no release of version $version"
fi

# The file type: the XML is valid, and a MIME database made from it gives *.btf that type.
mime="$prefix/share/mime"
if [[ -f $mime/packages/kronolis-tree.xml ]]; then
    if ! update-mime-database "$mime" >"$work/mime.log" 2>&1; then
        fail "update-mime-database: $(cat "$work/mime.log")"
    fi
    grep -qx 'application/x-kronolis-tree:\*\.btf' <(cut -d: -f2- "$mime/globs2") ||
        fail "the MIME database does not map *.btf: $(grep -i btf "$mime/globs2")"
    touch "$work/x.btf"
    type=$(XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share" \
        xdg-mime query filetype "$work/x.btf" 2>&1 || true)
    [[ $type == application/x-kronolis-tree* ]] || fail "xdg-mime query filetype x.btf: $type"
fi

[[ $failures -eq 0 ]] || exit 1
echo "installed tree, desktop entry, metainfo and file type are as expected"
