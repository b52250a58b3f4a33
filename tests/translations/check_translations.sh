#!/usr/bin/env bash
# check_translations.sh LUPDATE SOURCE_DIR: every text the window layer's sources hand to Qt's
# translation system has an English translation in translations/orbilux_en.ts. The texts are
# read from the sources afresh (into a copy), so a new tr() without a translation fails here
# even before anyone ran scripts/update-translations.
set -euo pipefail
lupdate=$1
source_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$source_dir/translations/orbilux_en.ts" "$tmp/orbilux_en.ts"
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=markedText \
  -I "$source_dir" "$source_dir/app" "$source_dir/desktop" \
  -ts "$tmp/orbilux_en.ts"
if ! python3 "$source_dir/scripts/untranslated-texts" "$tmp/orbilux_en.ts"; then
  echo "run scripts/update-translations and translate the texts listed above" >&2
  exit 1
fi
