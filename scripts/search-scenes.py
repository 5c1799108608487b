#!/usr/bin/env python3
"""Writes the two search scenes, their completed versions and the figure tables of the search
exercise from one list of figures, so that the pictures and the tables the program tests clicks
against cannot drift apart.

    scripts/search-scenes.py     (from the top of the repository)

Outputs content/activities/search/scene-*.svg and src/activities/search/search_tables.cpp.
A figure's table point (x, y) is the pixel (x, y); in the SVG that pixel's centre is
(x + 0.5, y + 0.5), so the figures are drawn in a group moved by half a pixel."""
import math
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

STANDARD = [
    (63, 63, 63), (127, 127, 127), (191, 191, 191), (255, 255, 0), (255, 215, 0),
    (255, 160, 0), (255, 100, 0), (255, 0, 0), (127, 0, 0), (165, 42, 42),
    (180, 100, 0), (220, 160, 0), (255, 160, 122), (255, 200, 160), (255, 255, 255),
    (255, 191, 203), (238, 130, 238), (255, 105, 180), (255, 0, 255), (160, 32, 240),
    (4, 4, 255), (0, 127, 255), (105, 155, 175), (0, 127, 127), (0, 100, 0),
    (0, 168, 0), (0, 220, 0), (0, 255, 0), (127, 255, 212), (0, 255, 255),
    (180, 255, 255)]


def colour(n):
    """The screen colour of a standard colour number (1-31). Figures are filled only in these:
    any other number would reach a 16-bit screen as a raw pixel value."""
    if not 1 <= n <= 31:
        raise SystemExit('fill colour %d is not a standard colour (1-31)' % n)
    r, g, b = STANDARD[n - 1]
    return '#%02x%02x%02x' % (r, g, b)


def round_nearest(v):
    t = int(v)
    d = abs(int(v * 10)) % 10
    if d >= 5:
        return t + 1 if v >= 0 else t - 1
    return t


def rotate(px, py, ox, oy, degrees):
    dx, dy = px - ox, py - oy
    if dx == 0:
        angle = math.pi / 2 if dy >= 0 else -math.pi / 2
    else:
        angle = math.atan2(dy, dx)
    a = angle + degrees * math.pi / 180
    length = math.hypot(dx, dy)
    return ox + round_nearest(length * math.cos(a)), oy + round_nearest(length * math.sin(a))


def turned(ox, oy, offsets, rotation):
    pts = [(ox + dx, oy + dy) for dx, dy in offsets]
    if rotation:
        pts = [rotate(x, y, ox, oy, rotation) for x, y in pts]
    return pts


def rhombus_points(cx, cy, across, up, rotation):
    off = [(0, up // 2), (across // 2, 0), (0, -(up // 2)), (-(across // 2), 0)]
    return turned(cx, cy, off, rotation)


def polygon_points(cx, cy, r, n, rotation):
    phase = math.pi / n if n % 2 == 0 else 0
    off = []
    for i in range(n):
        theta = 2 * math.pi * i / n + phase
        off.append((-round_nearest(r * math.sin(theta)), -round_nearest(r * math.cos(theta))))
    return turned(cx, cy, off, rotation)


# --- The figures, family by family: six each, in the order of the table's columns. ---

TRIANGLES = [  # x1, y1, x2, y2, x3, y3, fill
    (322, 125, 569, 125, 445, 84, 5),      # the temple's pediment
    (140, 132, 192, 132, 166, 64, 27),     # a fir tree on the hill
    (200, 296, 250, 296, 225, 226, 26),    # a fir tree beside the temple
    (590, 280, 634, 280, 612, 212, 28),    # a fir tree on the right
    (478, 402, 530, 402, 504, 356, 4),     # a road sign
    (20, 470, 112, 470, 66, 396, 6),       # a tent
]
SQUARES = [  # four points, fill
    (240, 352, 278, 352, 278, 390, 240, 390, 22),   # the car's windows
    (296, 352, 334, 352, 334, 390, 296, 390, 22),
    (352, 352, 390, 352, 390, 390, 352, 390, 22),
    (545, 408, 593, 408, 593, 456, 545, 456, 12),   # a parcel
    (392, 18, 418, 44, 392, 70, 366, 44, 18),       # a kite
    (146, 384, 184, 384, 184, 422, 146, 422, 17),   # a toy block
]
RECTANGLES = [  # x1, y1, x2, y2, fill
    (320, 133, 571, 162, 6), (358, 171, 393, 281, 17), (428, 171, 463, 281, 17),
    (498, 171, 533, 281, 17), (320, 291, 571, 307, 6), (299, 307, 591, 324, 12),
]
CIRCLES = [  # cx, cy, r, fill
    (63, 60, 23, 5), (279, 72, 20, 8), (94, 224, 24, 27), (44, 349, 10, 18),
    (250, 437, 32, 20), (375, 437, 32, 20),
]
RHOMBI = [  # cx, cy, across, up, rotation, fill
    (80, 72, 50, 80, 0, 8), (220, 62, 44, 70, 20, 22), (352, 96, 40, 64, -15, 6),
    (606, 176, 40, 56, 0, 5), (50, 286, 36, 50, 0, 27), (330, 436, 64, 30, 0, 17),
]
PARALLELOGRAMS = [  # four points, fill
    (424, 104, 462, 104, 452, 136, 414, 136, 8),     # flags on a string
    (484, 112, 522, 112, 512, 144, 474, 144, 4),
    (544, 104, 582, 104, 572, 136, 534, 136, 22),
    (150, 330, 262, 330, 242, 350, 130, 350, 11),    # a bench's seat
    (420, 312, 520, 312, 540, 340, 440, 340, 14),    # a ramp
    (20, 420, 120, 420, 140, 450, 40, 450, 20),      # a mat
]
TRAPEZIA = [  # four points, fill
    (158, 232, 212, 232, 202, 268, 168, 268, 10),    # flower pots
    (246, 232, 300, 232, 290, 268, 256, 268, 10),
    (196, 440, 304, 440, 284, 466, 216, 466, 6),     # a boat
    (566, 268, 602, 268, 614, 298, 554, 298, 12),    # a lampshade
    (378, 228, 424, 228, 442, 248, 360, 248, 14),    # a table
    (470, 420, 560, 420, 545, 452, 485, 452, 26),    # a tub
]
PENTAGONS = [  # cx, cy, r, rotation, fill
    (60, 186, 22, 0, 6), (160, 126, 20, 0, 4), (404, 186, 24, 36, 17),
    (612, 420, 20, 0, 22), (330, 326, 22, 0, 27), (90, 380, 18, 18, 8),
]
HEXAGONS = [  # cx, cy, r, rotation, fill
    (464, 200, 20, 0, 5), (514, 200, 20, 0, 5), (489, 246, 20, 0, 5),
    (372, 382, 18, 0, 6), (590, 364, 20, 0, 19), (182, 392, 18, 0, 30),
]


def family_points(family, row):
    if family == 1:
        x1, y1, x2, y2, x3, y3, _ = row
        return [(x1, y1), (x2, y2), (x3, y3)]
    if family in (2, 6, 7):
        return [(row[0], row[1]), (row[2], row[3]), (row[4], row[5]), (row[6], row[7])]
    if family == 3:
        x1, y1, x2, y2, _ = row
        return [(x1, y2), (x2, y2), (x2, y1), (x1, y1)]
    if family == 5:
        return rhombus_points(*row[:5])
    if family == 8:
        return polygon_points(row[0], row[1], row[2], 5, row[3])
    if family == 9:
        return polygon_points(row[0], row[1], row[2], 6, row[3])
    return None


def fill_of(family, row):
    return row[-1]


TABLES = {1: TRIANGLES, 2: SQUARES, 3: RECTANGLES, 4: CIRCLES, 5: RHOMBI,
          6: PARALLELOGRAMS, 7: TRAPEZIA, 8: PENTAGONS, 9: HEXAGONS}

OUTLINE = '#2b2b2b'
PLAIN = '#f4efe0'


def figure_svg(family, row, completed):
    fill = colour(fill_of(family, row)) if completed else PLAIN
    style = 'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"' % (fill, OUTLINE)
    if family == 4:
        return '<circle cx="%d" cy="%d" r="%d" %s/>' % (row[0], row[1], row[2], style)
    pts = ' '.join('%d,%d' % p for p in family_points(family, row))
    return '<polygon points="%s" %s/>' % (pts, style)


SCENE_A_BACK = '''
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8fd0f5"/><stop offset="1" stop-color="#d8f0fb"/>
    </linearGradient>
  </defs>
  <rect width="640" height="480" fill="url(#sky)"/>
  <path d="M0 300 Q160 250 330 292 T640 286 V480 H0 Z" fill="#9bd17a" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M0 392 Q320 372 640 390 V480 H0 Z" fill="#c9c2b4" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M120 30 q14 -18 34 -8 q18 -14 34 4 q16 2 10 16 q-4 10 -20 8 q-20 10 -36 0 q-26 4 -22 -20 Z" fill="#ffffff" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M230 150 q10 -14 26 -6 q14 -10 28 4 q14 4 6 14 q-20 8 -40 2 q-24 4 -20 -14 Z" fill="#ffffff" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M279 92 q-8 30 6 60 q10 30 -4 70" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M163 132 q-4 20 -1 44 q4 2 7 0 q2 -24 -1 -44 Z" fill="#8a5a2b" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M222 296 q-3 12 0 24 h7 q2 -12 -1 -24 Z" fill="#8a5a2b" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M609 280 q-3 10 0 22 h7 q2 -12 -1 -22 Z" fill="#8a5a2b" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M90 248 q-4 28 -1 56 q5 3 10 0 q2 -28 -2 -56 Z" fill="#8a5a2b" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M44 359 q-2 14 2 30" fill="none" stroke="#1f7a1f" stroke-width="3"/>
  <path d="M44 376 q-12 -10 -18 -2 q8 8 18 2 Z" fill="#3cb043" stroke="#2b2b2b" stroke-width="1.5"/>
  <path d="M503 402 v60" stroke="#2b2b2b" stroke-width="4"/>
  <path d="M204 424 q-2 -70 40 -86 q60 -20 130 -10 q44 8 50 56 q2 24 -10 40 q-100 12 -200 0 Z" fill="#f6b73c" stroke="#2b2b2b" stroke-width="3"/>
  <path d="M66 432 q-6 18 0 38" fill="none" stroke="#2b2b2b" stroke-width="2"/>
'''

SCENE_B_BACK = '''
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#9fd8f7"/><stop offset="1" stop-color="#e3f4fb"/>
    </linearGradient>
  </defs>
  <rect width="640" height="480" fill="url(#sky)"/>
  <path d="M0 262 Q200 236 400 258 T640 250 V480 H0 Z" fill="#a6d98a" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M0 404 Q300 390 640 406 V480 H0 Z" fill="#8cc9e8" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M80 112 q-14 30 6 56 q14 22 -2 40" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M232 92 q10 30 -6 60" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M362 126 q10 24 -4 50" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M400 100 Q510 126 630 100" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M604 204 v58" stroke="#2b2b2b" stroke-width="4"/>
  <path d="M48 312 v30" stroke="#2b2b2b" stroke-width="4"/>
  <path d="M136 350 v26 M256 350 v26" stroke="#2b2b2b" stroke-width="4"/>
  <path d="M176 232 q4 -20 12 -34 M184 230 q10 -14 20 -18 M266 232 q2 -24 10 -36 M278 230 q10 -12 18 -12" fill="none" stroke="#1f7a1f" stroke-width="3"/>
  <path d="M248 440 v-60 l34 44 Z" fill="#ffffff" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M584 268 v-30 M566 298 h48" fill="none" stroke="#2b2b2b" stroke-width="2"/>
  <path d="M368 248 v28 M434 248 v28" stroke="#2b2b2b" stroke-width="4"/>
  <path d="M520 30 q14 -14 30 -4 q14 -8 24 6 q12 4 4 14 q-28 6 -52 0 q-14 -4 -6 -16 Z" fill="#ffffff" stroke="#2b2b2b" stroke-width="2" transform="translate(-60 40)"/>
'''


def write_scene(name, back, families, completed):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">',
           '<!-- Made by scripts/search-scenes.py from the search tables; edit the script. -->',
           back, '  <g transform="translate(0.5 0.5)">']
    for family in families:
        for row in TABLES[family]:
            out.append('    ' + figure_svg(family, row, completed))
    out.append('  </g>')
    out.append('</svg>')
    path = os.path.join(ROOT, 'content', 'activities', 'search', name)
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


def cpp_rows(rows):
    return ',\n'.join('    {' + ', '.join(str(v) for v in row) + '}' for row in rows)


def write_tables():
    text = '''// The figures hidden in the two search scenes, six a family. Made by
// scripts/search-scenes.py together with the scene pictures; edit the script, not this file.
#include "activities/search/search_tables.h"

const TSearchTriangle kSearchTriangles[kSearchColumns] = {
%s};
const TSearchQuad kSearchSquares[kSearchColumns] = {
%s};
const TSearchRect kSearchRectangles[kSearchColumns] = {
%s};
const TSearchCircle kSearchCircles[kSearchColumns] = {
%s};
const TSearchRhombus kSearchRhombi[kSearchColumns] = {
%s};
const TSearchQuad kSearchParallelograms[kSearchColumns] = {
%s};
const TSearchQuad kSearchTrapezia[kSearchColumns] = {
%s};
const TSearchPolygon kSearchPentagons[kSearchColumns] = {
%s};
const TSearchPolygon kSearchHexagons[kSearchColumns] = {
%s};
''' % tuple(cpp_rows(TABLES[f]) for f in range(1, 10))
    path = os.path.join(ROOT, 'src', 'activities', 'search', 'search_tables.cpp')
    with open(path, 'w') as f:
        f.write(text)
    # In the layout of the rest of the code (CI checks it).
    subprocess.run(['clang-format', '-i', path], check=True)


write_scene('scene-shapes.svg', SCENE_A_BACK, [1, 2, 3, 4], False)
write_scene('scene-shapes-done.svg', SCENE_A_BACK, [1, 2, 3, 4], True)
write_scene('scene-more.svg', SCENE_B_BACK, [5, 6, 7, 8, 9], False)
write_scene('scene-more-done.svg', SCENE_B_BACK, [5, 6, 7, 8, 9], True)
write_tables()
