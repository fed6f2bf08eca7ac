// A dark rounded plate behind a count of the objective panel, so the number reads over the icon
// it stands on while the icon still shows around it.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class DrawNode;
class LabelBMFont;
} // namespace eng

class CountBacking {
public:
    static eng::DrawNode* create();
    // Fits the plate, a sibling of `label`, around the label's text; shown only while the label
    // shows some. The plate is a dark shade of `tint`, rimmed with it, so a count can name its
    // candy's colour.
    static void fit(eng::DrawNode* backing, const eng::LabelBMFont* label, eng::Color3B tint);
};
