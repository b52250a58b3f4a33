#!/usr/bin/env bash
# debian_policy_test.sh BUILD_DIR SOURCE_DIR: builds the .deb from BUILD_DIR with CPack and
# checks what Debian asks of a package beyond its contents: the licence in the copyright file,
# a changelog for this version, a long description as dpkg shows it, the licence in the
# AppStream data, and, where lintian is installed, no error or warning but the accepted ones
# (tests/package/lintian-accepted, each with its reason).
set -euo pipefail
build=$1
source_dir=$2

test_name="debian policy test"
source "${BASH_SOURCE[0]%/*}/built_package.sh"
require_tools cpack dpkg-deb dpkg-parsechangelog
build_package
root=$tmp/root
dpkg -x "$deb" "$root"
doc=$root/usr/share/doc/orbilux

# The copyright file in the machine-readable format, naming the licence and where Debian keeps
# its text.
[ -f "$doc/copyright" ] || fail "the package lacks /usr/share/doc/orbilux/copyright"
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file does not name GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" ||
  fail "the copyright file does not point at /usr/share/common-licenses/GPL-3"

# The changelog: compressed, and its newest entry is the package's version.
[ -f "$doc/changelog.gz" ] || fail "the package lacks /usr/share/doc/orbilux/changelog.gz"
version=$(dpkg-deb -f "$deb" Version)
gzip -dc "$doc/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not version $version"

# The long description as dpkg shows it: every line after the synopsis starts with one blank,
# none with the ";" of a CMake list.
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "no long description: $description"
if grep -n '^ *;' <<<"$description"; then fail "a line of the description starts with ';'"; fi
tail -n +2 <<<"$description" | grep -qv '^ [^ ]' && fail "a description line without its blank"

grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/org.orbilux.Orbilux.metainfo.xml" ||
  fail "the AppStream data does not name GPL-3.0-or-later"

if command -v lintian >/dev/null; then
  accepted=$(awk '!/^#/ && NF {print $1}' "$source_dir/tests/package/lintian-accepted")
  # Exit code 1 means tags of level E were found (they are read below); 2 and more, no check.
  status=0
  lintian --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1 || status=$?
  [ "$status" -le 1 ] || { cat "$tmp/lintian" >&2; fail "lintian could not check the package"; }
  unexpected=$(awk -v accepted="$accepted" '
    BEGIN { n = split(accepted, tags, "\n"); for (i = 1; i <= n; ++i) ok[tags[i]] = 1 }
    /^[EW]: / && !($3 in ok)' "$tmp/lintian")
  [ -z "$unexpected" ] || fail "lintian: $unexpected"
else
  echo "debian policy test: lintian is not installed, its check is skipped"
fi
echo "debian policy test: $(basename "$deb") is fine"
