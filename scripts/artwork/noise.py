"""Random fields that repeat every SIZE pixels both ways, which is what makes the textures seamless."""

import math

SIZE = 128


def chance(seed, i, j=0):
    """A number in [0, 1) that depends on nothing but the arguments."""
    bits = (seed * 0x9E3779B1 + i * 0x85EBCA77 + j * 0xC2B2AE3D + 1) & 0xFFFFFFFF
    for multiplier in 0x7FEB352D, 0x846CA68B:
        bits = ((bits ^ bits >> 16) * multiplier) & 0xFFFFFFFF
    return (bits ^ bits >> 16) / 2**32


def grain(seed, x, y):
    """White noise in [-1, 1)."""
    return 2 * chance(seed, x % SIZE, y % SIZE) - 1


def smooth(seed, x, y, columns, rows):
    """Gradient noise, roughly in [-1, 1], on a lattice of so many cells to a tile."""
    u, v = x * columns / SIZE + chance(seed, -1), y * rows / SIZE + chance(seed, -2)
    column, row = math.floor(u), math.floor(v)
    total = 0
    for i in column, column + 1:
        for j in row, row + 1:
            angle = math.tau * chance(seed, i % columns, j % rows)
            slope = (u - i) * math.cos(angle) + (v - j) * math.sin(angle)
            total += slope * ease(1 - abs(u - i)) * ease(1 - abs(v - j))
    return 1.6 * total


def fractal(seed, x, y, columns, rows, octaves=4, roughness=0.55):
    return sum(roughness**n * smooth(seed + 101 * n, x, y, columns << n, rows << n) for n in range(octaves))


def cell(seed, x, y, count, jitter=0.9):
    """Voronoi cells, `count` to a side: distance to the centre and to the border (in cells), and the cell's chance."""
    u, v = x * count / SIZE, y * count / SIZE
    centres = []
    for i in range(math.floor(u) - 2, math.floor(u) + 3):
        for j in range(math.floor(v) - 2, math.floor(v) + 3):
            shift_u, shift_v, own = (chance(seed + n, i % count, j % count) for n in range(3))
            distance = math.hypot(i + 0.5 + jitter * (shift_u - 0.5) - u, j + 0.5 + jitter * (shift_v - 0.5) - v)
            centres.append((distance, own))
    (nearest, own), (second, _) = sorted(centres)[:2]
    return nearest, second - nearest, own


def ease(t):
    """Rises smoothly from 0 to 1 as t does."""
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)
