#!/usr/bin/env python3
"""Draws the sample pictures of the endless screens and the PVP record rows into Resources/ui/.

The ranking's two digit maps (big gold digits 1 to 9, small white digits 0 to 9), the endless
hub's title and backdrop, the endless reward row's gift icon, and the PVP record row's result words,
arrows and stamps. Only the standard library is used (struct, zlib); run it from any folder, it
writes next to the package and writes the same bytes on every run.
"""
import os
import struct
import zlib

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")
CLEAR = (0, 0, 0, 0)

# A 5 x 7 block font of the characters the pictures spell.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    " ": ["00000"] * 7,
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


def write(path, width, height, pixel):
    full = os.path.join(UI, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(png_bytes(width, height, pixel))


def text_pixel(text, width, height, colour, edge, background=CLEAR):
    """Draws the text centred in the box, each font dot a square as large as fits."""
    dot = max(1, min((width - 2) // (6 * len(text)), (height - 2) // 8))
    left = (width - (6 * len(text) - 1) * dot) // 2
    top = (height - 7 * dot) // 2

    def lit(x, y):
        column, row = (x - left) // dot, (y - top) // dot
        if x < left or y < top or row >= 7 or column >= 6 * len(text):
            return False
        glyph, offset = divmod(column, 6)
        return offset < 5 and FONT[text[glyph]][row][offset] == "1"

    def pixel(x, y):
        if lit(x, y):
            return colour
        near = any(lit(x + dx * max(1, dot // 3), y + dy * max(1, dot // 3))
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        return edge if near else background
    return pixel


def digit_map(path, characters, width, height, colour, edge):
    """A character map: one cell of the size per character, left to right."""
    cells = [text_pixel(c, width, height, colour, edge) for c in characters]
    write(path, width * len(characters), height, lambda x, y: cells[x // width](x % width, y))


def backdrop(x, y):
    shade = 30 + y * 30 // 480
    stripe = 8 if (x + y) // 40 % 2 == 0 else 0
    return (shade // 2 + stripe, shade // 2 + 6 + stripe, shade + 20, 255)


def gift_icon(x, y):
    if 26 <= x < 38 or 30 <= y < 40:
        return (250, 220, 90, 255)
    if 8 <= x < 56 and 20 <= y < 58:
        return (200, 60, 70, 255)
    return CLEAR


def arrow(up, colour):
    def pixel(x, y):
        tip = y if up else 31 - y
        if tip < 14:
            return colour if abs(x - 15.5) <= tip + 1 else CLEAR
        return colour if 10 <= x < 22 else CLEAR
    return pixel


def stamp(text, colour):
    return text_pixel(text, 120, 48, colour, (40, 20, 20, 255), (255, 255, 255, 40))


def main():
    gold, brown = (255, 214, 90, 255), (90, 50, 10, 255)
    white, grey = (255, 255, 255, 255), (40, 40, 60, 255)
    digit_map("Rank/Rank_Number_1.png", "123456789", 78, 73, gold, brown)
    digit_map("Rank/Rank_Number_2.png", "0123456789", 23, 32, white, grey)
    write("Endless/Endless_bg.png", 800, 480, backdrop)
    write("Rank/Endless_Texe_Endless.png", 180, 44,
          text_pixel("ENDLESS", 180, 44, gold, brown))
    write("daoju/daoju_10028.png", 64, 64, gift_icon)
    for language in ("CH", "EN"):
        write("Text_%s/PVP_Text_Win.png" % language, 120, 48,
              text_pixel("WIN", 120, 48, (120, 230, 120, 255), (20, 60, 20, 255)))
        write("Text_%s/PVP_Text_Lose.png" % language, 120, 48,
              text_pixel("LOSE", 120, 48, (240, 110, 100, 255), (70, 20, 20, 255)))
    write("renwu/renwu_lvjiantou_1.png", 32, 32, arrow(True, (120, 230, 120, 255)))
    write("renwu/renwu_hongjiantou_1.png", 32, 32, arrow(False, (240, 90, 80, 255)))
    write("renwu/renwu_baizi_1.png", 120, 48, stamp("LOST", (240, 110, 100, 255)))
    write("renwu/renwu_shengzi_1.png", 120, 48, stamp("HELD", (120, 230, 120, 255)))
    write("renwu/renwu_fuchoushibaizi_1.png", 120, 48, stamp("AVENGE X", (240, 150, 90, 255)))
    write("renwu/renwu_fuchouchenggongzi_1.png", 120, 48, stamp("AVENGED", (250, 220, 90, 255)))


if __name__ == "__main__":
    main()
