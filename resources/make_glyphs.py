#!/usr/bin/env python3
"""Writes the four gate-button glyphs as XPM files.

Each glyph is 32 x 16 pixels: the left 16 x 16 image is shown while the
button is enabled, the right one while it is disabled. The colour of the
bottom-left pixel (dark green) is the transparent colour.

  tor_closed_right.xpm  closed gate: red triangle pointing right, red bar
  tor_open_right.xpm    open gate: green triangle pointing right over stripes
  tor_closed_left.xpm   closed gate, mirrored: red bar, red triangle left
  tor_open_left.xpm     open gate, mirrored
"""
import os

COLOURS = {
    "g": "#008000",  # dark green: transparent
    "r": "#FF0000",  # red
    "G": "#00FF00",  # bright green
    "k": "#000000",  # black
    "s": "#808080",  # grey (disabled outline)
    "w": "#FFFFFF",  # white (disabled outline highlight)
}


def blank():
    return [["g"] * 16 for _ in range(16)]


def triangle(y, x0, width):
    """Columns of a right-pointing triangle of the given width at row y (rows 2..13)."""
    half = min(y - 2, 13 - y)  # 0 at the tips, 5 in the middle
    return range(x0, x0 + max(1, round((half + 1) * width / 6)))


def closed_shape():
    """Cells of the red triangle pointing right followed by the red bar."""
    cells = set()
    for y in range(2, 14):
        for x in triangle(y, 2, 8):
            cells.add((x, y))
        for x in (11, 12):
            cells.add((x, y))
    return cells


def paint(img, cells, colour):
    for x, y in cells:
        img[y][x] = colour


def outline(cells):
    return {(x, y) for x, y in cells
            if any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def closed_images(left):
    shape = closed_shape()
    if left:
        shape = {(15 - x, y) for x, y in shape}
    enabled = blank()
    paint(enabled, shape, "r")
    disabled = blank()
    edge = outline(shape)
    # Embossed look: a white copy one pixel down and right, outside the shape.
    paint(disabled, {(x + 1, y + 1) for x, y in edge
                     if x < 15 and y < 15 and (x + 1, y + 1) not in shape}, "w")
    paint(disabled, edge, "s")
    return enabled, disabled


def open_images():
    enabled = blank()
    for y in range(0, 16, 2):  # thin black stripes on every other row
        for x in range(16):
            enabled[y][x] = "k"
    cells = set()
    for y in range(2, 14):
        for x in triangle(y, 2, 12):
            cells.add((x, y))
    paint(enabled, cells, "G")
    enabled[15][0] = "g"
    return enabled, blank()


def mirrored(img):
    return [list(reversed(row)) for row in img]


def write(name, left, right):
    rows = ["".join(a) + "".join(b) for a, b in zip(left, right)]
    rows[15] = "g" + rows[15][1:]  # the transparent colour sits bottom left
    ident = name.replace(".", "_")
    lines = [f"/* XPM */", f"static const char* const {ident}[] = {{",
             f'"32 16 {len(COLOURS)} 1",']
    lines += [f'"{k} c {v}",' for k, v in COLOURS.items()]
    lines += [f'"{r}",' for r in rows[:-1]] + [f'"{rows[-1]}"', "};"]
    with open(os.path.join(os.path.dirname(__file__), name), "w") as f:
        f.write("\n".join(lines) + "\n")


open_enabled, open_disabled = open_images()
write("tor_closed_right.xpm", *closed_images(left=False))
write("tor_open_right.xpm", open_enabled, open_disabled)
write("tor_closed_left.xpm", *closed_images(left=True))
write("tor_open_left.xpm", mirrored(open_enabled), open_disabled)
