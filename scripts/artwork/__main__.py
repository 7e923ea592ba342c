"""Draws the module's bitmaps, cursors and icon into resources/, and writes the script that lists them.

Run it as `python3 scripts/artwork`. The results are committed, so that the build does not need Python.
"""

from pathlib import Path

import formats
import symbols
from patterns import PATTERNS
from textures import TEXTURES, render

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

TEXTURE_IDS = range(310, 334)
PATTERN_IDS = [*range(360, 388), *range(389, 409)]
RUN_LENGTH_TEXTURE = "graph_paper"


def images():
    """Yields (id, resource type, file name, bytes)."""
    yield "IDB_TOOLBOX", "BITMAP", "images/Toolbox.bmp", formats.bitmap(symbols.toolbox(), 4)
    yield "IDB_TEXT_TOOLBAR", "BITMAP", "images/TextToolBar.bmp", formats.bitmap(symbols.tool_bar(), 4)
    yield "IDI_ABOUT", "ICON", "images/About.ico", formats.icon(symbols.about_icon())

    for resource_id, name, hot_spot, pixels in symbols.cursors():
        yield resource_id, "CURSOR", f"cursors/{name}.cur", formats.cursor(pixels, hot_spot)

    for resource_id, texture in zip(TEXTURE_IDS, TEXTURES, strict=True):
        name = texture.__name__.title().replace("_", "")
        data = formats.bitmap(render(texture), 8, run_length=texture.__name__ == RUN_LENGTH_TEXTURE)
        yield resource_id, "BITMAP", f"textures/{name}.bmp", data

    for resource_id, (name, rows) in zip(PATTERN_IDS, PATTERNS.items(), strict=True):
        yield resource_id, "BITMAP", f"patterns/{name}.bmp", formats.pattern(bytes.fromhex(rows))


def main():
    lines = ["// Written by scripts/artwork, as are the files that it names.", "", '#include "ResourceIds.h"']
    folder = None
    for resource_id, kind, name, data in images():
        path = RESOURCES / name
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(data)
        if path.parent != folder:
            folder = path.parent
            lines.append("")
        lines.append(f'{resource_id} {kind} "{name}"')
    (RESOURCES / "Images.rc").write_text("\n".join(lines) + "\n")


main()
