#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages as Debian's tools see them: lintian, pedantic tags included, has nothing to say
# (binaries fully hardened among the rest), the desktop entry and the AppStream metainfo
# validate, the library's symbols file matches its exports, the libraries' packages are
# Multi-Arch: same with nothing outside the multiarch folder that differs by architecture, and
# the program depends on a font that draws Hangul.
set -euo pipefail
deb_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
report=$(lintian -I --pedantic --fail-on error,warning,info,pedantic "$deb_dir"/*.deb \
  2>"$work/lintian.err") || fail "$report$(cat "$work/lintian.err")"
[[ -z "$report" ]] || fail "lintian: $report"
# The symbols file lists exactly what the libraries export: dpkg-gensymbols fails on a difference.
dpkg-deb -R "$deb_dir"/libzeblib1_*.deb "$work/libzeblib1"
dpkg-gensymbols -v"$(dpkg-deb -f "$deb_dir"/libzeblib1_*.deb Version)" -plibzeblib1 \
  -P"$work/libzeblib1" -I"$work/libzeblib1/DEBIAN/symbols" -O"$work/symbols" -c4
dpkg-deb -x "$deb_dir"/zebvornix_*.deb "$work"
desktop-file-validate "$work"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/usr/share/metainfo/*.metainfo.xml

triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for p in libzeblib1 libzeblib1-qt libzeblib-dev; do
  deb=$(echo "$deb_dir/${p}_"*.deb)
  [[ "$(dpkg-deb -f "$deb" Multi-Arch)" == same ]] || fail "$p is not Multi-Arch: same"
  rm -rf "$work/ma" && dpkg-deb -x "$deb" "$work/ma"
  # Outside usr/lib/<triplet>: no binary, and nothing that names the architecture.
  while IFS= read -r f; do
    [[ "$f" == ./usr/lib/"$triplet"/* ]] && continue
    if file -b "$work/ma/$f" | grep -q ELF || zgrep -qF "$triplet" "$work/ma/$f"; then
      fail "$p: $f differs between architectures"
    fi
  done < <(cd "$work/ma" && find . -type f)
done
# The panel-file tool runs on the build machine for a development package of any architecture.
[[ "$(dpkg-deb -f "$deb_dir"/zebpanel_*.deb Multi-Arch)" == foreign ]] ||
  fail "zebpanel is not Multi-Arch: foreign"

# The program's texts are Korean: its package depends on a font that draws Hangul, and a
# default install on a machine without any (apt's plan for an empty system) brings one.
program=$(echo "$deb_dir"/zebvornix_*.deb)
fonts="fonts-nanum | fonts-noto-cjk | fonts-unfonts-core | fonts-baekmuk"
grep -qF "$fonts" <<<"$(dpkg-deb -f "$program" Depends)" || fail "zebvornix has no Hangul font"
plan=$(apt-get install -s -qq --no-install-recommends -o Dir::State::status=/dev/null \
  "$deb_dir"/*.deb 2>&1) || fail "apt cannot install the packages on an empty system: $plan"
grep -qE '^Inst fonts-(nanum|noto-cjk|unfonts-core|baekmuk) ' <<<"$plan" ||
  fail "a default install brings no Hangul font: $plan"
echo "lint: packages, symbols, desktop entry, metainfo, Multi-Arch and font dependency are right"
