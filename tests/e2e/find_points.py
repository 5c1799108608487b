#!/usr/bin/env python3
"""Finds the points of the designer's sheet on a screenshot and works out the answer.

Usage: find_points.py SCREENSHOT perimeter|area

The sheet is the drawing area of the designer (the grid's origin at its top-left corner, one
centimetre every 20 pixels). Its points are small red discs at grid nodes; sides are drawn in
dark green and nothing else on the sheet is pure red, so every patch of red is one point.
Prints the points (their pixels, in order round the figure) on one line "x y x y ...", and on a
second line the perimeter or the area the designer expects, written as a child types it (a
decimal comma, no trailing zeros), computed as the program computes it: every side measured in
whole centimetres (the profile's decimal measures off), a triangle's area from its longest side
and the height onto it (the height the script draws with the height tool).
"""
import math
import sys

from ppm import read_ppm

SHEET = (95, 85, 615, 325)  # the drawing area's rectangle on the 640 x 480 screen
STEP = 20


def round_nearest(v):
    """The program's rounding: only the first decimal digit decides."""
    t = int(v)
    d = abs(int(v * 10)) % 10
    if d >= 5:
        return t + 1 if v >= 0 else t - 1
    return t


def whole_cm(pixels):
    """A length as the ruler measures it, in tenths of a centimetre."""
    return round_nearest(pixels / STEP) * 10


def points_of(path):
    w, _, raw = read_ppm(path)
    x1, y1, x2, y2 = SHEET
    red = set()
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            i = 3 * (y * w + x)
            r, g, b = raw[i], raw[i + 1], raw[i + 2]
            if r > 200 and g < 60 and b < 60:
                red.add((x, y))
    found = []
    while red:
        todo = [red.pop()]
        patch = []
        while todo:
            x, y = todo.pop()
            patch.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in red:
                    red.remove(n)
                    todo.append(n)
        if len(patch) < 5:
            continue
        cx = sum(p[0] for p in patch) / len(patch)
        cy = sum(p[1] for p in patch) / len(patch)
        # Snapped to the grid node the disc is centred on.
        found.append((x1 + STEP * round((cx - x1) / STEP), y1 + STEP * round((cy - y1) / STEP)))
    found = sorted(set(found))
    if len(found) >= 3:
        mx = sum(p[0] for p in found) / len(found)
        my = sum(p[1] for p in found) / len(found)
        found.sort(key=lambda p: math.atan2(p[1] - my, p[0] - mx))
    return found


def answer(points, mode):
    n = len(points)
    sides = [math.dist(points[i], points[(i + 1) % n]) for i in range(n)]
    if mode == "perimeter":
        hundredths = sum(whole_cm(s) for s in sides) * 10
    elif n == 4:
        hundredths = whole_cm(sides[0]) * whole_cm(sides[1])
    elif n == 3:
        # The height from the corner opposite the longest side.
        i = max(range(3), key=lambda k: sides[k])
        a, b, c = points[i], points[(i + 1) % 3], points[(i + 2) % 3]
        cross = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
        hundredths = whole_cm(cross / sides[i]) * whole_cm(sides[i]) // 2
    else:
        sys.exit("no figure of the designer with %d points" % n)
    whole, rest = divmod(hundredths, 100)
    if rest == 0:
        return str(whole)
    return ("%d,%02d" % (whole, rest)).rstrip("0")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("perimeter", "area"):
        sys.exit(__doc__)
    points = points_of(sys.argv[1])
    if len(points) < 3:
        sys.exit("only %d points on the sheet" % len(points))
    print(" ".join("%d %d" % p for p in points))
    print(answer(points, sys.argv[2]))


main()
