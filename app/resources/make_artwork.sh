#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's artwork with ImageMagick and the Nanum fonts: the About picture
# (ZEBVORNIX_About.png, 400 x 247) and the program icon at every size, from ZEBVORNIX.svg.
# The results are committed; run this again only to change them. Output carries no time stamps,
# so the same tools give the same bytes.
set -euo pipefail
cd "$(dirname "$0")"

font() { fc-match -f '%{file}' "$1"; }
BOLD=$(font 'NanumSquare:bold')
TEXT=$(font 'NanumGothic')

NAVY='#1f3b6f'
BLUE='#3f6fb0'
PALE='#c9d8ec'
INK='#5a6b85'
PNG_OPTS=(-strip -define png:exclude-chunks=date,time)

# About picture: a light field for the titles the panel writes over it (right half), an emblem
# on the left, a thin band along the bottom.
convert -size 400x247 gradient:'#f7f9fc'-'#dde7f4' \
  -fill "$PALE" -stroke none \
  -draw 'circle 372,22 372,70' -draw 'circle 330,0 330,26' \
  -fill none -stroke "$PALE" -strokewidth 10 -draw 'circle 80,104 80,176' \
  -fill "$NAVY" -stroke none -draw 'circle 80,104 80,158' \
  -fill none -stroke "$BLUE" -strokewidth 2 -draw 'circle 80,104 80,165' \
  -fill white -stroke none -font "$BOLD" -pointsize 64 -gravity NorthWest \
  -annotate +58+66 'Z' \
  -fill "$BLUE" -draw 'rectangle 168,140 386,141' \
  -fill "$INK" -font "$TEXT" -pointsize 13 -annotate +168+152 '한국어 데스크톱 프로그램' \
  -fill "$BLUE" -draw 'rectangle 0,228 400,230' \
  -fill "$NAVY" -draw 'rectangle 0,231 400,247' \
  "${PNG_OPTS[@]}" ZEBVORNIX_About.png

# Program icon: drawn once as ZEBVORNIX.svg (the emblem's "Z" on a rounded navy square), rendered
# at every size the desktop's icon theme asks for. ZEBVORNIX.png is the 32 px one.
mkdir -p icons
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" ZEBVORNIX.svg | convert png:- "${PNG_OPTS[@]}" "icons/ZEBVORNIX-$size.png"
done
cp icons/ZEBVORNIX-32.png ZEBVORNIX.png
