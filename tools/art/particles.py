"""Particle descriptions (XML property lists) and their textures, from particles.json."""
import json
import os
import plistlib

import candies
import paint
import png
import shapes
from atlas import Picture

BLENDS = {"add": (770, 1), "alpha": (770, 771)}
COLOUR_KEYS = {"startColor": "startColor", "startColorVariance": "startColorVariance",
               "finishColor": "finishColor", "finishColorVariance": "finishColorVariance"}


def _dot(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.circle(ctx, w / 2, h / 2, w / 2),
                    paint.radial(w / 2, h / 2, w / 2, [(0, (1, 1, 1, 1)), (0.45, (1, 1, 1, 0.8)), (1, (1, 1, 1, 0))]))


def _star(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.star(ctx, w / 2, h / 2, w * 0.48, 5, 0.45, w * 0.05), (1, 1, 1, 1))


def _spark(ctx, w, h):
    _dot(ctx, w, h)
    paint.fill_path(ctx, lambda: shapes.star(ctx, w / 2, h / 2, w * 0.5, 4, 0.15, 0.5, -90), (1, 1, 1, 1))


def _smoke(ctx, w, h):
    for dx, dy, r in ((0, 0, 0.32), (-0.15, 0.08, 0.22), (0.16, 0.06, 0.24), (0.02, -0.14, 0.22)):
        cx, cy = w * (0.5 + dx), h * (0.5 + dy)
        paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, w * r),
                        paint.radial(cx, cy, w * r, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))]))


def _chip(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, [(2, 4), (w - 3, 1), (w - 2, h - 5), (3, h - 2)], 2),
                    (1, 1, 1, 1))


TEXTURES = [Picture("pt_dot.png", 32, 32, _dot), Picture("pt_star.png", 32, 32, _star),
            Picture("pt_spark.png", 32, 32, _spark), Picture("pt_smoke.png", 64, 64, _smoke),
            Picture("pt_chip.png", 16, 24, _chip)]


def _description(spec, texture):
    out = {}
    for key, value in spec.items():
        if key in ("texture", "blend", "candyColours", "comment"):
            continue
        if key in COLOUR_KEYS:
            for channel, v in zip(("Red", "Green", "Blue", "Alpha"), value):
                out[key + channel] = float(v)
        else:
            out[key] = int(value) if key in ("maxParticles", "emitterType") else float(value)
    out["blendFuncSource"], out["blendFuncDestination"] = BLENDS[spec["blend"]]
    out["textureFileName"] = texture
    out["sourcePositionx"] = 0.0
    out["sourcePositiony"] = 0.0
    return out


def build(out_dir, source):
    with open(source) as src:
        table = json.load(src)
    textures = {t.name: t for t in TEXTURES}
    written, rendered = [], []
    for name, own in sorted(table["emitters"].items()):
        spec = dict(table["defaults"], **own)
        if spec["texture"] not in textures:
            raise ValueError("%s: unknown texture %s" % (name, spec["texture"]))
        files = [(name, spec)]
        if spec.get("candyColours"):
            files = []
            for colour in range(1, 9):
                r, g, b = (v / 255.0 for v in candies.tint(colour))
                files.append((name % colour, dict(spec, startColor=[r, g, b, 1], finishColor=[r, g, b, 0])))
            # the special candy (colour 0) bursts in every colour at once
            files.append((name % 0, dict(spec, startColor=[0.5, 0.5, 0.5, 1], startColorVariance=[0.5, 0.5, 0.5, 0],
                                         finishColor=[1, 1, 1, 0], texture="pt_star.png")))
        for file_name, file_spec in files:
            path = os.path.join(out_dir, file_name)
            with open(path, "wb") as out:
                plistlib.dump(_description(file_spec, file_spec["texture"]), out, sort_keys=True)
            written.append(path)
    for texture in TEXTURES:
        surface = texture.render()
        path = os.path.join(out_dir, texture.name)
        png.write_surface(path, surface)
        written.append(path)
        rendered.append((None, texture.name, surface))
    return written, rendered
