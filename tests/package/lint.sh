#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages as Debian's tools see them: lintian reports no error (its warnings are listed in
# the README's packaging section), the desktop entry and the AppStream metainfo validate.
set -euo pipefail
deb_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lintian --fail-on error "$deb_dir"/*.deb
dpkg-deb -x "$deb_dir"/zebvornix_*.deb "$work"
desktop-file-validate "$work"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/usr/share/metainfo/*.metainfo.xml
echo "lint: packages, desktop entry and metainfo are clean"
