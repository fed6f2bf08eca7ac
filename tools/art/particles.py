"""Particle descriptions (XML property lists) and their textures, from particles.json."""
import json
import math
import os
import plistlib
import random

import cairo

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
    if 0 < out["duration"] < out["particleLifespan"]:
        out["emissionRate"] = out["maxParticles"] / out["duration"]
    out["blendFuncSource"], out["blendFuncDestination"] = BLENDS[spec["blend"]]
    out["textureFileName"] = texture
    out["sourcePositionx"] = 0.0
    out["sourcePositiony"] = 0.0
    return out


def preview(desc, texture, seconds, size=240):
    """One frame of the emitter after `seconds`, simulated as the engine does, on a dark square."""
    rng = random.Random(7)
    var = lambda base, spread: base + spread * rng.uniform(-1, 1)
    colour = lambda key: [desc[key + c] for c in ("Red", "Green", "Blue", "Alpha")]
    start, start_var = colour("startColor"), colour("startColorVariance")
    end, end_var = colour("finishColor"), colour("finishColorVariance")
    rate = desc.get("emissionRate") or desc["maxParticles"] / max(desc["particleLifespan"], 1e-3)
    dt, t, counter, particles = 1 / 60.0, 0.0, 0.0, []
    while t < seconds:
        if (desc["duration"] < 0 or t <= desc["duration"]) and len(particles) < desc["maxParticles"]:
            counter += dt
            while counter > 1 / rate and len(particles) < desc["maxParticles"]:
                counter -= 1 / rate
                life = max(var(desc["particleLifespan"], desc["particleLifespanVariance"]), 1e-3)
                a = math.radians(var(desc["angle"], desc["angleVariance"]))
                speed = var(desc["speed"], desc["speedVariance"])
                c0 = [min(1, max(0, var(s, v))) for s, v in zip(start, start_var)]
                c1 = [min(1, max(0, var(s, v))) for s, v in zip(end, end_var)]
                s0 = max(0, var(desc["startParticleSize"], desc["startParticleSizeVariance"]))
                s1 = max(0, var(desc["finishParticleSize"], desc["finishParticleSizeVariance"]))
                r0 = var(desc["maxRadius"], desc["maxRadiusVariance"])
                r1 = var(desc["minRadius"], desc["minRadiusVariance"])
                spin = math.radians(var(desc["rotatePerSecond"], desc["rotatePerSecondVariance"]))
                ox = var(0, desc["sourcePositionVariancex"])
                oy = var(0, desc["sourcePositionVariancey"])
                particles.append({"age": 0.0, "life": life, "x": ox, "y": oy, "vx": math.cos(a) * speed,
                                  "vy": math.sin(a) * speed, "a": a, "r0": r0, "r1": r1, "spin": spin,
                                  "ox": ox, "oy": oy, "c0": c0, "c1": c1, "s0": s0, "s1": s1})
        for p in particles:
            p["age"] += dt
            if desc["emitterType"] == 1:
                p["a"] += p["spin"] * dt
                r = p["r0"] + (p["r1"] - p["r0"]) * p["age"] / p["life"]
                p["x"], p["y"] = p["ox"] - math.cos(p["a"]) * r, p["oy"] - math.sin(p["a"]) * r
            else:
                p["vx"] += desc["gravityx"] * dt
                p["vy"] += desc["gravityy"] * dt
                p["x"] += p["vx"] * dt
                p["y"] += p["vy"] * dt
        particles = [p for p in particles if p["age"] < p["life"]]
        t += dt
    surface, ctx = paint.canvas(size, size)
    ctx.set_source_rgb(0.12, 0.1, 0.2)
    ctx.paint()
    additive = desc["blendFuncDestination"] == 1
    tw, th = texture.get_width(), texture.get_height()
    for p in particles:
        k = p["age"] / p["life"]
        c = [a + (b - a) * k for a, b in zip(p["c0"], p["c1"])]
        s = p["s0"] + (p["s1"] - p["s0"]) * k
        if s <= 0 or c[3] <= 0:
            continue
        ctx.save()
        # one pixel per design point, emitter in the middle, y up
        ctx.translate(size / 2 + p["x"], size / 2 - p["y"])
        ctx.scale(s / tw, s / th)
        ctx.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
        ctx.set_source_rgba(*c)
        ctx.mask_surface(texture, -tw / 2, -th / 2)
        ctx.restore()
    return surface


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
    surfaces = {}
    for texture in TEXTURES:
        surface = texture.render()
        surfaces[texture.name] = surface
        path = os.path.join(out_dir, texture.name)
        png.write_surface(path, surface)
        written.append(path)
        rendered.append((None, texture.name, surface))
    for path in written:
        if path.endswith(".plist"):
            with open(path, "rb") as src:
                desc = plistlib.load(src)
            burst = 0 < desc["duration"] < desc["particleLifespan"]
            moment = 0.35 if burst else (min(0.6 * desc["duration"], 2.0) if desc["duration"] > 0 else 2.0)
            rendered.append((None, "%s @%.2fs" % (os.path.basename(path), moment),
                             preview(desc, surfaces[desc["textureFileName"]], moment)))
    return written, rendered
