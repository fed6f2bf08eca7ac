#!/usr/bin/env python3
"""The layering check passes a tree that keeps the order and names every include that climbs."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# Planted trees: (file, the header it includes, the start of the one fault the check must name, or
# None when it must pass).
CASES = [
    ("Classes/board/A.cpp", "core/T.h", None),
    ("Classes/player/A.cpp", "level/T.h", None),
    ("Classes/scenes/A.cpp", "board/T.h", None),
    ("Classes/autoplay/A.cpp", "input/T.h", None),
    ("Classes/dialogs/A.cpp", "social/T.h", None),
    ("Classes/FQFramework.x9/ui/A.cpp", "FQFramework.x9/util/T.h", None),
    ("Classes/board/A.cpp", "engine/T.h", None),
    ("Classes/core/A.cpp", "board/T.h", "Classes/core/A.cpp:2: "),
    ("Classes/level/A.cpp", "player/T.h", "Classes/level/A.cpp:2: "),
    ("Classes/board/A.cpp", "scenes/T.h", "Classes/board/A.cpp:2: "),
    ("Classes/scenes/A.cpp", "autoplay/T.h", "Classes/scenes/A.cpp:2: "),
    ("Classes/FQFramework.x9/util/A.cpp", "FQFramework.x9/ui/T.h", "Classes/FQFramework.x9/util/A.cpp:2: "),
    ("Classes/FQFramework.x9/ui/A.cpp", "board/T.h", "Classes/FQFramework.x9/ui/A.cpp:2: "),
    ("engine/A.cpp", "leveldoc/T.h", "engine/A.cpp:2: "),
    ("Classes/attic/A.cpp", "core/T.h", "Classes/attic/A.cpp: the folder Classes/attic has no place"),
]


class PlantedIncludes(unittest.TestCase):
    def test_each_case(self):
        for source, header, fault in CASES:
            with self.subTest(source=source, header=header), tempfile.TemporaryDirectory() as tmp:
                root = pathlib.Path(tmp)
                top = header.split("/")[0] in ("engine", "leveldoc")
                target = root / (header if top else "Classes/" + header)
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_text("#pragma once\n")
                planted = root / source
                planted.parent.mkdir(parents=True, exist_ok=True)
                planted.write_text(f'// a file\n#include "{header}"\n')
                faults = check_layers.faults_in(root)
                if fault:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith(fault), faults)
                else:
                    self.assertEqual(faults, [])

    def test_the_checkout_keeps_the_order(self):
        self.assertEqual(check_layers.faults_in(pathlib.Path(check_layers.__file__).resolve().parent.parent), [])


if __name__ == "__main__":
    unittest.main()
