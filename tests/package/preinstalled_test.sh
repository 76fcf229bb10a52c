#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# preinstalled.sh on dpkg databases made for the purpose: it names the project's packages that a
# user has (installed, or configuration files left), whatever their version, and lets the
# package tests run only where there are none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
entry() {  # name status version
  printf 'Package: %s\nStatus: %s\nPriority: optional\nSection: libs\n' "$1" "$2"
  printf 'Maintainer: M <m@example.org>\nArchitecture: amd64\nVersion: %s\nDescription: d\n\n' "$3"
}
failed=0
# check NAME STATUS-FILE-TEXT EXPECTED-OUTPUT EXPECTED-EXIT-STATUS
check() {
  local name=$1 status=$2 want_out=$3 want_rc=$4 out rc=0
  mkdir -p "$work/$name"
  printf '%s\n' "$status" >"$work/$name/status"
  out=$("$here/preinstalled.sh" "$work/$name") || rc=$?
  if [[ "$out" != "$want_out" || $rc -ne $want_rc ]]; then
    printf '%s: said "%s" (exit %d), expected "%s" (exit %d)\n' \
      "$name" "$out" "$rc" "$want_out" "$want_rc" >&2
    failed=1
  fi
}
check nothing-of-ours "$(entry bash 'install ok installed' 5.2)" "" 0
check purged-before "$(entry libzeblib1 'purge ok not-installed' '')" "" 0
check an-older-build \
  "$(entry bash 'install ok installed' 5.2; entry libzeblib1 'install ok installed' 0.9.0)" \
  "libzeblib1 0.9.0 installed" 1
check configuration-left "$(entry zebvornix 'deinstall ok config-files' 1.0.1)" \
  "zebvornix 1.0.1 config-files" 1
ours=(libzeblib1 libzeblib1-qt libzeblib-dev zebpanel zebvornix)
check all-ours "$(for p in "${ours[@]}"; do entry "$p" 'install ok installed' 1.0.1; done)" \
  "$(printf '%s 1.0.1 installed\n' "${ours[@]}")" 1
exit $failed
