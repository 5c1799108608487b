#!/usr/bin/env python3
# Watches small regions of the X screen for a while and, the first time a region shows enough
# pixels of its colour, saves the whole screen as a PPM picture and prints "NAME MS" (MS since
# the start). Reads the screen straight through libX11 every few milliseconds, so that what
# stays on screen for a tenth of a second is still caught (a screenshot tool is far too slow).
# Ends when every region was seen or the time is up.
# Usage: watch_regions.py OUT_DIR MILLISECONDS NAME:X,Y,W,H:RRGGBB:TOLERANCE:COUNT ...
#   (a region may be given several times under one name: the first that shows counts)
import ctypes, os, sys, time

from xscreen import display as d, root, x11 as x


class XImage(ctypes.Structure):  # the leading fields of Xlib's XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def grab(px, py, w, h):
    """The region as rows of (r, g, b) byte triples."""
    img = x.XGetImage(d, root, px, py, w, h, 0xFFFFFFFF, 2)
    if not img:
        return None
    im = XImage.from_address(img)
    raw = ctypes.string_at(im.data, im.bytes_per_line * h)
    step = im.bits_per_pixel // 8
    rows = []
    for yy in range(h):
        line = raw[yy * im.bytes_per_line:yy * im.bytes_per_line + step * w]
        rgb = bytearray(3 * w)
        # 32-bit pixels, blue in the lowest byte
        rgb[0::3] = line[2:step * w:step]
        rgb[1::3] = line[1:step * w:step]
        rgb[2::3] = line[0:step * w:step]
        rows.append(bytes(rgb))
    x.XDestroyImage(img)
    return rows


def count(rows, rgb, tol):
    n = 0
    for line in rows:
        for i in range(0, len(line), 3):
            if all(abs(line[i + k] - rgb[k]) <= tol for k in range(3)):
                n += 1
    return n


def save(path):
    rows = grab(0, 0, 640, 480)
    with open(path, "wb") as f:
        f.write(b"P6 640 480 255\n")
        for line in rows:
            f.write(line)


out, ms = sys.argv[1], int(sys.argv[2])
regions = []
for arg in sys.argv[3:]:
    name, box, colour, tol, need = arg.split(":")
    bx, by, bw, bh = (int(v) for v in box.split(","))
    rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
    regions.append((name, bx, by, bw, bh, rgb, int(tol), int(need)))
seen = set()
t0 = time.monotonic()
while (time.monotonic() - t0) * 1000 < ms and len(seen) < len({r[0] for r in regions}):
    for name, bx, by, bw, bh, rgb, tol, need in regions:
        if name in seen:
            continue
        rows = grab(bx, by, bw, bh)
        if rows and count(rows, rgb, tol) >= need:
            save(os.path.join(out, name + ".ppm"))
            seen.add(name)
            print("%s %d" % (name, int((time.monotonic() - t0) * 1000)), flush=True)
    time.sleep(0.003)
