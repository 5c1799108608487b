#!/usr/bin/env python3
"""Writes the small seed inputs of the user-archive fuzz targets into corpus/<target>/.

Run from anywhere: python3 fuzz/make_archive_seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def profile(school_class=1, device_kind=1, fifth=0):
    """The default profile as stored (92 bytes), with a few fields changed."""
    p = bytes([1, 1, 1, 0, 1, 1, 0, 0])
    p += struct.pack("<iii", school_class, 1, 1)
    p += bytes([1, 1, 1, 0]) + struct.pack("<i", 5)
    p += bytes([1] * 18) + bytes(2)
    p += struct.pack("<ii", 1, 1)
    dev = bytes([0, 0, 0, 0]) + struct.pack("<ii", device_kind, 1) + bytes(4)
    dev += struct.pack("<iiii", 1, 0, 20, 100) + bytes([1, 0, fifth, 0])
    assert len(dev) == 36
    p += dev
    assert len(p) == 92
    return p


def user(name, number, prof):
    return name.encode().ljust(24, b"\0") + struct.pack("<I", number) + prof


def registry(users, count=None):
    body = b"".join(user(*u) for u in users)
    return b"VEL\x1a" + struct.pack("<I", len(users) if count is None else count) + body


def entry(user_no, kind, payload=b""):
    return struct.pack("<III", user_no, kind, len(payload)) + payload


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


p = profile()
write("fuzz_users", "two", registry([("Anna", 1, p), ("Bruno", 2, profile(3))]))
write("fuzz_users", "short", registry([("Anna", 1, p), ("Carla", 5, p)], count=3)[:-20])
write("fuzz_users", "empty", registry([]))

log = b"DAT\x1a"
log += entry(1, 0) + entry(1, 1, b"12/05/2024\0") + entry(2, 2, b"10:15:00\0")
log += entry(1, 4, struct.pack("<i", 7)) + entry(2, 3, p) + entry(2, 19)
write("fuzz_gamelog", "mixed", log)
write("fuzz_gamelog", "cut", log + entry(1, 4, b"\1\0\0\0")[:7])
write("fuzz_gamelog", "only_a", b"DAT\x1a" + entry(1, 5, b"\3\0\0\0") + entry(1, 99, b"xyz"))

write("fuzz_profile", "default", p)
write("fuzz_profile", "device", profile(5, 5, 1))
write("fuzz_profile", "wild", bytes((i * 37 + 11) & 0xFF for i in range(92)))

write("fuzz_lastuser", "whole", b"Anna".ljust(20, b"\0") + struct.pack("<I", 92) + p)
write("fuzz_lastuser", "name_only", b"Bruno".ljust(20, b"\0"))
write("fuzz_lastuser", "bad_size", b"Carla".ljust(20, b"\0") + struct.pack("<I", 91) + p)

write("fuzz_ini", "config", b"; comment\r\nKEY=top\r\n[AUDIO]\r\nvolume = 5 ; loud\r\n"
      b"KEY=\r\n[Video]\r\nFull Screen=1\r\n[setup]\r\na=b=c\r\n")
write("fuzz_ini", "nul", b"[AUDIO]\nKEY=x\0y\n" + b"A" * 1100 + b"=long\n")
