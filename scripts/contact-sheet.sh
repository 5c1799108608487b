#!/bin/sh
# Contact sheet of the pictures of resource.bin, at 1:1: every picture the build made, with
# its transparent colour (palette entry 24, magenta) cleared and its stored name under it,
# laid out on the blue background of the screens (standard colour 22) and, below, on white.
# Needs ImageMagick.
#
#   scripts/contact-sheet.sh [BUILD_DIR] [OUT.png]      (defaults: build, contact-sheet.png)
set -eu
build=${1:-build}
out=${2:-contact-sheet.png}
made="$build/content/resource"
[ -d "$made" ] || { echo "no pictures in $made: build the target content first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
maxrow=1300
for colour in '#007fff' '#ffffff'; do
    tag=$(echo "$colour" | tr -d '#')
    rows="" row="" rowwidth=0 n=0
    for bmp in "$made"/*.bmp; do
        case "$bmp" in *.sample.bmp) continue ;; esac # the fonts' own samples
        n=$((n + 1))
        tile="$tmp/$tag-$n.png"
        # One labelled tile per picture, of the picture's own size plus its margin.
        convert "$bmp" -transparent '#ff00ff' "$tmp/pic.png"
        montage -label "$(basename "$bmp" .bmp)" -pointsize 11 -background "$colour" \
            -fill '#2b2b2b' "$tmp/pic.png" -geometry +6+6 "$tile"
        width=$(identify -format '%w' "$tile")
        if [ -n "$row" ] && [ $((rowwidth + width)) -gt $maxrow ]; then
            n=$((n + 1))
            convert $row -background "$colour" -gravity south +append "$tmp/$tag-row$n.png"
            rows="$rows $tmp/$tag-row$n.png"
            row="" rowwidth=0
        fi
        row="$row $tile"
        rowwidth=$((rowwidth + width))
    done
    convert $row -background "$colour" -gravity south +append "$tmp/$tag-last.png"
    convert $rows "$tmp/$tag-last.png" -background "$colour" -gravity west -append \
        "$tmp/panel-$tag.png"
done
convert "$tmp/panel-007fff.png" "$tmp/panel-ffffff.png" -background '#808080' -gravity west \
    -append "$out"
echo "contact sheet: $out ($(identify -format '%wx%h' "$out"))"
