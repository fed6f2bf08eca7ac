"""Building blocks for the screens' level documents (see docs/level-documents.md).

A screen source in screens/<name>.py defines DOCUMENT = document(...); generate.py writes it to
Resources/documents/<name>.plhs. Positions are design points, origin bottom-left, y up.
"""

# The kit's widgets: class name -> (tag, the record's keys in the document's order, defaults).
WIDGETS = {
    "LHButton": (1, {"DownEffect": "1", "ClickedEffect": "2", "SFX": "UIClick.mp3", "EnableEffect": "0",
                     "DisableEffect": "0", "DisableUniqueName": "", "DownUniqueName": ""}),
    "LHSwitchButton": (2, {"SFX": "UIClick.mp3", "DefaultStatus": "1", "OffUniqueName": ""}),
    "LHSlideBar": (3, {"BtnUniqueName": "", "Direction": "0", "BtnOffsetLeft": "0", "BtnOffsetRight": "0",
                       "DefaultValue": "0"}),
    "LHLabelBMFont": (4, {"FntFile": "white.fnt", "DefaultText": "", "Alignment": "1"}),
    "LHLabelTTF": (5, {"DefaultText": "", "FntSize": "14", "DropShadow": "0", "Alignment": "1",
                       "FntName": "Comfortaa-Bold.ttf"}),
    "LHTableView": (6, {"Direction": "0"}),
    "LHScoreCounter": (7, {"FntName": "white.fnt", "DefaultValue": "0", "Alignment": "1", "DropShadow": "0",
                           "Style": "0", "TTF": "0", "SFX": "", "FntSize": "14", "Localized": "0"}),
    "LHProgressBar": (8, {"DefaultValue": "0", "Style": "0", "EffectParam": "0", "OffsetLeft": "0",
                          "OffsetRight": "0", "DecaySpeed": "0", "EffectStyle": "0", "ProgressSpeed": "300"}),
    "LHProgressTimer": (9, {"OffsetLeft": "0", "MaxSeconds": "60", "Increase": "0", "OffsetRight": "0",
                            "Style": "0", "DefaultValue": "0"}),
    "LHProgressMeter": (10, {"AnchorPointX": "0.5", "AnchorPointY": "0", "DefaultValue": "0",
                             "MaximumDegree": "90", "Style": "0", "ProgressSpeed": "100",
                             "MinimumDegree": "-90"}),
    "LHProgressRadial": (11, {"ProgressSpeed": "100", "AnchorPointX": "0.5", "AnchorPointY": "0.5",
                              "Style": "0", "DefaultValue": "0"}),
    "LHItemCounter": (12, {"Offset": "0", "SFX": "", "Alignment": "1", "Style": "0", "MaxValue": "10",
                           "DefaultValue": "0"}),
}


def sprite(name, picture, at, *, sheet, document=None, z=0, **extra):
    """A plain sprite. extra: tag, scale, rotation, opacity, color, visible, anchor, className,
    properties, path, body, as the format names them."""
    node = {"uniqueName": name}
    if document:
        node["document"] = document
    node.update({"sheet": sheet, "picture": picture, "position": [at[0], at[1]], "z": z})
    node.update(extra)
    return node


def widget(class_name, name, picture, at, *, sheet, properties=None, **extra):
    """A sprite the runtime builds as one of the kit's widgets: its tag and record come from
    WIDGETS, the record's values from its defaults overridden by `properties` (keys as in the
    format; values are turned into the strings the format wants)."""
    tag, defaults = WIDGETS[class_name]
    values = dict(defaults)
    for key, value in (properties or {}).items():
        if key not in defaults:
            raise KeyError(f"{class_name} has no key {key}")
        values[key] = value if isinstance(value, str) else _number(value)
    return sprite(name, picture, at, sheet=sheet, tag=tag, className=class_name, properties=values, **extra)


def _number(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float) and value.is_integer():
        value = int(value)
    return str(value)


def button(name, picture, at, *, sheet, properties=None, **extra):
    return widget("LHButton", name, picture, at, sheet=sheet, properties=properties, **extra)


def layer(name, children, **extra):
    node = {"type": "layer", "uniqueName": name}
    node.update(extra)
    node["children"] = list(children)
    return node


def batch(name, sheet, children, *, document=None, **extra):
    node = {"type": "batch", "uniqueName": name}
    if document:
        node["document"] = document
    node["sheet"] = sheet
    node.update(extra)
    node["children"] = list(children)
    return node


def document(children, *, design=(320, 480), main="MAIN_LAYER", physics=None, paths=None):
    """One main layer holding `children`, on a design of the given size."""
    doc = {"format": "plhs", "version": 1, "designSize": {"w": design[0], "h": design[1]}}
    if physics:
        doc["physics"] = physics
    doc["layers"] = [{"uniqueName": main, "children": list(children)}]
    if paths:
        doc["paths"] = paths
    return doc
