#!/usr/bin/env python3
"""Writes the seed corpus of the table fuzz targets (run from this folder; the output is
committed): the bundled examples and crafted shapes that once broke the reader or the
writer - deep nesting, many keys, numbers past what a double holds, long lines, foreign
encodings. Inputs a fuzzer finds go to findings/NAME/, never here."""
import os
import shutil

TARGETS = ["table_reader", "table_round_trip"]
EXAMPLES = os.path.join("..", "..", "examples")

STYLE = ('{"object_name": "Normal", "name": "Normal", "description": "", '
         '"color": {"red": 255, "green": 255, "blue": 255, "method": 195}, "color_policy": 1, '
         '"physical_pen": 0, "virtual_pen": 0, "screening": 100, "linetype": 31, "adaptive": true, '
         '"lineweight": 0, "end_style": 4, "join_style": 5, "fill_style": 73%s}')
LINEWEIGHTS = "[" + ", ".join(["0.25"] * 27) + "]"


def named_table(extra="", description="", style_extra=""):
    return ('{"format_version": 1, "table_type": "stb", "description": "%s", "scale_factor": 1.0, '
            '"apply_scale_factor": false, "lineweight_units": 0, "lineweights": %s%s, "styles": [%s]}\n'
            % (description, LINEWEIGHTS, extra, STYLE % style_extra))


def seeds():
    yield "deep-nesting-under-limit.stb", named_table(', "deep": ' + "[" * 60 + "]" * 60)
    yield "deep-nesting-over-limit.stb", named_table(', "deep": ' + "[" * 70 + "]" * 70)
    yield "deep-objects-in-style.stb", named_table(style_extra=', "deep": ' + '{"a": ' * 50 + "1" + "}" * 50)
    keys = ", ".join('"k%d": %d' % (i, i) for i in range(1000))
    yield "many-keys.stb", named_table(', "many": {' + keys + "}")
    yield "many-top-level-keys.stb", named_table("".join(', "x%d": null' % i for i in range(500)))
    yield "huge-integers.stb", named_table(', "big": [123456789012345678901234567890, -98765432109876543210, '
                                           '18446744073709551616, -0, 1E+2, 0.000]')
    yield "tiny-number-in-unknown.stb", named_table(', "tiny": 1e-400')
    yield "tiny-number-in-lineweights.stb", named_table().replace('"lineweights": [0.25', '"lineweights": [1e-400', 1)
    yield "overflowing-number.stb", named_table(', "huge": 1e400')
    yield "long-line.stb", named_table(description="x" * 5000)
    yield "long-unknown-string.stb", named_table(', "note": "' + "\\u00e9\\n" * 1000 + '"')
    yield "escapes-in-unknown.stb", named_table(', "esc\\u0041": {"\\"q\\"": "\\/\\b\\f\\t", "e": []}')
    yield "utf16.stb", named_table().encode("utf-16")
    yield "binary.stb", bytes(range(256))
    yield "empty.stb", ""
    yield "truncated.stb", named_table()[:300]


def main():
    for target in TARGETS:
        folder = os.path.join("corpus", target)
        os.makedirs(folder, exist_ok=True)
        os.makedirs(os.path.join("findings", target), exist_ok=True)
        for name in sorted(os.listdir(EXAMPLES)):
            if name.endswith((".ctb", ".stb")):
                shutil.copy(os.path.join(EXAMPLES, name), os.path.join(folder, "example-" + name))
        for name, text in seeds():
            data = text if isinstance(text, bytes) else text.encode("utf-8")
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
