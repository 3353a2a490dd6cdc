#!/usr/bin/env python3
"""Writes the bundled example tables (run from this folder; the output is committed)."""
import json

LINEWEIGHTS = [0.0, 0.05, 0.09, 0.1, 0.13, 0.15, 0.18, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5,
               0.53, 0.6, 0.65, 0.7, 0.8, 0.9, 1.0, 1.06, 1.2, 1.4, 1.58, 2.0, 2.11]
PALETTE, TRUE_COLOR = 195, 194


def object_name_of(name):
    """The key the editor stores a style under: trimmed, each blank made "_"."""
    return name.strip().replace(" ", "_")


def style(name, description="", rgb=(255, 255, 255), method=PALETTE, policy=1,
          pen=0, virtual_pen=0, screening=100, linetype=31, adaptive=True, lineweight=0,
          end_style=4, join_style=5, fill_style=73):
    r, g, b = rgb
    return {"object_name": object_name_of(name), "name": name, "description": description,
            "color": {"red": r, "green": g, "blue": b, "method": method}, "color_policy": policy,
            "physical_pen": pen, "virtual_pen": virtual_pen, "screening": screening,
            "linetype": linetype, "adaptive": adaptive, "lineweight": lineweight,
            "end_style": end_style, "join_style": join_style, "fill_style": fill_style}


def table(kind, description, styles, mapping=None, scale=1.0, apply_scale=False):
    t = {"format_version": 1, "table_type": kind, "description": description,
         "scale_factor": scale, "apply_scale_factor": apply_scale, "lineweight_units": 0,
         "lineweights": LINEWEIGHTS}
    if mapping is not None:
        t["color_mapping"] = mapping
    t["styles"] = styles
    return t


def write(path, t):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(t, f, indent=2, ensure_ascii=False)
        f.write("\n")


colours = [style("Pen %d" % k) for k in range(1, 256)]
mapping = [s["object_name"] for s in colours]

# Kind 4: every colour plots black, the first seven with their own lineweights.
mono = [dict(s) for s in colours]
for k, s in enumerate(mono, start=1):
    s["color"] = {"red": 0, "green": 0, "blue": 0, "method": PALETTE}
    s["color_policy"] = 4
    if k <= 7:
        s["lineweight"] = [9, 11, 13, 15, 18, 21, 23][k - 1]
write("all-black-seven-lineweights.ctb", table("ctb", "Everything black; colours 1 to 7 set lineweights.", mono, mapping))

# Kind 2: an older colour-dependent table that also holds the standard style.
legacy = [dict(s) for s in colours] + [style("Normal")]
write("convertible-with-normal.ctb", table("ctb", "Colour-dependent table that can be converted.", legacy, mapping))

# A named table with styles of varied properties.
named = [
    style("Normal"),
    style("Outline", description="Visible edges, 0.70 mm", rgb=(0, 0, 0), policy=4, lineweight=18,
          end_style=2, join_style=2),
    style("Hidden", description="Hidden edges, dashed", rgb=(128, 128, 128), policy=4, linetype=2,
          lineweight=9),
    style("Centre", description="Centre lines", rgb=(255, 0, 0), policy=5, linetype=7, lineweight=5),
    style("Hatch 50%", description="Section hatching at half strength", rgb=(0, 0, 255), policy=4,
          screening=50, fill_style=66),
    style("Pen 7", description="Pen plotter, pen 7", pen=7, virtual_pen=12, adaptive=False),
    style("Greys", description="Grayscale", rgb=(12, 200, 80), method=TRUE_COLOR, policy=2),
]
write("drafting-line-styles.stb", table("stb", "Workshop drawings", named, scale=2.0, apply_scale=True))
