#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the project's Debian packages from DEB_DIR with apt-get, as a user would, and keeps
# the list of files each put on the system for remove.sh.
# Where packages of these names are on the machine already, nothing is installed: the test is
# skipped (exit 77), and so are those that would use or purge the packages.
set -euo pipefail
deb_dir=$1 state=$2
rm -rf "$state"
if ! found=$("$(dirname "$0")/preinstalled.sh"); then
  echo "skipped: packages of the project are on this machine, not installed by this run:"
  echo "$found"
  echo "the package tests would replace them and purge them at the end; purge them to run these"
  exit 77
fi
mkdir -p "$state"
shopt -s nullglob
debs=("$deb_dir"/*.deb)
[[ ${#debs[@]} -eq 5 ]] || { echo "expected 5 packages in $deb_dir, found ${#debs[@]}" >&2; exit 1; }
# apt-get takes package files by path (absolute here) and installs what they depend on.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${debs[@]}" >/dev/null
for p in libzeblib1 libzeblib1-qt libzeblib-dev zebpanel zebvornix; do
  dpkg-query -W -f='${Status}\n' "$p" | grep -q "install ok installed"
  dpkg -L "$p" > "$state/$p.files"
done
echo "installed: $(cat "$state"/*.files | wc -l) paths"
