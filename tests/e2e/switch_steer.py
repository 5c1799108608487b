#!/usr/bin/env python3
"""Plays the program with one switch (the space bar as the keyboard switch) by watching the
screen, as a child watches the scan: it presses when the scan shows what it wants.

Usage:
  switch_steer.py press-on X Y R,G,B [SECONDS]
      Presses the switch once the pixel (X, Y) shows the colour R,G,B (the scan's focus frame
      on a button).
  switch_steer.py wait-for X Y R,G,B [SECONDS]
      Waits until the pixel (X, Y) shows the colour R,G,B.
  switch_steer.py click ARROWS X Y [SECONDS [WX,WY ...]]
      In pointer mode: takes the pointer to (X, Y) and clicks there; with watched points
      WX,WY, then waits for the answer to the click: one of them changing (within 3 s) and
      all of them back as they were before the click (within 20 s), as a button dimmed while
      a comment speaks, or the comment itself covering the point, does. The arrow
      beside the pointer changes once a scan period; the switch held while an arrow towards
      the target is shown moves the pointer, let go when it has come far enough; the switch
      pressed while the "click here" ring is shown clicks. ARROWS is the folder of the arrow
      pictures the build made (4-1-arrow0.bmp ... 4-9-arrow8.bmp), which are matched
      against the screen beside the pointer to know which arrow is shown; round a tool's
      pointer picture, whose hot spot lies elsewhere, their places are found once by a search.

Colours match within a small tolerance (the program draws in 16-bit colour). Exits 0 when done,
1 when the time ran out, printing what it saw last. Reads the screen straight through libX11
and presses through the XTest extension: a screenshot tool is far too slow for a scan step.
"""
import ctypes
import glob
import os
import struct
import sys
import time

from xscreen import display, root, x11, xtest

xtst = xtest()
SPACE = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"space"))
SCREEN_W, SCREEN_H = 640, 480
TOLERANCE = 12


def grab(x0, y0, w, h):
    """The pixels of a screen rectangle as {(x, y): (r, g, b)} (clipped to the screen)."""
    x1, y1 = max(0, x0), max(0, y0)
    x2, y2 = min(SCREEN_W, x0 + w), min(SCREEN_H, y0 + h)
    if x2 <= x1 or y2 <= y1:
        return {}
    img = x11.XGetImage(display, root, x1, y1, x2 - x1, y2 - y1, 0xFFFFFFFF, 2)
    if not img:
        return {}
    # XImage: data at byte 16, bytes_per_line at byte 44 (64-bit layout); 32 bits a pixel.
    data = ctypes.cast(img + 16, ctypes.POINTER(ctypes.c_void_p))[0]
    stride = ctypes.cast(img + 44, ctypes.POINTER(ctypes.c_int))[0]
    raw = ctypes.string_at(data, stride * (y2 - y1))
    x11.XFree(data)
    x11.XFree(img)
    out = {}
    for y in range(y2 - y1):
        row = y * stride
        for x in range(x2 - x1):
            b, g, r = raw[row + 4 * x], raw[row + 4 * x + 1], raw[row + 4 * x + 2]
            out[(x1 + x, y1 + y)] = (r, g, b)
    return out


def near(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def pixel(x, y):
    return grab(x, y, 1, 1).get((x, y), (0, 0, 0))


def pointer():
    rx, ry = ctypes.c_int(), ctypes.c_int()
    dummy_w = ctypes.c_ulong()
    dummy_i = ctypes.c_int()
    mask = ctypes.c_uint()
    x11.XQueryPointer(display, root, ctypes.byref(dummy_w), ctypes.byref(dummy_w),
                      ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(dummy_i),
                      ctypes.byref(dummy_i), ctypes.byref(mask))
    return rx.value, ry.value


def switch(down):
    xtst.XTestFakeKeyEvent(display, SPACE, 1 if down else 0, 0)
    x11.XFlush(display)


def press():
    switch(True)
    time.sleep(0.05)
    switch(False)


def colour(text):
    return tuple(int(v) for v in text.split(","))


def wait_pixel(x, y, want, seconds):
    end = time.monotonic() + seconds
    seen = None
    while time.monotonic() < end:
        seen = pixel(x, y)
        if near(seen, want):
            return True
        time.sleep(0.005)
    print("pixel %d,%d stayed %s, not %s" % (x, y, seen, want))
    return False


# --- the direction arrows ---

# Where the program puts the top-left corner of each 24x24 arrow, relative to the pointer's
# tip: beside it in the arrow's direction (direction 0 is the ring centred on the tip).
ARROW_AT = {0: (-12, -12), 1: (-1, -29), 2: (15, -17), 3: (27, -1), 4: (15, 15),
            5: (-1, 27), 6: (-17, 15), 7: (-29, -1), 8: (-17, -17)}
STEP = {0: (0, 0), 1: (0, -1), 2: (1, -1), 3: (1, 0), 4: (1, 1), 5: (0, 1), 6: (-1, 1),
        7: (-1, 0), 8: (-1, -1)}


def read_bmp(path):
    """An 8-bit BMP as {(x, y): (r, g, b)} of its pixels that are neither the colour key
    (palette entry 24) nor blended edges: the dark outline and the gold fill."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 8:
        sys.exit("%s: not an 8-bit picture" % path)
    palette = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(256)]
    stride = (w + 3) & ~3
    mask = {}
    for row in range(abs(h)):
        y = abs(h) - 1 - row if h > 0 else row
        for x in range(w):
            index = data[offset + row * stride + x]
            rgb = palette[index]
            if index == 24:
                continue
            if near(rgb, (43, 43, 43)) or near(rgb, (255, 215, 0)):
                mask[(x, y)] = rgb
    return mask


def load_arrows(folder):
    arrows = {}
    for d in range(9):
        found = glob.glob(os.path.join(folder, "4-%d-arrow%d.bmp" % (d + 1, d)))
        if not found:
            sys.exit("no picture of arrow %d in %s" % (d, folder))
        arrows[d] = read_bmp(found[0])
    return arrows


# How far the arrows other than the ring stand from their places beside the arrow pointer: a
# tool's pointer picture (the designer's ruler) has its hot spot elsewhere in the picture, and
# the arrows go round the picture. Learnt from the screen the first time no arrow is found.
shift = None
tried_at = -10.0


def learn_shift(arrows, px, py):
    """Finds where the arrows stand round this pointer; None when none is shown."""
    screen = grab(px - 75, py - 75, 160, 160)
    best, best_score = None, 0.0
    for d, mask in arrows.items():
        if d == 0:
            continue
        ax, ay = ARROW_AT[d]
        sample = sorted(mask.items())[::max(1, len(mask) // 40)]
        for sy in range(-30, 31):
            for sx in range(-30, 31):
                seen = hits = 0
                for (mx, my), rgb in sample:
                    at = (px + ax + sx + mx, py + ay + sy + my)
                    if at in screen:
                        seen += 1
                        hits += near(screen[at], rgb)
                if seen >= 15 and hits / float(seen) > best_score:
                    best, best_score = (sx, sy), hits / float(seen)
    return best if best_score >= 0.9 else None


def shown_arrow(arrows):
    """The arrow shown beside the pointer now, or None; and the pointer's place."""
    global shift, tried_at
    px, py = pointer()
    d, _ = match_arrow(arrows, px, py, shift or (0, 0))
    # The search takes a while: tried again only after a pause, so that a moment without an
    # arrow (a comment over it) does not slow the watching of the scan.
    if d is None and shift is None and time.monotonic() - tried_at > 2:
        tried_at = time.monotonic()
        shift = learn_shift(arrows, px, py)
        if shift is not None:
            d, _ = match_arrow(arrows, px, py, shift)
    return d, (px, py)


def match_arrow(arrows, px, py, moved):
    """The arrow best matched beside the pointer at (px, py), the arrows other than the ring
    moved by `moved`; (None, 0) when none matches well."""
    m = 45 + max(abs(moved[0]), abs(moved[1]))
    screen = grab(px - m, py - m, 2 * m + 10, 2 * m + 10)
    best, best_score = None, 0.0
    for d, mask in arrows.items():
        ax, ay = ARROW_AT[d]
        if d:
            ax, ay = ax + moved[0], ay + moved[1]
        seen = hits = 0
        for (mx, my), rgb in mask.items():
            at = (px + ax + mx, py + ay + my)
            if at not in screen:
                continue
            seen += 1
            if near(screen[at], rgb):
                hits += 1
        # Arrows cut by the screen's edge count by what is left of them; the pointer itself
        # covers a quarter of the ring.
        score = hits / float(seen) if seen >= 20 else 0.0
        if score > best_score:
            best, best_score = d, score
    return (best, best_score) if best_score >= 0.6 else (None, 0.0)


def useful(d, px, py, tx, ty, slack):
    """Whether moving in direction d brings the pointer nearer without passing the target."""
    sx, sy = STEP[d]
    if sx == 0 and sy == 0:
        return False
    for s, here, there in ((sx, px, tx), (sy, py, ty)):
        if s and (there - here) * s <= slack:
            return False
    return True


def answered(watched, before):
    """Waits for the answer to a click: a watched point changing, then all as before."""
    def quiet():
        return all(near(pixel(x, y), c) for (x, y), c in zip(watched, before))
    end = time.monotonic() + 3
    while quiet():
        if time.monotonic() > end:
            print("no answer to the click")
            return False
        time.sleep(0.002)
    start = time.monotonic()
    while not quiet():
        if time.monotonic() > start + 20:
            print("the answer to the click does not end")
            return False
        time.sleep(0.01)
    print("answered for %.1f s" % (time.monotonic() - start))
    return True


def click(folder, tx, ty, seconds, watched=(), slack=4):
    arrows = load_arrows(folder)
    end = time.monotonic() + seconds
    last = None
    previous, since = None, 0.0
    while time.monotonic() < end:
        d, (px, py) = shown_arrow(arrows)
        now = time.monotonic()
        if d != previous:
            # A change seen as it happens starts a fresh scan step; one already showing when
            # we first looked may be about to end.
            since = now if previous is not None else now - 10
            previous = d
        last = (d, px, py)
        arrived = abs(px - tx) <= slack and abs(py - ty) <= slack
        if d == 0 and arrived:
            if now - since < 0.2:
                before = [pixel(x, y) for x, y in watched]
                press()
                return answered(watched, before) if watched else True
        elif d is not None and not arrived and useful(d, px, py, tx, ty, slack):
            # Held while the pointer travels; let go as soon as one of the axes it moves on
            # is about to reach the target (the pointer goes on a pixel or two meanwhile).
            sx, sy = STEP[d]
            switch(True)
            hold_end = time.monotonic() + 10
            while time.monotonic() < hold_end:
                px, py = pointer()
                if (sx and (tx - px) * sx <= 1) or (sy and (ty - py) * sy <= 1):
                    break
                time.sleep(0.001)
            switch(False)
            time.sleep(0.05)
            previous = None
            continue
        time.sleep(0.005)
    print("the pointer did not reach %d,%d: arrow %s at %s,%s" % ((tx, ty) + tuple(last or ())))
    return False


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    what = sys.argv[1]
    if what in ("press-on", "wait-for") and len(sys.argv) in (5, 6):
        x, y, want = int(sys.argv[2]), int(sys.argv[3]), colour(sys.argv[4])
        seconds = float(sys.argv[5]) if len(sys.argv) == 6 else 10
        if not wait_pixel(x, y, want, seconds):
            return 1
        if what == "press-on":
            press()
        return 0
    if what == "click" and len(sys.argv) >= 5:
        seconds = float(sys.argv[5]) if len(sys.argv) >= 6 else 60
        watched = [tuple(int(v) for v in p.split(",")) for p in sys.argv[6:]]
        return 0 if click(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), seconds, watched) else 1
    sys.exit(__doc__)


sys.exit(main())
