#!/usr/bin/python3
# Writes the option pages' banners: 548 x 38 pictures (256 colours) as wide and high as the
# service categories' banner, one colour band each, fading to the window colour, with a light
# stripe. Placeholders of the banners' sizes until the services' own pictures are drawn.
import struct

BANNERS = {
    'banner_duplicate.bmp': (0x60, 0x20, 0x80),
    'banner_phone.bmp': (0x10, 0x60, 0x30),
    'banner_correction.bmp': (0x10, 0x30, 0x80),
    'banner_residential.bmp': (0x80, 0x50, 0x10),
    'banner_business.bmp': (0x70, 0x10, 0x10),
    'banner_consumer.bmp': (0x10, 0x60, 0x70),
    'banner_coa.bmp': (0x00, 0x20, 0x60),
    'banner_area_code.bmp': (0x50, 0x50, 0x50),
    # The update road's pages: update options, update file, results.
    'banner_update_options.bmp': (0x30, 0x50, 0x20),
    'banner_update_file.bmp': (0x20, 0x40, 0x50),
    'banner_results.bmp': (0x50, 0x20, 0x40),
}
WIDTH, HEIGHT = 548, 38
WINDOW = (0xFF, 0xFF, 0xFF)


def colour(base, x, y):
    if 26 <= y <= 28:
        return (0xE0, 0xE0, 0xF0)
    t = min(x / (WIDTH * 0.8), 1.0)
    return tuple(min(255, 16 * round((b + (w - b) * t) / 16)) for b, w in zip(base, WINDOW))


def write(name, base):
    palette, index, rows = [], {}, []
    for y in reversed(range(HEIGHT)):
        row = bytearray()
        for x in range(WIDTH):
            c = colour(base, x, y)
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
            row.append(index[c])
        rows.append(bytes(row) + bytes((-len(row)) % 4))
    pixels = b''.join(rows)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    offset = 54 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(name, 'wb') as out:
        out.write(header + info + table + pixels)


for file_name, base in BANNERS.items():
    write(file_name, base)
