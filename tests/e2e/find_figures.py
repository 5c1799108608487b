#!/usr/bin/env python3
"""Finds the figures of the basket game on a screenshot.

Usage: find_figures.py SCREENSHOT BACKGROUND [X0 Y0 X1 Y1]

Compares the screenshot with the game's background picture inside the figure area (by default
the grid between the character and the baskets' pictures, which start at y 380) and prints one line per figure found:
"x y family", a point inside the figure and its family as the baskets number them (1
triangles, 2 squares, 3 rectangles, 4 circles), told from how much of its bounding box the
figure fills and from the box's sides. Figures lie apart, so each connected patch that differs
from the background is one figure.
"""
import sys

from ppm import read_ppm


def main():
    if len(sys.argv) not in (3, 7):
        sys.exit(__doc__)
    w, h, shot = read_ppm(sys.argv[1])
    bw, bh, back = read_ppm(sys.argv[2])
    x0, y0, x1, y1 = (int(v) for v in sys.argv[3:7]) if len(sys.argv) == 7 else (180, 95, 639, 378)
    x1, y1 = min(x1, w - 1, bw - 1), min(y1, h - 1, bh - 1)

    def differs(x, y):
        a, b = 3 * (y * w + x), 3 * (y * bw + x)
        return abs(shot[a] - back[b]) + abs(shot[a + 1] - back[b + 1]) + abs(shot[a + 2] - back[b + 2]) > 60

    seen = set()
    figures = []
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x, y) in seen or not differs(x, y):
                continue
            patch, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                px, py = todo.pop()
                patch.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if x0 <= nx <= x1 and y0 <= ny <= y1 and (nx, ny) not in seen and differs(nx, ny):
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if len(patch) < 300:
                continue  # a speck, not a figure
            xs = [p[0] for p in patch]
            ys = [p[1] for p in patch]
            bx, by = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
            fill = len(patch) / float(bx * by)
            if fill < 0.66:
                family = 1
            elif fill < 0.9:
                family = 4
            else:
                family = 2 if abs(bx - by) <= 4 else 3
            cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
            inside = set(patch)
            point = min(patch, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
            if (round(cx), round(cy)) in inside:
                point = (round(cx), round(cy))
            figures.append((point[1], point[0], family))
    for y, x, family in sorted(figures):
        print(x, y, family)


main()
