#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its control fields, its files
# and the desktop entry it ships, which must name the program and data folder under /usr.
# Usage: test-package.sh <cpack> <build dir> <version>
set -euo pipefail
cpack=$1 build=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
debs=("$work"/out/kronolis_"$version"_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || {
    ls "$work/out" >&2
    echo "FAIL: no single kronolis_${version}_*.deb" >&2
    exit 1
}
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == kronolis ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == "Кронолис team" ]] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 qt6-qpa-plugins fonts-liberation2 \
    qt6-translations-l10n shared-mime-info; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for path in ./usr/bin/kronolis ./usr/share/kronolis/Readme.txt \
    ./usr/share/applications/kronolis.desktop ./usr/share/icons/hicolor/scalable/apps/kronolis.svg \
    ./usr/share/mime/packages/kronolis-tree.xml; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
# The web page, when the build has one.
if [[ -f $build/app/kronolis.html ]]; then
    grep -qxF ./usr/share/kronolis/kronolis.html "$work/contents" ||
        fail "the package lacks the web page usr/share/kronolis/kronolis.html"
fi

dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/kronolis.desktop"
if [[ -f $entry ]]; then
    grep -qxF "Exec=/usr/bin/kronolis %f" "$entry" || fail "the packaged entry's $(grep ^Exec= "$entry")"
    grep -qxF "Path=/usr/share/kronolis" "$entry" || fail "the packaged entry's $(grep ^Path= "$entry")"
fi

[[ $failures -eq 0 ]] || exit 1
echo "the package $(basename "$deb") is as expected"
