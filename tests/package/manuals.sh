#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The development package's reference manuals, as a programmer looks them up: man finds zeblib(3),
# rte(3) and zebpanel(5), and `man 3 <function>` finds its library's page for every function
# the two libraries export (their version scripts in SOURCE_DIR say which).
set -euo pipefail
source_dir=$1
listed=$(dpkg -L libzeblib-dev)
fail() { echo "$*" >&2; exit 1; }
find_page() {  # section name -> the file man shows, links resolved
  local where
  where=$(man -w "$1" "$2" 2>/dev/null) || fail "man -w $1 $2 finds nothing"
  readlink -f "$where"
}
for page in 3:zeblib 3:rte 5:zebpanel; do
  section=${page%%:*} name=${page#*:}
  file=/usr/share/man/man$section/$name.$section.gz
  grep -qx "$file" <<<"$listed" || fail "libzeblib-dev does not hold $file"
  [[ $(find_page "$section" "$name") == "$file" ]] || fail "man $section $name is not $file"
done
count=0
for lib in zeblib:lib/ZebLib.map rte:platform/rte.map; do
  page=/usr/share/man/man3/${lib%%:*}.3.gz
  while read -r function; do
    [[ $(find_page 3 "$function") == "$page" ]] || fail "man 3 $function is not $page"
    count=$((count + 1))
  done < <(sed -n '/global:/,/local:/s/^ *\([A-Za-z_][A-Za-z0-9_]*\);$/\1/p' "$source_dir/${lib#*:}")
done
echo "manuals: zeblib(3), rte(3), zebpanel(5) and $count functions' names found by man"
