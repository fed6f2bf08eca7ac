"""PNG writing from cairo surfaces: straight alpha, no alpha channel when opaque, byte-stable."""
import struct
import zlib

import numpy as np


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def surface_rgba(surface):
    """The surface's pixels as an (h, w, 4) uint8 array of straight (not premultiplied) RGBA."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    raw = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    bgra = raw.reshape(h, w, 4).astype(np.float32)
    alpha = bgra[:, :, 3:4]
    safe = np.where(alpha > 0, alpha, 1.0)
    rgb = np.clip(np.rint(bgra[:, :, 2::-1] * 255.0 / safe), 0, 255)
    rgb = np.where(alpha > 0, rgb, 0)
    return np.concatenate([rgb, alpha], axis=2).astype(np.uint8)


def _filter_rows(img):
    """Per row, the cheapest of the None, Sub and Up filters (by sum of absolute residues)."""
    h, w, c = img.shape
    rows = img.reshape(h, w * c).astype(np.int16)
    none = rows
    sub = rows.copy()
    sub[:, c:] = rows[:, c:] - rows[:, :-c]
    up = rows.copy()
    up[1:] = rows[1:] - rows[:-1]
    candidates = [none % 256, sub % 256, up % 256]
    costs = [np.abs(((x + 128) % 256) - 128).sum(axis=1) for x in candidates]
    choice = np.argmin(np.stack(costs), axis=0)
    out = bytearray()
    for y in range(h):
        k = int(choice[y])
        out.append(k if k < 2 else 2)
        out += candidates[k][y].astype(np.uint8).tobytes()
    return bytes(out)


def write_rgba(path, rgba):
    h, w, _ = rgba.shape
    if (rgba[:, :, 3] == 255).all():
        img, colour_type = rgba[:, :, :3], 2
    else:
        img, colour_type = rgba, 6
    header = struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0)
    data = zlib.compress(_filter_rows(np.ascontiguousarray(img)), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b""))


def write_surface(path, surface):
    write_rgba(path, surface_rgba(surface))
