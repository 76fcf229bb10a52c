#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# when_installed.sh STATE COMMAND...: runs COMMAND only when this run installed the packages
# (install.sh made STATE); otherwise exits 77, which CTest counts as skipped. CTest runs a
# fixture's tests and its cleanup even when the setup was skipped, and these would use, or purge,
# packages that a user had installed.
set -euo pipefail
state=$1
shift
if [[ ! -d "$state" ]]; then
  echo "skipped: this run did not install the packages (see package_install)"
  exit 77
fi
exec "$@"
