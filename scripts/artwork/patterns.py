"""The 8 x 8 fill patterns, a byte of ink for each row. A group of eight is one row of the picker.

Hosts choose a pattern by its place in this list, so the order must stay.
"""

PATTERNS = {
    # Tints
    "Tint3": "80 00 00 00 08 00 00 00",
    "Tint6": "88 00 00 00 88 00 00 00",
    "Tint12": "88 00 22 00 88 00 22 00",
    "Tint25": "88 22 88 22 88 22 88 22",
    "Tint37": "AA 44 AA 11 AA 44 AA 11",
    "Tint50": "AA 55 AA 55 AA 55 AA 55",
    "Tint75": "77 DD 77 DD 77 DD 77 DD",
    "Tint94": "77 FF FF FF DD FF FF FF",
    # Upright lines
    "HorizontalWide": "FF 00 00 00 00 00 00 00",
    "HorizontalClose": "FF 00 00 00 FF 00 00 00",
    "HorizontalBold": "FF FF FF FF 00 00 00 00",
    "HorizontalDashes": "F0 00 00 00 0F 00 00 00",
    "VerticalWide": "80 80 80 80 80 80 80 80",
    "VerticalClose": "88 88 88 88 88 88 88 88",
    "VerticalBold": "F0 F0 F0 F0 F0 F0 F0 F0",
    "VerticalDashes": "80 80 80 80 08 08 08 08",
    # Diagonals
    "RisingWide": "01 02 04 08 10 20 40 80",
    "RisingClose": "11 22 44 88 11 22 44 88",
    "RisingBold": "0F 1E 3C 78 F0 E1 C3 87",
    "RisingDashes": "00 00 11 22 44 88 00 00",
    "FallingWide": "80 40 20 10 08 04 02 01",
    "FallingClose": "88 44 22 11 88 44 22 11",
    "FallingBold": "F0 78 3C 1E 0F 87 C3 E1",
    "FallingDashes": "00 00 88 44 22 11 00 00",
    # Grids and checks
    "Grid": "FF 80 80 80 80 80 80 80",
    "FineGrid": "FF 88 88 88 FF 88 88 88",
    "DottedGrid": "AA 00 80 00 80 00 80 00",
    "Lattice": "80 41 22 14 08 14 22 41",
    "SmallChecks": "CC CC 33 33 CC CC 33 33",
    "LargeChecks": "F0 F0 F0 F0 0F 0F 0F 0F",
    "Gingham": "FA F5 FA F5 A0 50 A0 50",
    "Diamonds": "10 38 7C FE 7C 38 10 00",
    # Building and cloth
    "Bricks": "FF 80 80 80 FF 08 08 08",
    "SlantedBricks": "01 02 04 08 18 24 42 81",
    "Scales": "80 80 41 3E 08 08 14 E3",
    "Basket": "F5 05 F5 05 5F 50 5F 50",
    "Houndstooth": "F8 F1 F3 F6 30 60 C0 90",
    "Zigzag": "80 41 22 14 08 00 00 00",
    "Waves": "60 90 09 06 60 90 09 06",
    "Meander": "FD 05 75 45 7D 01 FF 00",
    # Figures
    "Dots": "00 38 7C 7C 7C 38 00 00",
    "Rings": "38 44 82 82 82 44 38 00",
    "Squares": "00 7E 42 42 42 42 7E 00",
    "Crosses": "00 10 10 7C 10 10 00 00",
    "Triangles": "00 10 10 38 38 7C FE 00",
    "Hearts": "00 6C FE FE 7C 38 10 00",
    "Tufts": "00 50 20 00 00 05 02 00",
    "Gravel": "C4 C0 18 19 40 06 26 00",
}
