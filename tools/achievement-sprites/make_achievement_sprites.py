#!/usr/bin/env python3
"""Draws the sprites of the treasure screens into assets/Sprites/ (flat shapes, no randomness,
so every run writes the same bytes). Run from the repository root:

    python3 tools/achievement-sprites/make_achievement_sprites.py
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")
SAMPLES = 3  # per axis, for smooth edges


def png(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels[y * width + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


# ---- shapes: functions (x, y) -> inside, in a unit square with y down ----
def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                result = not result
        return result
    return inside


def segment(ax, ay, bx, by, w):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= w * w / 4
    return inside


def star(cx, cy, r0, r1, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def draw(name, width, height, layers):
    """layers: list of (shape, (r, g, b, a)), painted in order; alpha 0 erases."""
    pixels = []
    n = SAMPLES * SAMPLES
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / width
                    y = (py + (sy + 0.5) / SAMPLES) / height
                    cr = cg = cb = ca = 0.0
                    for shape, (lr, lg, lb, la) in layers:
                        if shape(x, y):
                            if la == 0:  # a fully clear layer cuts a hole
                                cr = cg = cb = ca = 0.0
                                continue
                            la /= 255.0
                            out = la + ca * (1 - la)
                            if out > 0:
                                cr = (lr * la + cr * ca * (1 - la)) / out
                                cg = (lg * la + cg * ca * (1 - la)) / out
                                cb = (lb * la + cb * ca * (1 - la)) / out
                            ca = out
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            if a > 0:
                pixels.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                pixels.append((0, 0, 0, 0))
    png(os.path.join(OUT, name + ".png"), width, height, pixels)


WHITE = (255, 255, 255, 255)
DARK = (30, 36, 58, 255)


def badge(colour, glyph):
    ring_colour = tuple(min(255, int(c * 0.6)) for c in colour[:3]) + (255,)
    return [(circle(0.5, 0.5, 0.47), ring_colour), (circle(0.5, 0.5, 0.41), colour)] + [(shape, WHITE) for shape in glyph]


ICONS = {
    # a shaft: frame, cross beams and a cart
    "Trunk": badge((196, 120, 60, 255), [segment(0.32, 0.25, 0.32, 0.75, 0.07), segment(0.68, 0.25, 0.68, 0.75, 0.07),
                                         segment(0.3, 0.27, 0.7, 0.27, 0.07), segment(0.32, 0.5, 0.68, 0.5, 0.05),
                                         rounded_rect(0.4, 0.58, 0.6, 0.72, 0.03)]),
    "EventTrunk": badge((170, 70, 190, 255), [segment(0.36, 0.22, 0.36, 0.78, 0.07), polygon([(0.38, 0.24), (0.72, 0.36), (0.38, 0.5)])]),
    # levels: an arrow up with steps
    "LevelUpTrunk": badge((60, 160, 90, 255), [polygon([(0.5, 0.2), (0.75, 0.48), (0.6, 0.48), (0.6, 0.78), (0.4, 0.78), (0.4, 0.48), (0.25, 0.48)])]),
    "Mine": badge((90, 120, 200, 255), [polygon([(0.18, 0.74), (0.42, 0.3), (0.55, 0.52), (0.64, 0.4), (0.82, 0.74)])]),
    "HardCurrency": badge((40, 170, 200, 255), [polygon([(0.3, 0.4), (0.4, 0.27), (0.6, 0.27), (0.7, 0.4), (0.5, 0.76)])]),
    "Achievement": badge((220, 170, 40, 255), [star(0.5, 0.53, 0.14, 0.32)]),
    "Boosters": badge((230, 120, 30, 255), [polygon([(0.56, 0.18), (0.3, 0.56), (0.48, 0.56), (0.42, 0.82), (0.7, 0.44), (0.52, 0.44)])]),
    "InApp": badge((200, 60, 90, 255), [ring(0.5, 0.5, 0.17, 0.26), segment(0.5, 0.38, 0.5, 0.62, 0.07)]),
    "LevelsSuperManager": badge((120, 80, 200, 255), [segment(0.3, 0.52, 0.5, 0.32, 0.09), segment(0.5, 0.32, 0.7, 0.52, 0.09),
                                                      segment(0.3, 0.72, 0.5, 0.52, 0.09), segment(0.5, 0.52, 0.7, 0.72, 0.09)]),
    "LevelUpResearch": badge((40, 150, 140, 255), [polygon([(0.42, 0.22), (0.58, 0.22), (0.58, 0.42), (0.75, 0.76), (0.25, 0.76), (0.42, 0.42)])]),
    "Prestige": badge((200, 150, 40, 255), [polygon([(0.24, 0.7), (0.24, 0.34), (0.37, 0.5), (0.5, 0.28), (0.63, 0.5), (0.76, 0.34), (0.76, 0.7)])]),
    # the expeditions' side button: a small plane
    "Expedition": badge((50, 150, 110, 255), [polygon([(0.2, 0.5), (0.8, 0.42), (0.84, 0.5), (0.8, 0.58)]),
                                              polygon([(0.45, 0.47), (0.58, 0.2), (0.66, 0.2), (0.6, 0.47)]),
                                              polygon([(0.45, 0.53), (0.58, 0.8), (0.66, 0.8), (0.6, 0.53)]),
                                              polygon([(0.2, 0.5), (0.22, 0.34), (0.3, 0.34), (0.32, 0.5)])]),
    "SuperManager": badge((70, 110, 170, 255), [circle(0.5, 0.37, 0.12), polygon([(0.28, 0.78), (0.33, 0.56), (0.67, 0.56), (0.72, 0.78)])]),
}

# tile backgrounds by level: none reached, then steps one to five
SUBSTRATES = {
    "substrate-1": (88, 92, 108), "substrate0": (150, 100, 60), "substrate1": (150, 156, 170),
    "substrate2": (200, 160, 40), "substrate3": (60, 160, 120), "substrate4": (170, 70, 170),
}


# the prestige screens' picture of each location: the island's colour, a mountain, and one
# dot per location number
ISLAND_COLOURS = [(196, 120, 60), (60, 140, 200), (90, 170, 90), (170, 80, 170), (210, 90, 70), (60, 160, 160)]


def location_icon(island, location):
    dots = [circle(0.5 + (i - (location - 1) / 2) * 0.12, 0.8, 0.045) for i in range(location)]
    return badge(ISLAND_COLOURS[island - 1] + (255,), [polygon([(0.2, 0.68), (0.42, 0.28), (0.54, 0.46), (0.63, 0.36), (0.8, 0.68)])] + dots)


# a miner sitting on a pile of gold
IVAN_ON_GOLD = [(polygon([(0.05, 0.95), (0.3, 0.62), (0.7, 0.62), (0.95, 0.95)]), (220, 170, 40, 255)),
                (circle(0.35, 0.8, 0.06), (250, 210, 90, 255)), (circle(0.62, 0.76, 0.05), (250, 210, 90, 255)),
                (rounded_rect(0.36, 0.36, 0.64, 0.66, 0.06), (60, 110, 190, 255)),
                (circle(0.5, 0.26, 0.12), (240, 190, 150, 255)),
                (rounded_rect(0.35, 0.1, 0.65, 0.2, 0.04), (240, 200, 40, 255))]


# the strip over the expedition cards: sky, far hills, near hills, a river
EXPEDITION_LANDSCAPE = [(rounded_rect(0, 0, 1, 1, 0.0), (140, 200, 235, 255)),
                        (polygon([(0, 0.55), (0.15, 0.45), (0.3, 0.62), (0.5, 0.35), (0.7, 0.6), (0.85, 0.4), (1, 0.55), (1, 1), (0, 1)]), (110, 160, 120, 255)),
                        (polygon([(0, 0.85), (0.2, 0.7), (0.45, 0.85), (0.65, 0.68), (1, 0.85), (1, 1), (0, 1)]), (70, 130, 80, 255)),
                        (circle(0.82, 0.22, 0.09), (255, 230, 120, 255))]


def panel(fill, border, radius=0.06, width=0.02):
    return [(rounded_rect(0, 0, 1, 1, radius), border), (rounded_rect(width, width * 0.8, 1 - width, 1 - width * 0.8, radius * 0.85), fill)]


def slice_file(name, border):
    """The borders a UI image keeps at one unit a pixel when it draws the sprite larger."""
    with open(os.path.join(OUT, name + ".slice"), "w") as f:
        f.write("%d %d %d %d\n" % (border, border, border, border))


def sliced_panel(name, size, fill, border, radius, rim, slice_border):
    """A square panel drawn in nine pieces at any size (its slice file): a rim of `rim` pixels
    and outer corners of `radius`, at one UI unit a pixel."""
    inner = rim / size
    draw(name, size, size, [(rounded_rect(0, 0, 1, 1, radius / size), border),
                            (rounded_rect(inner, inner, 1 - inner, 1 - inner, (radius - rim * 0.55) / size), fill)])
    slice_file(name, slice_border)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        draw(name, 128, 128, layers)
    for name, (r, g, b) in SUBSTRATES.items():
        light = (min(255, r + 50), min(255, g + 50), min(255, b + 50), 255)
        draw(name, 112, 132, [(rounded_rect(0, 0, 1, 1, 0.12), (r // 2, g // 2, b // 2, 255)),
                              (rounded_rect(0.05, 0.04, 0.95, 0.96, 0.1), (r, g, b, 255)),
                              (rounded_rect(0.12, 0.08, 0.88, 0.6, 0.08), light)])
    sliced_panel("achievement_window_panel", 140, (34, 44, 78, 250), (120, 140, 200, 255), 50, 15, 64)
    sliced_panel("achievement_popup_panel", 150, (44, 56, 96, 255), (230, 190, 80, 255), 60, 18, 72)
    sliced_panel("achievement_info_panel", 120, (22, 28, 52, 255), (100, 120, 180, 255), 40, 10, 52)
    draw("achievement_top_popup", 192, 44, panel((26, 32, 60, 255), (230, 190, 80, 255), 0.2, 0.03))
    draw("achievement_closed_back", 188, 232, [(rounded_rect(0, 0, 1, 1, 0.05), (16, 18, 30, 235))])
    draw("achievement_button", 96, 33, panel((70, 170, 80, 255), (30, 100, 40, 255), 0.3, 0.04))
    draw("achievement_counter", 92, 26, [(rounded_rect(0, 0, 1, 1, 0.45), (16, 20, 36, 220))])
    draw("achievement_tile_highlight", 120, 140, [(rounded_rect(0, 0, 1, 1, 0.12), (255, 220, 80, 255)),
                                                  (rounded_rect(0.06, 0.05, 0.94, 0.95, 0.1), (0, 0, 0, 0))])
    draw("achievement_close", 64, 64, [(circle(0.5, 0.5, 0.48), (120, 30, 30, 255)), (circle(0.5, 0.5, 0.42), (210, 60, 60, 255)),
                                       (segment(0.32, 0.32, 0.68, 0.68, 0.12), WHITE), (segment(0.68, 0.32, 0.32, 0.68, 0.12), WHITE)])
    draw("achievement_lock", 96, 96, [(ring(0.5, 0.38, 0.16, 0.25), (200, 200, 210, 255)), (rounded_rect(0.2, 0.42, 0.8, 0.9, 0.08), (200, 170, 60, 255)),
                                      (circle(0.5, 0.6, 0.07), DARK), (segment(0.5, 0.62, 0.5, 0.76, 0.06), DARK)])
    for island in range(1, 7):
        for location in range(1, 6):
            draw("icon_prestige_%d_%d" % (island, location), 96, 96, location_icon(island, location))
    draw("ivan_on_gold", 128, 128, IVAN_ON_GOLD)
    draw("expedition_window_panel", 200, 328, panel((58, 84, 70, 250), (150, 200, 160, 255), 0.05, 0.015))
    draw("expedition_landscape", 256, 96, EXPEDITION_LANDSCAPE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
