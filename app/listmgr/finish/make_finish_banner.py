#!/usr/bin/python3
# Writes finish_banner.bmp, the finish screen's banner (256 colours): a band that fades from
# dark blue to the window grey over the screen's width, a light stripe under it, and at the left
# a white disc with a green tick, the sign that the list operation is done. The width matches
# the finish screen's form; the height leaves the form's first row free.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources'))
from make_shell_bitmaps import bmp8  # noqa: E402  the program's one 256-colour writer

WIDTH, HEIGHT = 558, 64


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def banner(x, y):
    if HEIGHT - 6 <= y <= HEIGHT - 5:
        return (0xC0, 0xD0, 0xF0)
    if y > HEIGHT - 5:
        return (0xC0, 0xC0, 0xC0)
    cx, cy, radius = 34, (HEIGHT - 6) // 2, 22
    if math.hypot(x - cx, y - cy) <= radius:
        tick = min(distance_to_segment(x, y, cx - 11, cy, cx - 3, cy + 9),
                   distance_to_segment(x, y, cx - 3, cy + 9, cx + 12, cy - 10))
        return (0x10, 0x90, 0x30) if tick <= 3 else (0xFF, 0xFF, 0xFF)
    t = x * 15 // (WIDTH - 1)  # fifteen shades from dark blue to the window grey
    return (0x10 + t * 11, 0x20 + t * 10, 0x70 + t * 5)


if __name__ == '__main__':
    bmp8('finish_banner.bmp', WIDTH, HEIGHT, banner)
