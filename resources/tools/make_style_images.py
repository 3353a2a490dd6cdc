#!/usr/bin/env python3
"""Draws the property controls' images and the grid header's cursors as pixel art.

The shapes are described geometrically below and sampled 4 x 4 times per pixel; a pixel
takes the shape's ink when at least half of it is covered. The output is the C++ source
of the resource tables, so the pictures stay reviewable as text.

Run from the repository root after changing a shape, and commit both outputs:
    python3 resources/tools/make_style_images.py
It rewrites resources/StyleImages.cpp and resources/HeaderCursors.cpp.
    python3 resources/tools/make_style_images.py --show
prints every image to the terminal instead.
"""
import math
import sys
from pathlib import Path

SAMPLES = 4
INK, GUIDE, PAPER = "k", "g", "."

# ---- sampling -------------------------------------------------------------------------


def raster(width, height, layers):
    """layers: (symbol, inside(x, y)) from bottom to top; later layers paint over."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            symbol = PAPER
            for layer_symbol, inside in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = px + (sx + 0.5) / SAMPLES
                        y = py + (sy + 0.5) / SAMPLES
                        hits += inside(x, y)
                if hits * 2 >= SAMPLES * SAMPLES:
                    symbol = layer_symbol
            row.append(symbol)
        rows.append("".join(row))
    return rows


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def diamond(cx, cy, r):
    return lambda x, y: abs(x - cx) + abs(y - cy) <= r


def polygon(points):
    """Even-odd point-in-polygon test."""
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                result = not result
        return result
    return inside


def thick_segment(p, q, half):
    """A segment of width 2 * half with butt ends."""
    (px, py), (qx, qy) = p, q
    dx, dy = qx - px, qy - py
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * half, dx / length * half
    return polygon([(px + nx, py + ny), (qx + nx, qy + ny), (qx - nx, qy - ny), (px - nx, py - ny)])


# ---- line end styles: a thick line whose end point sits at x = END_X --------------------

END_W, END_H = 24, 12
END_X, END_Y, END_HALF = 13.0, 5.5, 4.5


def end_image(cap):
    body = rect(0, END_Y - END_HALF, END_X, END_Y + END_HALF)
    guide = rect(0, END_Y - 0.5, END_X, END_Y + 0.5)  # the line's path, up to its end point
    layers = [(INK, union(body, cap) if cap else body), (GUIDE, guide)]
    return raster(END_W, END_H, layers)


def end_use_object():
    # Line drawn, end left open: the cap region is only hatched.
    cap_box = rect(END_X, END_Y - END_HALF, END_X + END_HALF, END_Y + END_HALF)
    checker = lambda x, y: cap_box(x, y) and (int(x) + int(y)) % 2 == 0
    return raster(END_W, END_H, [(INK, union(rect(0, END_Y - END_HALF, END_X, END_Y + END_HALF), checker)),
                                 (GUIDE, rect(0, END_Y - 0.5, END_X, END_Y + 0.5))])


END_IMAGES = [
    ("use object end style: the end is left open", end_use_object()),
    ("butt: the line stops at its end point", end_image(None)),
    ("square: extended by half its width", end_image(rect(END_X, END_Y - END_HALF, END_X + END_HALF, END_Y + END_HALF))),
    ("round: a half disc beyond the end point", end_image(disc(END_X, END_Y, END_HALF))),
    ("diamond: a point beyond the end point", end_image(diamond(END_X, END_Y, END_HALF))),
]

# ---- line join styles: a close-up of a thick polyline turning down at (JOIN_X, JOIN_Y) ---

JOIN_W, JOIN_H = 16, 12
JOIN_X, JOIN_Y, JOIN_HALF = 7.5, 5.5, 4.5


def join_image(style):
    x, y, half = JOIN_X, JOIN_Y, JOIN_HALF
    legs = union(rect(0, y - half, x, y + half), rect(x - half, y, x + half, JOIN_H))
    corner = rect(x, y - half, x + half, y)  # the outside of the turn
    joints = {
        "mitre": corner,
        "bevel": polygon([(x, y), (x, y - half), (x + half, y)]),
        "round": disc(x, y, half),
        "diamond": diamond(x, y, half + 1.0),
    }
    guide = union(rect(0, y - 0.5, x + 0.5, y + 0.5), rect(x - 0.5, y - 0.5, x + 0.5, JOIN_H))
    if style is None:
        hatched = lambda px, py: corner(px, py) and (int(px) + int(py)) % 2 == 0
        return raster(JOIN_W, JOIN_H, [(INK, union(legs, hatched)), (GUIDE, guide)])
    return raster(JOIN_W, JOIN_H, [(INK, union(legs, joints[style])), (GUIDE, guide)])


JOIN_IMAGES = [
    ("use object join style: the outside of the corner is only hatched", join_image(None)),
    ("mitre: the outer edges meet in a sharp corner", join_image("mitre")),
    ("bevel: the corner is cut off straight", join_image("bevel")),
    ("round: the corner is rounded", join_image("round")),
    ("diamond: a diamond over the corner, pointing out both ways", join_image("diamond")),
]

# ---- fill styles: a framed swatch of the pattern -------------------------------------

FILL_W, FILL_H = 12, 12


def fill_image(pattern, framed=True):
    rows = []
    for y in range(FILL_H):
        row = []
        for x in range(FILL_W):
            edge = x in (0, FILL_W - 1) or y in (0, FILL_H - 1)
            if edge:
                ink = framed or (x + y) % 2 == 0
            else:
                ink = pattern(x - 1, y - 1)
            row.append(INK if ink else PAPER)
        rows.append("".join(row))
    return rows


FILL_IMAGES = [
    ("use object fill style: an empty swatch with a dotted frame", fill_image(lambda x, y: False, framed=False)),
    ("solid", fill_image(lambda x, y: True)),
    ("checkerboard", fill_image(lambda x, y: (x // 2 + y // 2) % 2 == 0)),
    ("crosshatch", fill_image(lambda x, y: x % 3 == 0 or y % 3 == 0)),
    ("diamonds", fill_image(lambda x, y: (x + y) % 4 == 1 or (x - y) % 4 == 1)),
    ("horizontal bars", fill_image(lambda x, y: y % 4 in (2, 3))),
    ("slant left", fill_image(lambda x, y: (x - y) % 4 == 0)),
    ("slant right", fill_image(lambda x, y: (x + y) % 4 == 1)),
    ("square dots", fill_image(lambda x, y: x % 4 in (2, 3) and y % 4 in (2, 3))),
    ("vertical bars", fill_image(lambda x, y: x % 4 in (2, 3))),
]

# ---- lineweight in-use marks: two 13 x 13 images side by side (an image list) ----------

MARK = 13


def in_use_marks():
    check = union(thick_segment((2.5, 6.5), (5.5, 9.5), 1.1), thick_segment((5.0, 10.0), (10.5, 2.5), 1.1))
    unused = [PAPER * MARK] * MARK
    used = raster(MARK, MARK, [(INK, check)])
    return [a + b for a, b in zip(unused, used)]


# ---- header cursors (32 x 32, white outline round black) ------------------------------

CURSOR = 32


def outlined(shape):
    grow = lambda x, y: any(shape(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return raster(CURSOR, CURSOR, [("w", grow), ("k", shape)])


def resize_cursor():
    # A divider with arrows to the left and the right; the pointer is the divider's middle.
    cx, cy = 15.5, 15.5
    bar = rect(cx - 1.5, cy - 8, cx + 1.5, cy + 8)
    left = polygon([(cx - 12, cy), (cx - 7, cy - 5), (cx - 7, cy - 1.5), (cx - 2.5, cy - 1.5),
                    (cx - 2.5, cy + 1.5), (cx - 7, cy + 1.5), (cx - 7, cy + 5)])
    right = polygon([(cx + 12, cy), (cx + 7, cy - 5), (cx + 7, cy - 1.5), (cx + 2.5, cy - 1.5),
                     (cx + 2.5, cy + 1.5), (cx + 7, cy + 1.5), (cx + 7, cy + 5)])
    return outlined(union(bar, left, right)), (15, 15)


def select_cursor():
    # A short thick arrow pointing down into the column; the pointer is its tip.
    tip_x, tip_y = 15.5, 23.0
    arrow = polygon([(tip_x, tip_y), (tip_x - 7, tip_y - 7), (tip_x - 2.5, tip_y - 7), (tip_x - 2.5, tip_y - 17),
                     (tip_x + 2.5, tip_y - 17), (tip_x + 2.5, tip_y - 7), (tip_x + 7, tip_y - 7)])
    return outlined(arrow), (15, 22)


# ---- output ---------------------------------------------------------------------------


def strip(images):
    rows = []
    for _, image in images:
        rows.extend(image)
    return rows


def c_rows(name, rows, notes):
    out = []
    for note in notes:
        out.append(f"// {note}")
    out.append(f"const char* const {name}[] = {{")
    out += [f'    "{row}",' for row in rows]
    out.append("};")
    return out


HEADER = ("// Generated by resources/tools/make_style_images.py; edit the script, not this file.\n"
          "// Every pixel row keeps its own line.\n// clang-format off\n")


def style_images_source():
    lines = [HEADER.rstrip("\n"),
             "// Images of the property combo boxes, one below the other in each strip, drawn on white",
             "// because the controls treat white as transparent. Ends are 24 x 12 with their last six",
             "// columns blank, so that the item text never touches the shape; joins are 16 x 12, fills",
             "// 12 x 12. Twelve rows fit both a list item and a grid cell. The first image of each",
             "// strip stands for the use-object value; a grey line marks the line's path.",
             '#include "platform/base/Color.h"',
             '#include "platform/win/PixelArt.h"',
             '#include "resources/ResourceParts.h"',
             "",
             "namespace {",
             "",
             "const PixelArtKey kKeys[] = {",
             "    {'.', RGB(255, 255, 255), false},",
             "    {'k', RGB(0, 0, 0), false},",
             "    {'g', RGB(128, 128, 128), false},",
             "};",
             ""]
    groups = [
        ("kEndStyleRows", "1250: line end styles", END_IMAGES, END_W, END_H),
        ("kJoinStyleRows", "1251: line join styles", JOIN_IMAGES, JOIN_W, JOIN_H),
        ("kFillStyleRows", "1252: fill styles", FILL_IMAGES, FILL_W, FILL_H),
    ]
    for name, title, images, _, _ in groups:
        notes = [f"{title}, top to bottom:"] + [f"  {i}. {desc}" for i, (desc, _) in enumerate(images)]
        lines += c_rows(name, strip(images), notes) + [""]
    lines += c_rows("kInUseRows", in_use_marks(),
                    ["1253: lineweight in use, 13 x 13 side by side: 0 not in use (blank), 1 in use (a tick)."])
    lines.append("")
    lines.append("const PixelArtImage kEndStyles{%d, %d, kEndStyleRows, kKeys, std::size(kKeys)};"
                 % (END_W, END_H * len(END_IMAGES)))
    lines.append("const PixelArtImage kJoinStyles{%d, %d, kJoinStyleRows, kKeys, std::size(kKeys)};"
                 % (JOIN_W, JOIN_H * len(JOIN_IMAGES)))
    lines.append("const PixelArtImage kFillStyles{%d, %d, kFillStyleRows, kKeys, std::size(kKeys)};"
                 % (FILL_W, FILL_H * len(FILL_IMAGES)))
    lines.append("const PixelArtImage kInUse{%d, %d, kInUseRows, kKeys, std::size(kKeys)};" % (2 * MARK, MARK))
    lines += ["",
              "const ResourceEntry kBitmaps[] = {",
              "    {ResourceType::Bitmap, 1250, &kEndStyles, sizeof(kEndStyles)},",
              "    {ResourceType::Bitmap, 1251, &kJoinStyles, sizeof(kJoinStyles)},",
              "    {ResourceType::Bitmap, 1252, &kFillStyles, sizeof(kFillStyles)},",
              "    {ResourceType::Bitmap, 1253, &kInUse, sizeof(kInUse)},",
              "};",
              "",
              "}  // namespace",
              "",
              "std::span<const ResourceEntry> BitmapResources() { return kBitmaps; }",
              ""]
    return "\n".join(lines)


def cursors_source():
    resize, (rx, ry) = resize_cursor()
    select, (sx, sy) = select_cursor()
    lines = [HEADER.rstrip("\n"),
             "// Cursors of the grid header, 32 x 32, black with a white outline.",
             '#include "platform/base/Color.h"',
             '#include "platform/win/PixelArt.h"',
             '#include "resources/ResourceParts.h"',
             "",
             "namespace {",
             "",
             "const PixelArtKey kKeys[] = {",
             "    {'.', 0, true},",
             "    {'k', RGB(0, 0, 0), false},",
             "    {'w', RGB(255, 255, 255), false},",
             "};",
             ""]
    lines += c_rows("kResizeRows", resize, ["245: resize a column: a divider with arrows both ways."]) + [""]
    lines += c_rows("kSelectRows", select, ["246: select a column: an arrow pointing down into it."]) + [""]
    lines += [f"const PixelArtImage kResize{{32, 32, kResizeRows, kKeys, std::size(kKeys), {rx}, {ry}}};",
              f"const PixelArtImage kSelect{{32, 32, kSelectRows, kKeys, std::size(kKeys), {sx}, {sy}}};",
              "",
              "const ResourceEntry kCursors[] = {",
              "    {ResourceType::Cursor, 245, &kResize, sizeof(kResize)},",
              "    {ResourceType::Cursor, 246, &kSelect, sizeof(kSelect)},",
              "};",
              "",
              "}  // namespace",
              "",
              "std::span<const ResourceEntry> CursorResources() { return kCursors; }",
              ""]
    return "\n".join(lines)


def show():
    for title, images in (("ends", END_IMAGES), ("joins", JOIN_IMAGES), ("fills", FILL_IMAGES)):
        print(f"== {title}")
        for desc, image in images:
            print(f"-- {desc}")
            print("\n".join(r.replace(PAPER, " ") for r in image))
    print("== in use")
    print("\n".join(in_use_marks()))
    for cursor in (resize_cursor()[0], select_cursor()[0]):
        print("\n".join(cursor))


def main():
    if "--show" in sys.argv:
        show()
        return
    root = Path(__file__).resolve().parents[2]
    (root / "resources" / "StyleImages.cpp").write_text(style_images_source())
    (root / "resources" / "HeaderCursors.cpp").write_text(cursors_source())


if __name__ == "__main__":
    main()
