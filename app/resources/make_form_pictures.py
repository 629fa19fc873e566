#!/usr/bin/python3
# Writes the printed forms' pictures: the acknowledgement form's logo (200 x 60) and the order
# form's footer (650 x 84), 256-colour pictures of a framed band with a darker stripe.
# Placeholders of the pictures' sizes until the bureau's own pictures are drawn.
import struct

PICTURES = {
    'form_logo.bmp': (200, 60, (0x10, 0x30, 0x80)),
    'order_form_footer.bmp': (650, 84, (0x40, 0x40, 0x40)),
}
WHITE = (0xFF, 0xFF, 0xFF)


def colour(width, height, base, x, y):
    if x < 2 or y < 2 or x >= width - 2 or y >= height - 2:
        return base
    if height // 2 - 3 <= y <= height // 2 + 3:
        return tuple(min(255, b + 0x40) for b in base)
    return WHITE


def write(name, width, height, base):
    palette, index, rows = [], {}, []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            c = colour(width, height, base, x, y)
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
            row.append(index[c])
        rows.append(bytes(row) + bytes((-len(row)) % 4))
    pixels = b''.join(rows)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    offset = 54 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(name, 'wb') as out:
        out.write(header + info + table + pixels)


for file_name, (w, h, base) in PICTURES.items():
    write(file_name, w, h, base)
