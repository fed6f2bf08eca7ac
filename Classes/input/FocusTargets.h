// What the focus can land on in the running scene: enabled buttons, switches, slide bars and the
// buttons of table cells, in reading order (rows from the top, left to right in a row). While a
// dialog is open only its own widgets count, as it takes every touch. The settings' on/off
// switches are two buttons, one over each half of the picture; they count as one switch.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class Node;
}
class FQTableView;

struct FocusTarget {
    enum class Kind { Button, Switch, SlideBar, Cell, ButtonPair };

    Kind kind = Kind::Button;
    eng::RefPtr<eng::Node> node;
    // The table that shows a cell button.
    FQTableView* table = nullptr;
    // The reading-order row, counted from the top.
    int row = 0;
    // A pair's off half (`node` is its on half) and the picture shown while it is on.
    eng::RefPtr<eng::Node> offHalf;
    eng::RefPtr<eng::Node> onPicture;

    // Whether a pair shows on.
    bool pairIsOn() const;

    // In design points, where it is now.
    eng::Rect box() const;
    eng::Vec2 centre() const;
};

// None in an empty or missing scene.
std::vector<FocusTarget> focusTargets(eng::Node* scene);
// The dialog on top of the scene, or none.
eng::Node* openDialog(eng::Node* scene);
