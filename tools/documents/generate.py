#!/usr/bin/env python3
"""Writes every screen's level document from its source in screens/.

    generate.py            write Resources/documents/<name>.plhs for every screens/<name>.py
    generate.py --check    write nothing; fail when a committed document differs from its source
"""
import importlib.util
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "Resources" / "documents"
sys.path.insert(0, str(HERE))
# A tall design's source may build on its base screen's.
sys.path.insert(0, str(HERE / "screens"))


def load(source):
    spec = importlib.util.spec_from_file_location(f"screen_{source.stem}", source)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.DOCUMENT


def render(node, indent):
    """Nodes with children span lines; every sprite stands on one line of its own."""
    pad = " " * indent
    if not isinstance(node, dict) or "children" not in node:
        return pad + json.dumps(node, ensure_ascii=False)
    head = {k: v for k, v in node.items() if k != "children"}
    lines = [pad + "{"]
    lines += [f'{pad} {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)},' for k, v in head.items()]
    children = [render(child, indent + 2) for child in node["children"]]
    lines.append(f'{pad} "children": [' + ("" if children else "]"))
    if children:
        lines.append(",\n".join(children))
        lines.append(pad + " ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def text_of(doc):
    lines = ["{"]
    members = list(doc.items())
    for index, (key, value) in enumerate(members):
        comma = "," if index < len(members) - 1 else ""
        if key == "layers":
            lines.append(' "layers": [')
            lines.append(",\n".join(render(layer, 2) for layer in value))
            lines.append(" ]" + comma)
        else:
            lines.append(f" {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}{comma}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(argv):
    check = "--check" in argv
    faults = 0
    for source in sorted((HERE / "screens").glob("*.py")):
        text = text_of(load(source))
        json.loads(text)  # what we write must read back
        target = OUT / f"{source.stem}.plhs"
        if check:
            if not target.exists() or target.read_text() != text:
                print(f"{target.relative_to(HERE.parent.parent)} differs from "
                      f"{source.relative_to(HERE.parent.parent)}: run tools/documents/generate.py")
                faults += 1
        elif not target.exists() or target.read_text() != text:
            target.write_text(text)
            print(f"wrote {target.relative_to(HERE.parent.parent)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
