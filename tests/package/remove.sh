#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Removes the packages (also after a failed step) and shows that nothing of them is left: every
# file and link they installed is gone.
set -euo pipefail
state=$1
packages=(zebvornix libzeblib-dev zebpanel libzeblib1-qt libzeblib1)
# Only what dpkg still knows (an earlier test may have purged some): apt-get refuses the others.
known=()
for p in "${packages[@]}"; do dpkg-query -W "$p" >/dev/null 2>&1 && known+=("$p"); done
if [[ ${#known[@]} -gt 0 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${known[@]}" >/dev/null
fi
left=0
for list in "$state"/*.files; do
  [[ -e "$list" ]] || continue
  while IFS= read -r path; do
    [[ -z "$path" || "$path" == "/." ]] && continue
    # Folders are shared with other packages (/usr/share/doc, ...); files and links are ours.
    if [[ -L "$path" || -f "$path" ]]; then echo "left behind: $path" >&2; left=1; fi
  done < "$list"
done
for p in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q installed; then echo "$p still installed" >&2; left=1; fi
done
rm -rf "$state"
[[ $left -eq 0 ]] && echo "removed: nothing of the packages is left"
