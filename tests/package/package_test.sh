#!/usr/bin/env bash
# package_test.sh BUILD_DIR: builds the .deb from BUILD_DIR with CPack and checks it.
set -euo pipefail
build=$1

test_name="package test"
source "${BASH_SOURCE[0]%/*}/built_package.sh"
require_tools cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli man
build_package

app=org.orbilux.Orbilux
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/orbilux usr/bin/orbilux-calc \
            usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/mime/packages/$app.xml \
            usr/share/man/man1/orbilux.1.gz usr/share/man/man1/orbilux-calc.1.gz; do
  grep -qx "\./$path" <<<"$contents" || fail "the package lacks /$path"
done
# Nothing from the build tree: no tests, benchmarks or tools beyond the two programs.
[ "$(grep -c '^\./usr/bin/.' <<<"$contents")" -eq 2 ] || fail "unexpected programs: $(grep '^\./usr/bin/.' <<<"$contents")"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6svg6 libgif7 zlib1g qt6-qpa-plugins; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root=$tmp/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli rejects the AppStream data"
desktop=$root/usr/share/applications/$app.desktop
grep -qx 'Name=Orbilux' "$desktop" || fail "desktop entry without its name"
grep -qx 'GenericName\[de\]=Inversion am Kreis' "$desktop" || fail "desktop entry without German name"
grep -qx 'MimeType=application/x-orbilux-scene;' "$desktop" || fail "desktop entry does not open scenes"
grep -q '<mime-type type="application/x-orbilux-scene">' "$root/usr/share/mime/packages/$app.xml" &&
  grep -q '<glob pattern="\*.orbilux"/>' "$root/usr/share/mime/packages/$app.xml" ||
  fail "the MIME type does not claim *.orbilux"
for page in orbilux orbilux-calc; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

# The installed programs at work from the temporary root.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp
"$root/usr/bin/orbilux" --export "$tmp/bild.png" --size 320x200 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "the installed program could not export a picture"; }
[ "$(head -c 8 "$tmp/bild.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the exported picture is no PNG"
"$root/usr/bin/orbilux" --export "$tmp/blatt.pdf" --scale-cm 2 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "the installed program could not export a PDF"; }
[ "$(head -c 5 "$tmp/blatt.pdf")" = "%PDF-" ] || fail "the exported PDF is no PDF"
[ "$("$root/usr/bin/orbilux-calc" '1+2*3')" = "$(printf '7\t0')" ] ||
  fail "the installed calculator does not compute"
echo "package test: $(basename "$deb") is fine"
