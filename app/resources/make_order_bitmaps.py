#!/usr/bin/python3
# Writes the order pages' pictures as placeholders of their sizes (256 colours): the banners of
# the contact, payment, submit and order-done pages (548 x 38) and the four card logos, until
# the bureau's own pictures are drawn.
import struct

PICTURES = {
    'banner_contact.bmp': (548, 38, (0x20, 0x40, 0x70)),
    'banner_payment.bmp': (548, 38, (0x20, 0x60, 0x40)),
    'banner_submit.bmp': (548, 38, (0x60, 0x30, 0x20)),
    'banner_order_done.bmp': (548, 38, (0x30, 0x30, 0x60)),
    'banner_acknowledgement.bmp': (548, 38, (0x50, 0x20, 0x50)),
    'logo_visa.bmp': (40, 24, (0x10, 0x20, 0x90)),
    'logo_american_express.bmp': (40, 24, (0x20, 0x70, 0xB0)),
    'logo_master_card.bmp': (40, 24, (0xC0, 0x50, 0x10)),
    'logo_discover.bmp': (40, 24, (0xD0, 0x70, 0x00)),
}
WINDOW = (0xFF, 0xFF, 0xFF)


def colour(base, width, x):
    t = min(x / (width * 0.8), 1.0)
    return tuple(min(255, 16 * round((b + (w - b) * t) / 16)) for b, w in zip(base, WINDOW))


def write(name, width, height, base):
    palette, index, rows = [], {}, []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            c = colour(base, width, x)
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


for file_name, (width, height, base) in PICTURES.items():
    write(file_name, width, height, base)
