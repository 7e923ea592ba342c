"""The fill textures. Each is a function from a pixel to its colour."""

import math

from noise import SIZE, cell, chance, ease, fractal, grain, smooth


def render(texture):
    return [
        [tuple(min(max(round(value), 0), 255) for value in texture(x, y)) for x in range(SIZE)] for y in range(SIZE)
    ]


def mix(first, second, share):
    share = min(max(share, 0), 1)
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def lit(colour, change):
    return tuple(value * (1 + change) for value in colour)


def relief(height, x, y):
    """How much a surface brightens in light from the upper left."""
    return height(x + 0.5, y + 0.5) - height(x - 0.5, y - 0.5)


# Paper


def parchment(x, y):
    colour = mix((246, 232, 196), (222, 196, 144), 0.42 + 0.4 * fractal(1, x, y, 4, 4, 5, 0.7))
    return lit(colour, 0.012 * grain(2, x, y))


def watercolour_paper(x, y):
    return lit((243, 241, 233), 0.035 * relief(lambda u, v: fractal(3, u, v, 24, 24, 2), x, y))


def recycled_paper(x, y):
    colour = lit((214, 208, 194), 0.025 * fractal(4, x, y, 16, 16, 3, 0.8) + 0.015 * grain(5, x, y))
    for seed, u, v in (6, x + y, y), (7, x - y, y), (8, y, x):
        colour = mix(colour, (120, 104, 84), 2.2 * (smooth(seed, u, v, 56, 20) - 0.76))
    return colour


def cardboard(x, y):
    ribs = math.sin(math.tau * x / 8)
    return lit((196, 158, 110), 0.035 * ribs + 0.035 * fractal(9, x, y, 8, 24, 3, 0.8) + 0.025 * grain(10, x, y))


def graph_paper(x, y):
    for step, colour in (32, (138, 180, 216)), (8, (206, 226, 240)):
        if x % step == 0 or y % step == 0:
            return colour
    return 252, 253, 250


def cork(x, y):
    _, border, own = cell(11, x + 2 * smooth(14, x, y, 24, 24), y + 2 * smooth(15, x, y, 24, 24), 26)
    colour = mix((176, 124, 72), (222, 176, 120), own) if own > 0.06 else (128, 84, 46)
    return lit(colour, 0.14 * (ease(border * 5) - 0.8) + 0.05 * grain(16, x, y))


# Cloth


def linen(x, y):
    threads = smooth(17, x, y, 96, 5) + smooth(18, x, y, 5, 96)
    return lit((226, 216, 196), 0.055 * threads + 0.02 * (-1) ** (x + y))


def burlap(x, y):
    u, v = x + 0.9 * smooth(19, x, y, 12, 4), y + 0.9 * smooth(20, x, y, 4, 12)
    column, row = math.floor(u / 4) % 32, math.floor(v / 4) % 32
    across, along, thread = (u, v, column) if (column + row) % 2 else (v, u, row + 32)
    roundness = math.sin(math.pi * (across % 4) / 4) * (0.7 + 0.3 * math.sin(math.pi * (along % 4) / 4))
    colour = mix((122, 94, 58), (212, 182, 132), roundness)
    return lit(colour, 0.12 * (chance(21, thread) - 0.5) + 0.04 * grain(22, x, y))


def denim(x, y):
    twill = (0.42, 0.2, 0.04, 0.08)[(x + y) % 4]
    return mix((34, 58, 104), (150, 178, 212), twill + 0.13 * smooth(23, x, y, 80, 6) + 0.11 * grain(24, x, y))


def tartan(x, y):
    red, green, navy, yellow = (176, 32, 40), (24, 84, 56), (24, 34, 76), (232, 200, 88)
    half_sett = [red] * 9 + [navy] * 2 + [red] * 3 + [navy] * 6 + [green] * 11 + [yellow]
    sett = half_sett + half_sett[::-1]
    over, under = (x, y) if (x + y) % 4 < 2 else (y, x)
    return lit(mix(sett[over % len(sett)], sett[under % len(sett)], 0.25), 0.06 * grain(25, x, y))


def knitting(x, y):
    across = abs((x + 0.5) % 8 - 4)
    along = (y + 1.5 * across) % 8
    loop = math.sin(math.pi * across / 4) ** 0.6 * (0.35 + 0.65 * math.sin(math.pi * along / 8) ** 0.6)
    return lit(mix((40, 88, 92), (118, 184, 180), loop), 0.05 * grain(26, x, y) + 0.05 * smooth(27, x, y, 16, 16))


def leather(x, y):
    bumps = relief(lambda u, v: ease(2.2 * cell(28, u, v, 26)[1]), x, y)
    return lit((118, 66, 40), 0.11 * bumps + 0.07 * fractal(31, x, y, 4, 4))


# Stone


def veins(seed, x, y, sharpness):
    phase = (x + y) / SIZE + 0.5 * fractal(seed, x, y, 2, 2, 6, 0.52)
    return math.exp(-sharpness * abs(math.sin(math.pi * phase)))


def white_marble(x, y):
    colour = mix((246, 245, 242), (212, 214, 218), 0.25 + 0.45 * fractal(32, x, y, 3, 3, 5, 0.65))
    return mix(colour, (132, 136, 146), 0.55 * veins(33, x, y, 7) + 0.3 * veins(34, 2 * x, y, 9))


def green_marble(x, y):
    colour = mix((14, 48, 38), (48, 106, 82), 0.45 + 0.5 * fractal(35, x, y, 4, 4, 5, 0.75))
    return mix(colour, (186, 216, 196), 0.55 * veins(36, x, -y, 12) + 0.35 * veins(37, x, 2 * y, 12))


def granite(x, y):
    minerals = [(58, 56, 58), (126, 122, 122), (170, 164, 162), (170, 164, 162), (198, 174, 164), (216, 212, 208)]
    own = cell(38, x + grain(41, x, y), y + grain(42, x, y), 44)[2]
    return lit(mix(minerals[int(own * len(minerals))], (164, 158, 156), 0.2), 0.07 * grain(43, x, y))


def slate(x, y):
    def layers(u, v):
        height = 3 * fractal(44, u, v, 2, 5, 5)
        return math.floor(height) + ease(3 * (height % 1))

    return lit((84, 92, 102), 0.1 * relief(layers, x, y) + 0.08 * fractal(45, x, y, 3, 5) + 0.035 * grain(46, x, y))


def sand(x, y):
    ripples = relief(lambda u, v: math.sin(math.tau * (v / 16 + 0.55 * fractal(47, u, v, 3, 3, 2))), x, y)
    return lit((224, 198, 150), 0.085 * ripples + 0.045 * grain(48, x, y))


def bricks(x, y):
    row, v = divmod(y, 16)
    column, u = divmod((x + 16 * (row % 2)) % SIZE, 32)
    if u < 2 or v < 2:
        return lit((200, 192, 178), 0.06 * grain(49, x, y) - 0.2 * (v == 0 and u >= 2 or u == 0 and v >= 2))
    colour = mix((142, 60, 44), (190, 102, 68), chance(50, column, row))
    return lit(colour, 0.09 * fractal(51, x, y, 12, 16, 3, 0.8) + 0.04 * grain(52, x, y) + 0.12 * (u == 2 or v == 2))


def cobbles(x, y):
    def stone(u, v):
        return cell(53, u + 1.5 * smooth(56, u, v, 10, 10), v + 1.5 * smooth(57, u, v, 10, 10), 6, 0.75)

    _, border, own = stone(x, y)
    light = 0.65 * relief(lambda u, v: ease(2.6 * stone(u, v)[1]), x, y) + 0.07 * fractal(58, x, y, 16, 16, 3, 0.8)
    return mix((70, 66, 60), lit(mix((132, 134, 138), (190, 176, 156), own), light), ease(9 * border))


# Wood


def wood(seed, x, y, light, dark, rings):
    """The grain runs along x."""
    ring = (rings * y / SIZE + 1.1 * fractal(seed, x, y, 1, 3, 3, 0.4)) % 1
    late_wood = ease(ring / 0.8) * ease((1 - ring) / 0.2)
    return mix(light, dark, 0.15 + 0.5 * late_wood + 0.26 * fractal(seed + 1, x, y, 4, 64, 2, 0.8))


def oak(x, y):
    return wood(59, x, y, (222, 180, 122), (164, 114, 62), 9)


def walnut(x, y):
    return wood(61, y, x, (122, 80, 50), (58, 34, 22), 7)


def parquet(x, y):
    u, v = (x, y) if (x // 64 + y // 64) % 2 else (y, x)
    strip = chance(63, u // 64, v // 16)
    colour = wood(64, u + 500 * strip, v + 300 * strip, (210, 150, 90), (150, 92, 48), 20)
    return lit(colour, 0.2 * (strip - 0.5) - 0.3 * (v % 16 == 0 or u % 64 == 0))


# Metal and water


def brushed_steel(x, y):
    return lit((188, 192, 198), 0.06 * fractal(66, x, y, 2, 112, 3, 0.7) + 0.03 * smooth(67, x, y, 1, 4))


def water(x, y):
    _, border, _ = cell(68, x + 6 * fractal(71, x, y, 5, 5, 2, 0.4), y + 6 * fractal(72, x, y, 5, 5, 2, 0.4), 5)
    colour = mix((30, 132, 192), (70, 184, 216), 0.5 + 0.5 * fractal(73, x, y, 3, 3, 2))
    return mix(colour, (226, 250, 255), (0.6 + 0.35 * smooth(74, x, y, 6, 6)) * math.exp(-8 * border))


# Hosts choose a texture by its place in this list, so the order must stay.
TEXTURES = [
    parchment, watercolour_paper, recycled_paper, cardboard, graph_paper, cork,
    linen, burlap, denim, tartan, knitting, leather,
    white_marble, green_marble, granite, slate, sand, bricks, cobbles,
    oak, walnut, parquet,
    brushed_steel, water,
]
