#!/usr/bin/python3
# Writes the list program's own pictures:
# - shell_toolbar.bmp: the main tool bar's five 16 x 16 buttons side by side (24 bits): open
#   (a yellow folder), close (a page with a red bar), browse (a page with grey rows), help (a
#   blue question box) and about (a blue "i" box), on the button face colour;
# - service_banner.bmp: the 548 x 38 banner over the service categories (256 colours), a dark
#   blue band that fades to the window colour with a light stripe;
# - update_banner.bmp: the 320 x 120 update banner (256 colours), blue bands around a white
#   page with an arrow pointing into it;
# - select_file_banner.bmp: the 548 x 38 banner over the file selection (256 colours), a
#   placeholder: a green band that fades to the window colour, with a light stripe.
import struct

FACE = (0xC0, 0xC0, 0xC0)


def bmp24(name, width, height, colour):
    row_size = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = colour(x, y)
            row += bytes((b, g, r))
        pixels += row + bytes(row_size - len(row))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(name, 'wb') as out:
        out.write(header + info + pixels)


def bmp8(name, width, height, colour):
    palette, index = [], {}
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            c = colour(x, y)
            if c not in index:
                if len(palette) == 256:
                    raise SystemExit('more than 256 colours in ' + name)
                index[c] = len(palette)
                palette.append(c)
            row.append(index[c])
        rows.append(row + bytes(((width + 3) & ~3) - width))
    pixels = b''.join(rows)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    offset = 54 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(name, 'wb') as out:
        out.write(header + info + table + pixels)


def button(x, y):
    n, x = divmod(x, 16)
    black, white = (0, 0, 0), (255, 255, 255)
    if n == 0:  # open: a folder
        if 2 <= x <= 13 and 5 <= y <= 12:
            return (0x80, 0x60, 0x00) if x in (2, 13) or y in (5, 12) else (0xFF, 0xD0, 0x40)
        if 2 <= x <= 6 and y == 4:
            return (0x80, 0x60, 0x00)
    elif n in (1, 2):  # close, browse: a page
        if 3 <= x <= 12 and 1 <= y <= 14:
            if x in (3, 12) or y in (1, 14):
                return black
            if n == 1 and 6 <= y <= 9 and 5 <= x <= 10:
                return (0xD0, 0x00, 0x00)
            if n == 2 and y % 3 == 0 and 5 <= x <= 10:
                return (0x60, 0x60, 0x60)
            return white
    else:  # help, about: a blue box with a white sign
        if 2 <= x <= 13 and 2 <= y <= 13:
            if n == 3 and ((y in (4, 5) and 6 <= x <= 9) or (x in (9, 10) and 5 <= y <= 7) or
                           (x in (7, 8) and 7 <= y <= 9) or (x in (7, 8) and y == 11)):
                return white
            if n == 4 and x in (7, 8) and (y == 4 or 6 <= y <= 11):
                return white
            return (0x00, 0x40, 0xA0)
    return FACE


def service_banner(x, y):
    if 30 <= y <= 31:
        return (0xC0, 0xD0, 0xF0)
    t = x * 15 // 547  # fifteen shades from dark blue to the window grey
    return (0x10 + t * 11, 0x20 + t * 10, 0x70 + t * 5)


def select_file_banner(x, y):
    if 30 <= y <= 31:
        return (0xD0, 0xF0, 0xD0)
    t = x * 15 // 547
    return (0x10 + t * 11, 0x50 + t * 8, 0x20 + t * 10)


def update_banner(x, y):
    if 60 <= x <= 260 and 20 <= y <= 100:
        if x in (60, 260) or y in (20, 100):
            return (0, 0, 0)
        if 140 <= x <= 180 and 40 <= y <= 70:
            return (0x00, 0x80, 0x30)
        if 120 <= x <= 200 and 70 < y <= 85 and abs(x - 160) <= 85 - y:
            return (0x00, 0x80, 0x30)
        return (255, 255, 255)
    return (0x20, 0x40, 0x90) if (y // 10) % 2 == 0 else (0x30, 0x58, 0xB0)


if __name__ == '__main__':
    bmp24('shell_toolbar.bmp', 80, 16, button)
    bmp8('service_banner.bmp', 548, 38, service_banner)
    bmp8('update_banner.bmp', 320, 120, update_banner)
    bmp8('select_file_banner.bmp', 548, 38, select_file_banner)
