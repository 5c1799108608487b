#!/usr/bin/env python3
"""Finds the pieces of a puzzle on a screenshot and where each goes in the silhouette.

Usage: find_pieces.py SCREENSHOT

The board is squared paper (its most common colour) with grid lines (the colour of its top
row), the silhouette in one colour with thin lines in the grid colour between its figures,
and the pieces, each filled in its colour and outlined in black. The grid lines give the
cell. Each patch of colour that is neither paper, grid nor black is a piece when black
surrounds it, else a part of the silhouette. A piece lies a whole number of cells away from
its place (the scatter keeps the pieces on the grid the way their places are), so every
piece, the largest first, is tried at every such shift and goes where its pixels fall on the
most silhouette not yet covered and its outline (4 pixels out) on the least silhouette.
Prints one line per piece: "x y dx dy", a point inside the piece and the shift that brings
it to its place.
"""
import collections
import sys

from ppm import read_ppm


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    w, h, raw = read_ppm(sys.argv[1])
    pix = [bytes(raw[3 * i:3 * i + 3]) for i in range(w * h)]
    paper = collections.Counter(pix).most_common(1)[0][0]
    grid = collections.Counter(pix[:w]).most_common(1)[0][0]
    black = b"\0\0\0"

    # The cell: the most common distance between columns that are mostly grid colour.
    columns = [x for x in range(w) if sum(pix[y * w + x] == grid for y in range(0, h, 4)) > h // 8]
    steps = collections.Counter(b - a for a, b in zip(columns, columns[1:]) if b - a > 2)
    if not steps:
        sys.exit("no grid lines")
    cell = steps.most_common(1)[0][0]

    # Patches of colour, 4-connected.
    plain = (paper, grid, black)
    label = [0] * (w * h)
    patches = []
    for start in range(w * h):
        if label[start] or pix[start] in plain:
            continue
        colour = pix[start]
        label[start] = len(patches) + 1
        todo, patch, edge = [start], [], collections.Counter()
        while todo:
            i = todo.pop()
            patch.append(i)
            x, y = i % w, i // w
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if not (0 <= nx < w and 0 <= ny < h):
                    continue
                j = ny * w + nx
                if pix[j] == colour:
                    if not label[j]:
                        label[j] = label[start]
                        todo.append(j)
                else:
                    edge["black" if pix[j] == black else "other"] += 1
        patches.append((colour, patch, edge))

    pieces = [p for p in patches if len(p[1]) >= 30 and p[2]["black"] > 2 * p[2]["other"]]
    rest = [p for p in patches if p not in pieces]
    if not pieces or not rest:
        sys.exit("no pieces or no silhouette")
    silhouette_colour = max(rest, key=lambda p: len(p[1]))[0]
    free = [c == silhouette_colour for c in pix]

    for colour, patch, _ in sorted(pieces, key=lambda p: -len(p[1])):
        points = [(i % w, i // w) for i in patch]
        sample = points[::max(1, len(points) // 300)]
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        inside = set(points)
        ring = {(x + a, y + b) for x, y in points for a, b in ((4, 0), (-4, 0), (0, 4), (0, -4))}
        ring = [p for p in ring - inside if 0 <= p[0] < w and 0 <= p[1] < h]
        candidates = []
        for ky in range(-(h // cell) - 1, h // cell + 2):
            for kx in range(-(w // cell) - 1, w // cell + 2):
                dx, dy = kx * cell, ky * cell
                if min(xs) + dx < 0 or max(xs) + dx >= w or min(ys) + dy < 0 or max(ys) + dy >= h:
                    continue
                if sum(free[(y + dy) * w + x + dx] for x, y in sample) >= 0.9 * len(sample):
                    candidates.append((dx, dy))
        if not candidates:
            sys.exit("no place in the silhouette for the piece at %d,%d" % (points[0]))

        # Where the inside covers the most free silhouette and the outline the least of it:
        # a piece fits its own place edge to edge.
        def fit(shift):
            dx, dy = shift
            on = sum(free[(y + dy) * w + x + dx] for x, y in points)
            spill = sum(0 <= x + dx < w and 0 <= y + dy < h
                        and pix[(y + dy) * w + x + dx] == silhouette_colour for x, y in ring)
            return on - spill

        shift = max(candidates, key=fit)
        dx, dy = shift
        for x, y in points:
            free[(y + dy) * w + x + dx] = False
        # The point of the piece nearest its middle, with room around it.
        cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
        roomy = [p for p in points if all((p[0] + a, p[1] + b) in inside
                                          for a, b in ((3, 0), (-3, 0), (0, 3), (0, -3)))]
        point = min(roomy or points, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
        print(point[0], point[1], dx, dy)


main()
