#!/usr/bin/env python3
"""Generate the program's icon in desktop/icons/hicolor/.

The icon shows the number 23 as the exercises draw it: two rods of ten and
three unit squares, in the colours of the other pictures, on a round-cornered
tile; the middle unit smiles. It is written as SVG (installed as the scalable
icon) and rendered to the PNG sizes desktops ask for. Sizes up to 32 pixels
get a plainer drawing without the rods' segments and the face, which would
only blur there. The output is deterministic, so re-running the script
reproduces the files.

Needs rsvg-convert (Debian package librsvg2-bin).
Usage: python3 scripts/make-icon.py   (from any folder)
"""

import subprocess
import tempfile
from pathlib import Path

APP_ID = "org.example.quorbella"
OUT_DIR = Path(__file__).resolve().parent.parent / "desktop" / "icons" / "hicolor"
PNG_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
PLAIN_UP_TO = 32

GREEN, GREEN_DARK = "#43A047", "#2E7D32"
RED, RED_DARK = "#E53935", "#B71C1C"
BLUE, BLUE_DARK = "#1E88E5", "#1565C0"
YELLOW, YELLOW_DARK = "#FFCA28", "#F57F17"
ORANGE, ORANGE_DARK = "#FB8C00", "#E65100"
TILE_TOP, TILE_BOTTOM, TILE_RIM = "#FFF8E1", "#FFE0B2", "#FFB74D"
INK = "#4E342E"


def rod(x, colour, rim, detailed):
    """A rod of ten units standing on the tile's floor."""
    top, height, width = 40, 176, 40
    parts = [
        f'<rect x="{x}" y="{top}" width="{width}" height="{height}" rx="9" '
        f'fill="{colour}" stroke="{rim}" stroke-width="5"/>',
    ]
    if detailed:
        step = height / 10
        for i in range(1, 10):
            y = top + step * i
            parts.append(
                f'<line x1="{x + 4}" y1="{y:.1f}" x2="{x + width - 4}" y2="{y:.1f}" '
                f'stroke="{rim}" stroke-width="3" stroke-linecap="round"/>'
            )
        # a shine down the rod's left edge
        parts.append(
            f'<rect x="{x + 7}" y="{top + 8}" width="7" height="{height - 16}" rx="3.5" '
            'fill="#FFFFFF" fill-opacity="0.35"/>'
        )
    return parts


def unit(x, y, colour, rim, detailed, face=False):
    side = 44
    parts = [
        f'<rect x="{x}" y="{y}" width="{side}" height="{side}" rx="10" '
        f'fill="{colour}" stroke="{rim}" stroke-width="5"/>',
    ]
    if detailed and not face:
        parts.append(
            f'<rect x="{x + 7}" y="{y + 7}" width="{side - 14}" height="9" rx="4.5" '
            'fill="#FFFFFF" fill-opacity="0.35"/>'
        )
    if detailed and face:
        cx = x + side / 2
        parts += [
            f'<circle cx="{cx - 9}" cy="{y + 19}" r="4" fill="{INK}"/>',
            f'<circle cx="{cx + 9}" cy="{y + 19}" r="4" fill="{INK}"/>',
            f'<path d="M {cx - 11} {y + 28} Q {cx} {y + 38} {cx + 11} {y + 28}" '
            f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        ]
    return parts


def icon_svg(detailed):
    body = [
        '<defs>',
        '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">',
        f'<stop offset="0" stop-color="{TILE_TOP}"/>',
        f'<stop offset="1" stop-color="{TILE_BOTTOM}"/>',
        '</linearGradient>',
        '</defs>',
        '<rect x="10" y="10" width="236" height="236" rx="52" fill="url(#tile)" '
        f'stroke="{TILE_RIM}" stroke-width="8"/>',
    ]
    body += rod(30, RED, RED_DARK, detailed)
    body += rod(78, BLUE, BLUE_DARK, detailed)
    # three units: two on the floor and one on top, as a child would stack them
    body += unit(132, 172, GREEN, GREEN_DARK, detailed)
    body += unit(180, 172, ORANGE, ORANGE_DARK, detailed)
    body += unit(156, 124, YELLOW, YELLOW_DARK, detailed, face=True)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="0 0 256 256">\n'
        '<title>Quorbella</title>\n' + "\n".join(body) + "\n</svg>\n"
    )


def render(svg_text, size, path):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as source:
        source.write(svg_text)
    try:
        subprocess.run(
            ["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(path), source.name],
            check=True,
        )
    finally:
        Path(source.name).unlink()


def main():
    scalable = OUT_DIR / "scalable" / "apps" / f"{APP_ID}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    detailed = icon_svg(detailed=True)
    scalable.write_text(detailed)
    print(f"{scalable}: {scalable.stat().st_size} bytes")
    plain = icon_svg(detailed=False)
    for size in PNG_SIZES:
        path = OUT_DIR / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        render(plain if size <= PLAIN_UP_TO else detailed, size, path)
        print(f"{path}: {size}x{size}, {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
