#!/usr/bin/env python3
"""Generate the button and feedback pictures in data/pictures/.

Each picture is described as ImageMagick drawing commands on a canvas four
times the final size and then scaled down, which gives smooth edges. The
files carry no timestamps, so re-running the script reproduces them.

Needs ImageMagick's `convert`.
Usage: python3 scripts/make-pictures.py   (from any folder)
"""

import math
import subprocess
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parent.parent / "data" / "pictures"
SUPERSAMPLE = 4

GREEN, GREEN_DARK = "#43A047", "#2E7D32"
RED, RED_DARK = "#E53935", "#B71C1C"
BLUE, BLUE_DARK = "#1E88E5", "#1565C0"
YELLOW, YELLOW_DARK = "#FFCA28", "#F57F17"
ORANGE = "#FB8C00"


def pt(x, y):
    return f"{x:.2f},{y:.2f}"


def on_circle(cx, cy, r, deg):
    # Screen coordinates: y grows downward, so growing angles turn clockwise.
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, start, end):
    """An open clockwise arc as a polyline (steps of about 2 degrees)."""
    steps = max(2, int(abs(end - start) / 2))
    points = [on_circle(cx, cy, r, start + (end - start) * i / steps) for i in range(steps + 1)]
    return "polyline " + " ".join(pt(x, y) for x, y in points)


def badge(fill, rim, size):
    """A round coin with a soft sheen on its upper half."""
    c = size / 2
    r = c - size * 0.06
    return [
        f"fill '{fill}' stroke '{rim}' stroke-width {size * 0.035:.2f}",
        f"circle {pt(c, c)} {pt(c, c - r)}",
        "fill 'rgba(255,255,255,0.18)' stroke none",
        f"ellipse {pt(c, c - r * 0.42)} {r * 0.72:.2f},{r * 0.44:.2f} 0,360",
    ]


def white_strokes(size):
    return [
        "fill none stroke white",
        f"stroke-width {size * 0.12:.2f} stroke-linecap round stroke-linejoin round",
    ]


def picture_si(s):
    return badge(GREEN, GREEN_DARK, s) + white_strokes(s) + [
        f"polyline {pt(s * 0.29, s * 0.53)} {pt(s * 0.44, s * 0.68)} {pt(s * 0.72, s * 0.36)}",
    ]


def picture_no(s):
    a, b = s * 0.34, s * 0.66
    return badge(RED, RED_DARK, s) + white_strokes(s) + [
        f"line {pt(a, a)} {pt(b, b)}",
        f"line {pt(b, a)} {pt(a, b)}",
    ]


def picture_avanti(s):
    shape = [(0.10, 0.38), (0.50, 0.38), (0.50, 0.16), (0.90, 0.50),
             (0.50, 0.84), (0.50, 0.62), (0.10, 0.62)]
    return [
        f"fill '{BLUE}' stroke '{BLUE_DARK}' stroke-width {s * 0.05:.2f} stroke-linejoin round",
        "polygon " + " ".join(pt(x * s, y * s) for x, y in shape),
    ]


def picture_avvio(s):
    cx, cy = s / 2, s * 0.53  # a star looks centred when it sits slightly low
    outer, inner = s * 0.43, s * 0.19
    points = [on_circle(cx, cy, outer if i % 2 == 0 else inner, -90 + 36 * i) for i in range(10)]
    return [
        f"fill '{YELLOW}' stroke '{YELLOW_DARK}' stroke-width {s * 0.045:.2f} stroke-linejoin round",
        "polygon " + " ".join(pt(x, y) for x, y in points),
        # a little shine on the upper left arm
        "fill 'rgba(255,255,255,0.55)' stroke none",
        f"ellipse {pt(s * 0.41, s * 0.43)} {s * 0.05:.2f},{s * 0.035:.2f} 0,360",
    ]


def picture_esci(s):
    c, r = s / 2, s * 0.33
    cy = s * 0.54
    return [
        f"fill none stroke '{RED}' stroke-width {s * 0.12:.2f}",
        "stroke-linecap round stroke-linejoin round",
        arc(c, cy, r, -55, 235),
        f"line {pt(c, s * 0.12)} {pt(c, s * 0.50)}",
    ]


def picture_ricomincia(s):
    cx, cy, r = s / 2, s * 0.53, s * 0.30
    # clockwise from just below "3 o'clock" up to the top, leaving the
    # upper right quarter open so the arrow head reads clearly
    start, end = 20.0, 270.0
    x1, y1 = on_circle(cx, cy, r, end)
    a = math.radians(end)
    tx, ty = -math.sin(a), math.cos(a)  # direction of travel at the end
    nx, ny = math.cos(a), math.sin(a)
    half, length = s * 0.16, s * 0.20
    head = [(x1 + nx * half, y1 + ny * half), (x1 + tx * length, y1 + ty * length),
            (x1 - nx * half, y1 - ny * half)]
    return [
        f"fill none stroke '{ORANGE}' stroke-width {s * 0.13:.2f}",
        "stroke-linecap round stroke-linejoin round",
        arc(cx, cy, r, start, end),
        f"fill '{ORANGE}' stroke '{ORANGE}' stroke-width {s * 0.04:.2f} stroke-linejoin round",
        "polygon " + " ".join(pt(x, y) for x, y in head),
    ]


def picture_conferma(s):
    """A blue rounded square with a white tick: confirm, unlike the round green "right"."""
    m, r = s * 0.08, s * 0.16
    return [
        f"fill '{BLUE}' stroke '{BLUE_DARK}' stroke-width {s * 0.04:.2f}",
        f"roundrectangle {pt(m, m)} {pt(s - m, s - m)} {r:.2f},{r:.2f}",
    ] + white_strokes(s) + [
        f"polyline {pt(s * 0.27, s * 0.52)} {pt(s * 0.43, s * 0.68)} {pt(s * 0.73, s * 0.34)}",
    ]


def arrow(x0, x1, y, colour, s):
    """A thick horizontal arrow from x0 to x1 with its head at x1."""
    direction = 1 if x1 > x0 else -1
    head, half = s * 0.16, s * 0.13
    tip = x1
    base = x1 - direction * head
    return [
        f"fill none stroke '{colour}' stroke-width {s * 0.09:.2f} stroke-linecap round",
        f"line {pt(x0, y)} {pt(base, y)}",
        f"fill '{colour}' stroke '{colour}' stroke-width {s * 0.03:.2f} stroke-linejoin round",
        f"polygon {pt(tip, y)} {pt(base, y - half)} {pt(base, y + half)}",
    ]


def picture_cambio(s):
    """Two arrows going opposite ways: one thing given for another."""
    return arrow(s * 0.14, s * 0.86, s * 0.32, GREEN, s) + arrow(s * 0.86, s * 0.14, s * 0.68,
                                                                  ORANGE, s)


def picture_ascolta(s):
    """A loudspeaker with two sound waves: listen to what the screen asks."""
    body = [(0.10, 0.38), (0.26, 0.38), (0.50, 0.16), (0.50, 0.84), (0.26, 0.62), (0.10, 0.62)]
    cx, cy = s * 0.50, s * 0.50
    return [
        f"fill '{BLUE}' stroke '{BLUE_DARK}' stroke-width {s * 0.045:.2f} stroke-linejoin round",
        "polygon " + " ".join(pt(x * s, y * s) for x, y in body),
        f"fill none stroke '{BLUE_DARK}' stroke-width {s * 0.07:.2f} stroke-linecap round",
        arc(cx, cy, s * 0.16, -50, 50),
        arc(cx, cy, s * 0.32, -55, 55),
    ]


# Each picture twice: in pictures/ as large as it is drawn on displays up to 1920 x 1080, and in
# pictures/large/ as large as it is ever drawn, on a 4K display or at scale factor 2. The
# program only ever makes them smaller, which keeps their edges sharp, and reads the large
# file only where it is needed, since it takes longer to read.
SIDES = {"": 192, "large/": 512}

PICTURES = {
    "si.png": picture_si,
    "no.png": picture_no,
    "avanti.png": picture_avanti,
    "avvio.png": picture_avvio,
    "esci.png": picture_esci,
    "ricomincia.png": picture_ricomincia,
    "conferma.png": picture_conferma,
    "cambio.png": picture_cambio,
    "ascolta.png": picture_ascolta,
}


def render(path, size, commands):
    big = size * SUPERSAMPLE
    subprocess.run(
        [
            "convert", "-size", f"{big}x{big}", "xc:none",
            "-draw", "\n".join(commands),
            "-resize", f"{size}x{size}",
            "-strip", "-define", "png:exclude-chunks=date,time",
            f"PNG32:{path}",
        ],
        check=True,
    )


def main():
    for folder, size in SIDES.items():
        (OUT_DIR / folder).mkdir(parents=True, exist_ok=True)
        for name, draw in PICTURES.items():
            path = OUT_DIR / folder / name
            render(path, size, draw(size * SUPERSAMPLE))
            print(f"{path}: {size}x{size}, {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
