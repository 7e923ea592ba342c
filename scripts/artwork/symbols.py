"""Cursors, tool bar images and the control's own emblem."""

import math

from formats import BLACK, WHITE

# Tool bars and toolboxes replace this colour with their own background.
FACE = (192, 192, 192)
CURSOR_SIZE = 32

ARROW = """
#
##
###
####
#####
######
#######
########
#########
#####
##.##
#...##
....##
.....##
.....##
"""

FOUR_WAYS = """
......#
.....###
....#####
......#
..#...#...#
.##...#...##
#############
.##...#...##
..#...#...#
......#
....#####
.....###
......#
"""

TURN = """
.....#####
...#########..#
..###.....#####
.##........####
.##.......#####
##
##.....#
##....###
##.....#
##
.##.........##
.##.........##
..###.....###
...#########
.....#####
"""

CROSS_HAIRS = "\n".join(["........#"] * 7 + ["", "#######.#.#######", ""] + ["........#"] * 7)

PLUS = """
...#
...#
...#
#######
...#
...#
...#
"""

VERTEX = """
#######
#ooooo#
#ooooo#
#ooooo#
#ooooo#
#ooooo#
#######
"""

DRAGGED_VERTEX = """
........#
.......###
......#####
.
.
.
..#...#####...#
.##...#ooo#...##
###...#o#o#...###
.##...#ooo#...##
..#...#####...#
.
.
.
......#####
.......###
........#
"""

HAND = """
.....##
....#oo#
....#oo#
....#oo#
....#oo###
....#oo#oo###
....#oo#oo#oo##
.##.#oo#oo#oo#o#
#oo##oooooooooo#
#ooo#oooooooooo#
.#ooooooooooooo#
..#oooooooooooo#
..#ooooooooooo#
...#oooooooooo#
....#oooooooo#
....#oooooooo#
....##########
"""

# Id, file name, hot spot, and the drawings with their places.
CURSORS = [
    ("IDC_CURSOR_ROTATE", "Rotate", (15, 15), [(TURN, 8, 8)]),
    ("IDC_CURSOR_MOVE", "Move", (1, 1), [(ARROW, 1, 1), (FOUR_WAYS, 10, 13)]),
    ("IDC_CURSOR_ADD_VERTEX", "AddVertex", (1, 1), [(ARROW, 1, 1), (PLUS, 12, 13)]),
    ("IDC_CURSOR_DRAG_VERTEX", "DragVertex", (15, 15), [(DRAGGED_VERTEX, 7, 7)]),
    ("IDC_CURSOR_VERTEX", "Vertex", (1, 1), [(ARROW, 1, 1), (VERTEX, 12, 13)]),
    ("IDC_CURSOR_CREATE", "Create", (15, 15), [(CROSS_HAIRS, 7, 7)]),
    ("IDC_CURSOR_HYPERLINK", "Hyperlink", (6, 1), [(HAND, 1, 1)]),
]

# Bold, italic, underline; align left, align right, centre.
TOOL_BAR = """
............ ............ ............ ............ ............ ............
..#######... .....#####.. ..###..###.. .##########. .##########. .##########.
...###.###.. ......##.... ...##...#... ............ ............ ............
...###.###.. ......##.... ...##...#... .######..... .....######. ...######...
...###.###.. .....##..... ...##...#... ............ ............ ............
...######... .....##..... ...##...#... .##########. .##########. .##########.
...###.###.. .....##..... ...##...#... ............ ............ ............
...###.###.. ....##...... ....####.... .######..... .....######. ...######...
...###.###.. ....##...... ............ ............ ............ ............
..#######... ..#####..... ..########.. .##########. .##########. .##########.
............ ............ ............ ............ ............ ............
"""


def _rows(drawing):
    return drawing.strip("\n").split("\n")


def _cursor(drawings):
    ink = {
        (left + x, top + y): BLACK if mark == "#" else WHITE
        for drawing, left, top in drawings
        for y, row in enumerate(_rows(drawing))
        for x, mark in enumerate(row)
        if mark != "."
    }
    # A white rim keeps the cursor visible on dark shapes.
    rim = {(x + i, y + j): WHITE for x, y in ink for i in (-1, 0, 1) for j in (-1, 0, 1)}
    return [[ink.get((x, y), rim.get((x, y))) for x in range(CURSOR_SIZE)] for y in range(CURSOR_SIZE)]


def cursors():
    return [(resource_id, name, hot_spot, _cursor(drawings)) for resource_id, name, hot_spot, drawings in CURSORS]


def tool_bar():
    return [[BLACK if mark == "#" else FACE for mark in row.replace(" ", "")] for row in _rows(TOOL_BAR)]


def _emblem(width, height, background):
    """A square, a disc and a triangle, each given by a point's distance inside it on a 16 x 16 field."""
    figures = [
        ((48, 112, 208), lambda x, y: min(x - 1, 10 - x, y - 1, 10 - y)),
        ((224, 64, 48), lambda x, y: 4.7 - math.hypot(x - 11, y - 8)),
        ((252, 204, 48), lambda x, y: min(15 - y, (y - 5.4 - 1.7 * abs(x - 6.5)) / 1.97)),
    ]
    pixel = 16 / width

    def colour_at(x, y):
        for colour, inside in reversed(figures):
            depth = inside((x + 0.5) * pixel, (y + 0.5) * pixel)
            if depth > 0:
                return colour if depth > pixel else (32, 36, 56)
        return background

    return [[colour_at(x, y) for x in range(width)] for y in range(height)]


def toolbox():
    return _emblem(16, 15, FACE)


def about_icon():
    return _emblem(32, 32, None)
