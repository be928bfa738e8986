#!/usr/bin/env bash
# Every symbol a shared library of the suite exports is its public API: in the kel
# namespace, and none of a detail or an anonymous namespace. A symbol of anything
# else (a Qt or standard template made for one of our types, a helper of one unit)
# would be part of the library's interface without anyone having chosen so. The
# one exception is chosen: qDebug() prints an Extended through an operator in the
# global namespace, where QDebug's own are found.
#   check-exports.sh LIBRARY...
set -euo pipefail
# Mangled names: the kel namespace's functions and data, and the vtables, type
# information, VTTs, thunks and guard variables of its classes.
api='^_Z(N|NK|TVN|TIN|TSN|TTN|GVN|Th[n0-9]+_N|Th[n0-9]+_NK|Tv[n0-9_]+_N|Tv[n0-9_]+_NK)3kel'
status=0
for lib in "$@"; do
  # Defined symbols, without the linker's own markers of the image's end.
  symbols=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -v -x -E '__bss_start|_edata|_end' || true)
  if [ -z "$symbols" ]; then
    echo "$lib exports nothing" >&2
    status=1
    continue
  fi
  stray=$(grep -v -E "$api" <<<"$symbols" | grep -v -x -F '_Zls6QDebuge' || true)
  inner=$(grep -E '3kel6detail|12_GLOBAL__N_' <<<"$symbols" || true)
  if [ -n "$stray$inner" ]; then
    echo "$lib exports what is not its API:" >&2
    printf '%s\n' "$stray" "$inner" | sed '/^$/d' | c++filt | sed 's/^/  /' | head -50 >&2
    status=1
  fi
done
exit $status
