#!/usr/bin/env python3
"""Works the program's switch-steered pointer with one switch, the way a child would.

Usage: steer_pointer.py WINDOW KEY goto X Y [TOLERANCE] | click

The program is set to one switch with automatic scanning and "move while pressed": the
direction arrow beside the pointer changes by itself, holding the switch makes the pointer
travel in the direction shown, and the switch pressed while the "click here" ring (direction
0) is shown clicks. This script reads the direction from the screen (the gold arrow's place
beside the pointer's hot spot), the pointer's position from the X server, and holds or taps
KEY (the switch) in WINDOW. "goto" travels in legs, each in the direction that points best at
(X, Y), until the pointer is within TOLERANCE (3) pixels of it on each axis; "click" waits for the ring and taps.
Prints one line per leg or click. Exits with 1 when a direction never shows or the pointer
does not move.
"""
import math
import subprocess
import sys
import time

WINDOW, KEY = sys.argv[1], sys.argv[2]
# The arrow's centre relative to the hot spot for directions 1 to 8 (up, then clockwise).
STEPS = {1: (0, -1), 2: (1, -1), 3: (1, 0), 4: (1, 1), 5: (0, 1), 6: (-1, 1), 7: (-1, 0),
         8: (-1, -1)}


def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, stdout=subprocess.PIPE,
                          text=True).stdout


def pointer():
    fields = dict(f.split(":") for f in xdo("getmouselocation").split())
    return int(fields["x"]), int(fields["y"])


def direction():
    """The direction shown beside the pointer, or None when no arrow is seen."""
    px, py = pointer()
    r = 56
    x0, y0 = max(0, px - r), max(0, py - r)
    data = subprocess.run(["import", "-window", "root", "-crop",
                           "%dx%d+%d+%d" % (2 * r, 2 * r, x0, y0), "+repage", "-depth", "8",
                           "rgb:-"], check=True, stdout=subprocess.PIPE).stdout
    xs, ys = [], []
    width = len(data) // 3 // (2 * r) if data else 0
    for i in range(0, len(data) - 2, 3):
        red, green, blue = data[i], data[i + 1], data[i + 2]
        if red > 200 and 150 < green < 235 and blue < 90:
            n = i // 3
            xs.append(x0 + n % width - px)
            ys.append(y0 + n // width - py)
    if len(xs) < 8:
        return None
    cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
    # The ring is centred on the tip and has more gold than an arrow; the arrows stand around
    # the middle of the pointer's picture, 10 pixels right of and below its tip.
    if len(xs) > 105 and math.hypot(cx, cy) < 6:
        return 0
    angle = math.degrees(math.atan2(cx - 10, 10 - cy)) % 360  # 0 = up, clockwise
    return int((angle + 22.5) // 45) % 8 + 1


def wait_direction(want, limit=40):
    """Waits until the arrow has just turned to `want`: the whole scan period is then left
    for pressing the switch, however late the screen is read."""
    end = time.time() + limit
    before = direction()
    while time.time() < end:
        now = direction()
        if now == want and before not in (want, None):
            return True
        before = now
    return False


def focus():
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], stderr=subprocess.DEVNULL)


def leg(tx, ty, tolerance):
    """One travel in the direction that points best at (tx, ty)."""
    px, py = pointer()
    dx, dy = tx - px, ty - py
    best = max(STEPS, key=lambda d: (STEPS[d][0] * dx + STEPS[d][1] * dy)
               / math.hypot(*STEPS[d]))
    sx, sy = STEPS[best]
    # A diagonal travels until one of the two distances is used up; a straight one to the end.
    def left():
        qx, qy = pointer()
        rest = [v for v, s in ((tx - qx, sx), (ty - qy, sy)) if s != 0]
        return min(r * s for r, s in zip(rest, [s for s in (sx, sy) if s != 0]))
    if not wait_direction(best):
        sys.exit("direction %d never shows" % best)
    focus()
    start = pointer()
    xdo("keydown", KEY)
    moved = time.time()
    last = start
    while left() > tolerance:
        now = pointer()
        if now != last:
            last, moved = now, time.time()
        elif time.time() - moved > 3:
            break
        time.sleep(0.005)
    xdo("keyup", KEY)
    time.sleep(0.15)
    end = pointer()
    print("leg %d: %d,%d -> %d,%d" % (best, start[0], start[1], end[0], end[1]))
    if end == start:
        sys.exit("the pointer does not move in direction %d" % best)


def main():
    if len(sys.argv) in (6, 7) and sys.argv[3] == "goto":
        tx, ty = int(sys.argv[4]), int(sys.argv[5])
        tolerance = int(sys.argv[6]) if len(sys.argv) == 7 else 3
        for _ in range(8):
            px, py = pointer()
            if abs(px - tx) <= tolerance and abs(py - ty) <= tolerance:
                return
            leg(tx, ty, tolerance)
        sys.exit("the pointer does not reach %d,%d" % (tx, ty))
    elif len(sys.argv) == 4 and sys.argv[3] == "click":
        if not wait_direction(0):
            sys.exit("the ring never shows")
        focus()
        at = pointer()
        # Held for a moment: the program reads the switch once a frame.
        xdo("keydown", KEY)
        time.sleep(0.15)
        xdo("keyup", KEY)
        time.sleep(0.15)
        print("click at %d,%d" % at)
        if pointer() != at:
            sys.exit("the pointer travelled instead of clicking: now at %d,%d" % pointer())
    else:
        sys.exit(__doc__)


main()
