"""The BMP, CUR and ICO file formats. Pictures are lists of rows, top first, of (red, green, blue) or None."""

import itertools
import struct

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

_BI_RGB, _BI_RLE8 = 0, 1
_ICON, _CURSOR = 1, 2


def _pack(rows, depth):
    """Bottom-up rows of palette indices, each padded to four bytes."""
    data = b""
    for row in reversed(rows):
        digits = "".join(format(index, f"0{depth}b") for index in row)
        digits += "0" * (-len(digits) % 32)
        data += int(digits, 2).to_bytes(len(digits) // 8, "big")
    return data


def _run_lengths(rows):
    end_of_line, end_of_bitmap = b"\0\0", b"\0\1"
    lines = (
        b"".join(bytes((len(list(run)), index)) for index, run in itertools.groupby(row)) for row in reversed(rows)
    )
    return end_of_line.join(lines) + end_of_line + end_of_bitmap


def _header(width, height, depth, palette, size, compression=_BI_RGB):
    table = b"".join(bytes((blue, green, red, 0)) for red, green, blue in palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, compression, size, 0, 0, 0, 0)
    return info + table.ljust(4 << depth, b"\0")


def _bitmap_file(header, bits):
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(bits), 0, offset) + header + bits


def _quantise(pixels, count):
    """Median cut: a palette of at most `count` colours, and the picture as indices into it."""

    def box(colours):
        spread, channel = max((max(values) - min(values), i) for i, values in enumerate(zip(*colours)))
        return spread * len(colours) ** 0.5, sorted(colours, key=lambda colour: (colour[channel], colour))

    boxes = [box({colour for row in pixels for colour in row})]
    while len(boxes) < count and max(boxes)[0] > 0:
        boxes.sort()
        _, colours = boxes.pop()
        middle = len(colours) // 2
        boxes += box(colours[:middle]), box(colours[middle:])

    groups = sorted(colours for _, colours in boxes)
    palette = [tuple(sum(values) // len(values) for values in zip(*colours)) for colours in groups]
    index_of = {colour: index for index, colours in enumerate(groups) for colour in colours}
    return palette, [[index_of[colour] for colour in row] for row in pixels]


def bitmap(pixels, depth, run_length=False):
    palette, rows = _quantise(pixels, 1 << depth)
    bits, compression = (_run_lengths(rows), _BI_RLE8) if run_length else (_pack(rows, depth), _BI_RGB)
    return _bitmap_file(_header(len(rows[0]), len(rows), depth, palette, len(bits), compression), bits)


def pattern(ink):
    """One byte a row. Ink is stored as 0 bits, which a fill paints in its foreground colour."""
    bits = _pack([[byte ^ 0xFF] for byte in ink], 8)
    return _bitmap_file(_header(8, 8, 1, [BLACK, WHITE], len(bits)), bits)


def _masked_file(kind, pixels, palette, rows, depth, fields):
    size = len(pixels)
    bits = _pack(rows, depth) + _pack([[int(colour is None) for colour in row] for row in pixels], 1)
    image = _header(size, 2 * size, depth, palette, len(bits)) + bits
    return struct.pack("<HHHBBBBHHII", 0, kind, 1, size, size, 0, 0, *fields, len(image), 22) + image


def cursor(pixels, hot_spot):
    rows = [[int(colour == WHITE) for colour in row] for row in pixels]
    return _masked_file(_CURSOR, pixels, [BLACK, WHITE], rows, 1, hot_spot)


def icon(pixels):
    # Transparent pixels have to be black, since they are combined with the screen.
    palette, rows = _quantise([[colour or BLACK for colour in row] for row in pixels], 256)
    return _masked_file(_ICON, pixels, palette, rows, 8, (1, 8))
