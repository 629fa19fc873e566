#!/usr/bin/python3
# Writes tip_bulb.bmp: the 32 x 32 light bulb (24 bits) that the tip-of-the-day window shows in
# its top-left corner, a yellow glass with a grey screw base on white.
from make_shell_bitmaps import bmp24

width, height = 32, 32
white, yellow, outline, base, shine = (255, 255, 255), (0xFF, 0xE0, 0x30), (0x80, 0x60, 0x20), (0x90, 0x90, 0x90), (0xFF, 0xFF, 0xD0)


def colour(x, y):
    # y counts from the top; the glass is a circle over a neck, the base three grey bands.
    cx, cy, r = 15.5, 12.0, 10.0
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d <= r - 1.5:
        return shine if (x - 11) ** 2 + (y - 8) ** 2 <= 5 else yellow
    if d <= r:
        return outline
    if 20 <= y <= 23 and 11 <= x <= 20:
        return yellow if 12 <= x <= 19 else outline
    if 24 <= y <= 29 and 11 <= x <= 20:
        return outline if y % 2 else base
    if y == 30 and 13 <= x <= 18:
        return outline
    return white


bmp24('tip_bulb.bmp', width, height, colour)
