#!/usr/bin/env python3
# Watches one pixel of the X screen for a while and prints when it turns to the lit red of
# the device test's discs and back: "MS on" / "MS off", MS since the start. Reads the pixel
# straight through libX11 a few hundred times a second (a screenshot tool is far too slow
# for a light that stays on 200 ms).  Usage: pixel_watch.py X Y MILLISECONDS
import ctypes, sys, time
from xscreen import display as d, root, x11 as x
px, py, ms = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
t0 = time.monotonic()
lit = None
while (time.monotonic() - t0) * 1000 < ms:
    img = x.XGetImage(d, root, px, py, 1, 1, 0xFFFFFFFF, 2)
    data = ctypes.cast(img + 16, ctypes.POINTER(ctypes.c_void_p))[0]
    b, g, r = ctypes.cast(data, ctypes.POINTER(ctypes.c_ubyte * 4))[0][:3]
    now = r > 180 and g < 100
    if now != lit:
        print("%d %s" % (int((time.monotonic() - t0) * 1000), "on" if now else "off"))
        lit = now
    time.sleep(0.002)
