#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tracked source file (C++, CMake, shell, resource lists, XML, desktop
# entries, manual pages) names its licence in an SPDX line near its top.
# Generated pictures and the look's description are covered by the copyright
# file instead. Usage: check_spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! files=$(git ls-files 2>/dev/null); then
  echo "SKIP: not a git checkout, so there is no list of tracked files"
  exit 77
fi

missing=()
# Plain bash reads, no process per file: the check runs over every file.
while IFS= read -r file; do
  [ -f "$file" ] || continue   # deleted in the work tree, not yet committed
  l1= l2= l3=
  { IFS= read -r l1; IFS= read -r l2; IFS= read -r l3; } <"$file" || true
  case $file in
    *.cpp|*.h|*.cmake|CMakeLists.txt|*/CMakeLists.txt|*.sh|*.qrc|*.xml|*.xml.in|*.h.in|*/desktop-entry.in|*.desktop|*.1|*.1.in) ;;
    *) [[ $l1 == '#!'* ]] || continue ;;   # scripts without an extension
  esac
  # The line comes first, or right after a #! line or an XML declaration.
  [[ "$l1 $l2 $l3" == *'SPDX-License-Identifier: '* ]] || missing+=("$file")
done <<<"$files"

if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: ${#missing[@]} tracked source file(s) lack an SPDX licence line in their first three lines:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "Add '// SPDX-License-Identifier: MIT' (C++), '# SPDX-License-Identifier: MIT'" >&2
  echo "(CMake, shell, desktop entries; after the #! line) or an XML comment." >&2
  exit 1
fi
echo "every tracked source file carries an SPDX licence line"
