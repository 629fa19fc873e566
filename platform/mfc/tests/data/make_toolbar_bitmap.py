#!/usr/bin/python3
# Writes toolbar.bmp: three 16 x 15 button pictures side by side (24 bits), red, green and blue
# squares on the button face colour, for the test frame's tool bar.
import struct

width, height = 48, 15
face = (0xC0, 0xC0, 0xC0)
colours = [(0x00, 0x00, 0xFF), (0x00, 0xFF, 0x00), (0xFF, 0x00, 0x00)]  # blue, green, red in BGR
row_size = (width * 3 + 3) & ~3
pixels = bytearray()
for y in range(height):
    row = bytearray()
    for x in range(width):
        inside = 3 <= x % 16 <= 12 and 3 <= y <= 11
        row += bytes(colours[x // 16] if inside else face)
    pixels += row + bytes(row_size - len(row))
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open('toolbar.bmp', 'wb') as out:
    out.write(header + info + pixels)
