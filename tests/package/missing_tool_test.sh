#!/usr/bin/env bash
# missing_tool_test.sh SOURCE_DIR: scripts/package with every tool but dpkg-shlibdeps on the
# path must name the missing tool and its Debian package, fail, and build nothing.
set -euo pipefail
source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
for tool in bash cmake cpack ninja gzip dpkg-deb; do
  ln -s "$(command -v "$tool")" "$tmp/bin/$tool"
done
status=0
PATH=$tmp/bin ORBILUX_PACKAGE_BUILD_DIR=$tmp/build "$tmp/bin/bash" "$source_dir/scripts/package" \
  >"$tmp/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { cat "$tmp/out"; echo "expected exit code 1, got $status"; exit 1; }
grep -q 'dpkg-shlibdeps' "$tmp/out" && grep -q 'dpkg-dev' "$tmp/out" ||
  { cat "$tmp/out"; echo "the message does not name the tool and its package"; exit 1; }
[ ! -e "$tmp/build" ] || { echo "a build was started although a tool is missing"; exit 1; }
echo "missing tool test: $(cat "$tmp/out")"
