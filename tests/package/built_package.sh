# Sourced by the package tests, after they set `build` (the build tree) and `test_name`:
# fail(), require_tools(), and build_package, which leaves the .deb that CPack builds from the
# build tree in $deb, inside the temporary folder $tmp that is removed on exit.

fail() { echo "$test_name: $*" >&2; exit 1; }

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done
}

build_package() {
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
  local debs=("$tmp"/pkg/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
  deb=${debs[0]}
}
