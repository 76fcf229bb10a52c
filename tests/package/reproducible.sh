#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reproducible.sh SOURCE DEB_DIR: builds the packages once more from a copy of SOURCE in another
# folder, later, with umask 0002, another time zone and a Korean locale, and compares them byte
# for byte with those of DEB_DIR (built by scripts/package from SOURCE). On a difference it says
# which files of which package differ.
set -euo pipefail
src=$(cd "$1" && pwd) deb_dir=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/zeb-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/elsewhere/zebvornix-source
mkdir -p "$copy"
# The source as git sees it (tracked and new files, nothing ignored such as build folders).
(cd "$src" && git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$copy"
start=$SECONDS
(umask 0002 && cd "$copy" && TZ=Pacific/Kiritimati LC_ALL=ko_KR.UTF-8 LANG=ko_KR.UTF-8 \
  scripts/package build-package >"$work/build.log" 2>&1) || { cat "$work/build.log" >&2; exit 1; }
echo "second build: $((SECONDS - start)) s"

differ=0
for deb in "$deb_dir"/*.deb; do
  other=$copy/build-package/$(basename "$deb")
  [[ -f "$other" ]] || { echo "not built the second time: $(basename "$deb")" >&2; differ=1; continue; }
  cmp -s "$deb" "$other" && continue
  differ=1
  echo "differs: $(basename "$deb")" >&2
  dpkg-deb -R "$deb" "$work/a" && dpkg-deb -R "$other" "$work/b"
  diff -r "$work/a" "$work/b" >&2 || true
  diff <(cd "$work/a" && find . -printf '%M %p\n' | sort) \
    <(cd "$work/b" && find . -printf '%M %p\n' | sort) >&2 || true
  rm -rf "$work/a" "$work/b"
done
[[ $differ -eq 0 ]] && echo "reproducible: $(ls "$deb_dir"/*.deb | wc -l) packages, the same bytes"
