#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages as Debian's tools see them: lintian reports no error (its warnings are listed in
# the README's packaging section), the desktop entry and the AppStream metainfo validate, the
# binaries are fully hardened and the library's symbols file matches its exports.
set -euo pipefail
deb_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report=$(lintian -I --fail-on error "$deb_dir"/*.deb 2>/dev/null) || { echo "$report" >&2; exit 1; }
echo "$report"
# Built with every hardening feature (binding at load included): lintian's notes stay silent.
if grep -q 'hardening-' <<<"$report"; then echo "built without full hardening" >&2; exit 1; fi
# The symbols file lists exactly what the libraries export: dpkg-gensymbols fails on a difference.
dpkg-deb -R "$deb_dir"/libzeblib1_*.deb "$work/libzeblib1"
dpkg-gensymbols -v"$(dpkg-deb -f "$deb_dir"/libzeblib1_*.deb Version)" -plibzeblib1 \
  -P"$work/libzeblib1" -I"$work/libzeblib1/DEBIAN/symbols" -O"$work/symbols" -c4
dpkg-deb -x "$deb_dir"/zebvornix_*.deb "$work"
desktop-file-validate "$work"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/usr/share/metainfo/*.metainfo.xml
echo "lint: packages, symbols, desktop entry and metainfo are clean"
