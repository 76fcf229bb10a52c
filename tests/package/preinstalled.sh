#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# preinstalled.sh [DPKG_ADMIN_DIR]: the project's packages that dpkg knows on this machine (as
# installed, or with their configuration files left), one "name version state" line each; exit
# status 0 when there are none. The package tests install the packages they built and purge them
# at the end: where a user has packages of these names already (an earlier build, another
# version), that would remove what they had, so the tests are skipped instead.
set -euo pipefail
admin=()
[[ $# -gt 0 ]] && admin=(--admindir="$1")
found=0
for p in libzeblib1 libzeblib1-qt libzeblib-dev zebpanel zebvornix; do
  line=$(dpkg-query "${admin[@]}" -W -f='${db:Status-Status} ${Version}' "$p" 2>/dev/null) ||
    continue
  read -r state version <<<"$line"
  [[ "$state" == "not-installed" ]] && continue
  echo "$p $version $state"
  found=1
done
exit $((found))
