#!/usr/bin/python3
# Writes the field-mapping pages' pictures: the mapping and add-fields banners (548 x 38, as
# wide and high as the other services banners, a colour band fading to the window colour) and
# the record-step arrows of buttons 672 and 671 (16 x 24, as the buttons are two characters
# wide and three high). Placeholders of their sizes until the services' own pictures are drawn.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shell_bitmaps import bmp8  # noqa: E402

BANNER_WIDTH, BANNER_HEIGHT = 548, 38
ARROW_WIDTH, ARROW_HEIGHT = 16, 24
WINDOW = (0xFF, 0xFF, 0xFF)
FACE = (0xC0, 0xC0, 0xC0)
ARROW = (0x00, 0x00, 0x00)


def banner_colour(base):
    def colour(x, y):
        if 26 <= y <= 28:
            return (0xE0, 0xE0, 0xF0)
        t = min(x / (BANNER_WIDTH * 0.8), 1.0)
        return tuple(min(255, 16 * round((b + (w - b) * t) / 16)) for b, w in zip(base, WINDOW))
    return colour


def arrow_colour(pointing_right):
    def colour(x, y):
        # A triangle six pixels deep, centred; y counts from the top.
        dy = abs(y - ARROW_HEIGHT // 2)
        depth = (x - 5) if pointing_right else (10 - x)
        return ARROW if 0 <= depth <= 6 and dy <= 6 - depth else FACE
    return colour


bmp8('format_banner.bmp', BANNER_WIDTH, BANNER_HEIGHT, banner_colour((0x20, 0x40, 0x70)))
bmp8('add_fields_banner.bmp', BANNER_WIDTH, BANNER_HEIGHT, banner_colour((0x30, 0x60, 0x40)))
bmp8('record_previous.bmp', ARROW_WIDTH, ARROW_HEIGHT, arrow_colour(False))
bmp8('record_next.bmp', ARROW_WIDTH, ARROW_HEIGHT, arrow_colour(True))
