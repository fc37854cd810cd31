#!/usr/bin/env python3
"""Draws the sample pictures of the settings and ranking screens into Resources/ui/.

The settings dialog's switch backgrounds (on: green with its knob at the right, off: grey with
its knob at the left; PNG data under the ".jpg" names the dialog reads, which the engine's
picture loader accepts), and the ranking rows' place digits: the big medals of places 1 to 3
(three glyphs of 78 x 73 from "1") and the small digits 0 to 9 (glyphs of 23 x 32 from "0").
Only the standard library is used (struct, zlib); run it from any folder, it writes next to the
package and writes the same bytes on every run.
"""
import os
import struct
import zlib

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")

CLEAR = (0, 0, 0, 0)

# The segments of a seven-segment digit: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def png_bytes(width, height, pixel):
    """A PNG of the size whose RGBA pixel at (x, y), y from the top, is pixel(x, y)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write(relative, data):
    path = os.path.join(UI, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def on_segment(x, y, left, top, width, height, digit):
    """Whether (x, y) lies on a lit segment of the digit drawn in the box."""
    t = max(2, width // 6)
    mid = top + height // 2
    right = left + width
    bottom = top + height
    boxes = {
        "a": (left + t, top, right - t, top + t),
        "d": (left + t, bottom - t, right - t, bottom),
        "g": (left + t, mid - t // 2, right - t, mid - t // 2 + t),
        "f": (left, top + t, left + t, mid),
        "b": (right - t, top + t, right, mid),
        "e": (left, mid, left + t, bottom - t),
        "c": (right - t, mid, right, bottom - t),
    }
    for segment in SEGMENTS[digit]:
        x0, y0, x1, y1 = boxes[segment]
        if x0 <= x < x1 and y0 <= y < y1:
            return True
    return False


def switch_picture(on):
    width, height = 120, 48
    body = (60, 170, 80, 255) if on else (110, 110, 120, 255)
    knob_left = width - 46 if on else 6

    def pixel(x, y):
        if 4 <= y < height - 4 and knob_left <= x < knob_left + 40:
            return (240, 240, 240, 255)
        return body

    return png_bytes(width, height, pixel)


def digit_strip(digits, width, height, colour, backgrounds=None):
    margin_x, margin_y = width // 5, height // 6

    def pixel(x, y):
        index = x // width
        gx = x % width
        if on_segment(gx, y, margin_x, margin_y, width - 2 * margin_x, height - 2 * margin_y,
                      digits[index]):
            return colour
        if backgrounds:
            cx, cy = width / 2, height / 2
            if (gx - cx) ** 2 + (y - cy) ** 2 <= (min(width, height) / 2 - 1) ** 2:
                return backgrounds[index]
        return CLEAR

    return png_bytes(width * len(digits), height, pixel)


def main():
    write("zhuye/zhuye_onanniu_1.jpg", switch_picture(True))
    write("zhuye/zhuye_offanniu_1.jpg", switch_picture(False))
    medals = [(230, 180, 40, 255), (180, 185, 195, 255), (190, 120, 60, 255)]
    write("ranking/rank_big_num.png",
          digit_strip("123", 78, 73, (255, 255, 255, 255), medals))
    write("ranking/rank_small_num.png",
          digit_strip("0123456789", 23, 32, (255, 230, 160, 255)))


if __name__ == "__main__":
    main()
