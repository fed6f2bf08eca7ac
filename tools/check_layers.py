#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own, or a subject folder above its own.

Usage: check_layers.py [ROOT]   (default: the checkout this script is in)
"""
import pathlib
import re
import sys

# Each layer and the layers it may include, bottom to top.
LAYERS = [
    ("engine", {"engine"}),
    ("android/bridge", {"engine", "android/bridge"}),
    ("leveldoc", {"engine", "leveldoc"}),
    ("Classes/FQFramework.x9", {"engine", "leveldoc", "Classes/FQFramework.x9"}),
    ("Classes", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9", "Classes"}),
    ("android", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9", "Classes", "android"}),
    ("desktop", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9", "Classes", "android",
                 "desktop"}),
]
# Inside a layer, its subject folders in tiers, bottom to top: a folder includes its own tier and
# those below. Every folder of such a layer must be named here, so a new one gets its place.
ROOMS = {
    "Classes/FQFramework.x9": [
        {"util", "fsm"},
        {"records", "sound"},
        {"actions"},
        {"ui", "layer", "table"},
        {"dialog", "effects"},
    ],
    "Classes": [
        {"core"},
        {"level"},
        {"player"},
        {"dialogs", "social"},
        {"board"},
        {"scenes"},
        {"input"},
        {"autoplay"},
    ],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path: str):
    for name, _ in sorted(LAYERS, key=lambda item: -len(item[0])):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def room_of(path: str, layer: str):
    """The subject folder of a file inside a layer with rooms, and its tier (None when unknown)."""
    folder = path[len(layer) + 1:].split("/")[0]
    for tier, rooms in enumerate(ROOMS[layer]):
        if folder in rooms:
            return folder, tier
    return folder, None


def resolve(include: str, source: pathlib.Path, root: pathlib.Path):
    for base in (root, root / "Classes", source.parent):
        candidate = base / include
        if candidate.exists():
            return candidate.resolve().relative_to(root.resolve()).as_posix()
    return None


def faults_in(root: pathlib.Path):
    allowed = dict(LAYERS)
    faults = []
    for source in sorted(root.rglob("*")):
        relative = source.relative_to(root)
        if source.suffix not in (".h", ".hpp", ".cpp") or "build" in relative.parts[0]:
            continue
        path = relative.as_posix()
        own = layer_of(path)
        if own is None:
            continue
        if own in ROOMS:
            own_room, own_tier = room_of(path, own)
            if own_tier is None:
                faults.append(f"{path}: the folder {own}/{own_room} has no place in the layering order")
                continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            target_path = match and resolve(match.group(1), source, root)
            target = target_path and layer_of(target_path)
            if not target:
                continue
            where = f"{path}:{number}: {own} includes {target} ({match.group(1)})"
            if target not in allowed[own]:
                faults.append(where)
            elif target == own and own in ROOMS:
                room, tier = room_of(target_path, own)
                if tier is None or tier > own_tier:
                    faults.append(f"{path}:{number}: {own_room} includes {room}, a folder above it "
                                  f"({match.group(1)})")
    return faults


def main(argv) -> int:
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    faults = faults_in(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
