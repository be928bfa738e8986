#!/bin/bash
# check-translations.sh LUPDATE SOURCE_ROOT FOLDER...
# Fails when a translation misses a message (new, or still unfinished), holds one
# the sources no longer have, or when a text a user reads is written where the
# translation tools cannot find it.
set -uo pipefail
lupdate=$1 root=$2
shift 2
folders=()
for f in "$@"; do folders+=("$root/$f"); done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

for ts in "$root"/translations/kelqal_*.ts; do
  copy=$tmp/$(basename "$ts")
  cp "$ts" "$copy"
  if ! "$lupdate" -silent -locations none -I "$root" -extensions cpp,h "${folders[@]}" -ts "$copy" \
    >"$tmp/lupdate.log" 2>&1; then
    cat "$tmp/lupdate.log"
    status=1
  fi
  # lupdate's own warnings (a tr() it cannot place) are faults too.
  if grep -i "warning\|error" "$tmp/lupdate.log"; then status=1; fi
  left=$(grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy" | grep '<source>')
  if [ -n "$left" ]; then
    echo "$(basename "$ts"): not translated, or no longer in the sources:"
    echo "$left"
    status=1
  fi
done

# Texts a user reads handed over as plain literals: a message raised, shown in a box
# or given a window title, a tooltip or an accessible name.
pattern='(?:throw\s+\w+|\b\w*(?:Error|Exception)|Show\w*Box|MessageDlg|setWindowTitle|setToolTip|'
pattern+='setAccessibleName|setAccessibleDescription|setPlaceholderText|setStatusTip)'
pattern+='\(\s*(?:\w+\s*\?\s*)?(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)'
pattern+='\(\s*"[^"\n]*[A-Za-z]'
hits=$(perl -0777 -ne 'while (/'"$pattern"'/g) {
  my $line = 1 + (substr($_, 0, pos($_)) =~ tr/\n//);
  print "$ARGV:$line\n";
}' $(find "${folders[@]}" -name '*.cpp' -o -name '*.h'))
if [ -n "$hits" ]; then
  echo "texts a user reads, not translatable:"
  echo "$hits"
  status=1
fi
exit $status
