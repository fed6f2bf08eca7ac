#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Each layer and the layers it may include, bottom to top.
LAYERS = [
    ("engine", {"engine"}),
    ("android/bridge", {"engine", "android/bridge"}),
    ("leveldoc", {"engine", "leveldoc"}),
    ("Classes/FQFramework.x9", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9"}),
    ("Classes", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9", "Classes"}),
    ("android", {"engine", "android/bridge", "leveldoc", "Classes/FQFramework.x9", "Classes", "android"}),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path: str):
    for name, _ in sorted(LAYERS, key=lambda item: -len(item[0])):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def included_layer(include: str, source: pathlib.Path):
    for base in (ROOT, ROOT / "Classes", source.parent):
        candidate = base / include
        if candidate.exists():
            return layer_of(candidate.resolve().relative_to(ROOT).as_posix())
    return None


def main() -> int:
    allowed = dict(LAYERS)
    faults = []
    for source in sorted(ROOT.rglob("*")):
        if source.suffix not in (".h", ".hpp", ".cpp") or "build" in source.relative_to(ROOT).parts[0]:
            continue
        own = layer_of(source.relative_to(ROOT).as_posix())
        if own is None:
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_layer(match.group(1), source)
            if target and target not in allowed[own]:
                faults.append(f"{source.relative_to(ROOT)}:{number}: {own} includes {target} ({match.group(1)})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
