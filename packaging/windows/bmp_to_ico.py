#!/usr/bin/env python3
"""Writes a Windows icon file from uncompressed 24- or 32-bit BMP pictures.

usage: bmp_to_ico.py OUT.ico PICTURE.bmp [PICTURE.bmp ...]

Each picture becomes one image of the icon, 32-bit with an opaque alpha and
an all-clear mask, in the order given (the largest first, by convention).
"""
import struct
import sys


def read_bmp(path):
    data = open(path, 'rb').read()
    if data[:2] != b'BM':
        raise SystemExit(f'{path}: not a BMP file')
    offset, = struct.unpack_from('<I', data, 10)
    _, width, height, _, bits, compression = struct.unpack_from('<IiiHHI', data, 14)
    if bits not in (24, 32) or compression != 0 or width <= 0 or height == 0:
        raise SystemExit(f'{path}: not an uncompressed 24- or 32-bit picture')
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for r in range(abs(height)):
        at = offset + r * stride
        row = bytearray()
        for x in range(width):
            b, g, red = data[at + x * bits // 8: at + x * bits // 8 + 3]
            row += bytes((b, g, red, 255))
        rows.append(bytes(row))
    if height < 0:
        rows.reverse()  # the icon wants the bottom row first, as the BMP did
    return width, abs(height), rows


def icon_image(width, height, rows):
    header = struct.pack('<IiiHHIIiiII', 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    mask_stride = ((width + 31) // 32) * 4
    return header + b''.join(rows) + bytes(mask_stride * height)


def main(out, pictures):
    images = [icon_image(*read_bmp(p)) for p in pictures]
    sizes = [read_bmp(p)[:2] for p in pictures]
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for (width, height), image in zip(sizes, images):
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(out, 'wb') as f:
        f.write(directory + entries + b''.join(images))


if __name__ == '__main__':
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
