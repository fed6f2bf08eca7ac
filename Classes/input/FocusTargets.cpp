#include "input/FocusTargets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQFrameClip.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "FQFramework.x9/ui/FQSwitchButton.h"
#include "engine/Director.h"

namespace {

// Centres closer than this in height read as one row.
constexpr float kRowTolerance = 12;

// A switch that is off hides itself behind its off picture, so its own flag does not count.
bool shown(const eng::Node& node, bool countSelf = true) {
    for (const eng::Node* up = countSelf ? &node : node.parent(); up; up = up->parent())
        if (!up->isVisible()) return false;
    return true;
}

// The dialog drawn last, which is the one on top. Dialogs go on a screen's layer, so only the
// scene's children and theirs are looked at, not every tile of a board.
eng::Node* topDialog(eng::Node* node, int depth) {
    eng::Node* top = nullptr;
    for (eng::Node* child : node->children()) {
        if (depth > 1)
            if (eng::Node* inner = topDialog(child, depth - 1)) top = inner;
        if (dynamic_cast<FQDialog*>(child) && shown(*child)) top = child;
    }
    return top;
}

FocusTarget targetOf(FocusTarget::Kind kind, eng::Node* node) {
    FocusTarget target;
    target.kind = kind;
    target.node = eng::RefPtr<eng::Node>(node);
    return target;
}

void collect(eng::Node* node, std::vector<FocusTarget>& out) {
    using Kind = FocusTarget::Kind;
    if (auto* table = dynamic_cast<FQTableView*>(node)) {
        if (!shown(*table) || !table->getDataSource()) return;
        const FQTableCells& cells = *table->getDataSource();
        for (const auto& button : cells.buttons())
            if (shown(*button)) {
                FocusTarget target = targetOf(Kind::Cell, button.get());
                target.table = table;
                out.push_back(target);
            }
        return;
    }
    if (auto* button = dynamic_cast<FQButton*>(node)) {
        if (button->isEnabled() && button->isLive() && shown(*button))
            out.push_back(targetOf(Kind::Button, node));
    } else if (auto* toggle = dynamic_cast<FQSwitchButton*>(node)) {
        if (shown(*toggle, false)) out.push_back(targetOf(Kind::Switch, node));
    } else if (auto* bar = dynamic_cast<FQSlideBar*>(node)) {
        if (bar->isActive() && bar->knob() && shown(*bar)) out.push_back(targetOf(Kind::SlideBar, node));
    }
    for (eng::Node* child : node->children())
        collect(child, out);
}

// The on/off pairs of buttons: off half, on half, the picture that shows on.
struct Pair {
    const char* off;
    const char* on;
    const char* onPicture;
};
constexpr Pair kPairs[] = {
    {"btnOff", "btnOn", "st_btnOn"},
    {"btnHintArrowOff", "btnHintArrowOn", "st_hintArrowOn"},
    {"btnLessonsOff", "btnLessonsOn", "st_lessonsOn"},
};

std::string nameOf(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const lh::LevelSprite*>(node);
    return sprite ? sprite->uniqueName() : std::string();
}

eng::Node* sibling(const eng::Node& node, const std::string& name) {
    if (!node.parent()) return nullptr;
    for (eng::Node* child : node.parent()->children())
        if (nameOf(child) == name) return child;
    return nullptr;
}

void joinPairs(std::vector<FocusTarget>& targets) {
    for (const Pair& pair : kPairs) {
        auto on = std::find_if(targets.begin(), targets.end(),
                               [&](const FocusTarget& t) { return nameOf(t.node.get()) == pair.on; });
        if (on == targets.end()) continue;
        auto off = std::find_if(targets.begin(), targets.end(), [&](const FocusTarget& t) {
            return nameOf(t.node.get()) == pair.off && t.node->parent() == on->node->parent();
        });
        eng::Node* picture = sibling(*on->node, pair.onPicture);
        if (off == targets.end() || !picture) continue;
        on->kind = FocusTarget::Kind::ButtonPair;
        on->offHalf = off->node;
        on->onPicture = eng::RefPtr<eng::Node>(picture);
        targets.erase(off);
    }
}

// Widgets parked off the screen are not there for the player; a table's rows scroll into sight.
bool reachable(const FocusTarget& target) {
    const eng::Vec2 at = target.centre();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
    if (target.table) return true;
    const eng::Size screen = eng::Director::getInstance()->winSize();
    return at.x >= 0 && at.y >= 0 && at.x <= screen.width && at.y <= screen.height;
}

} // namespace

eng::Node* openDialog(eng::Node* scene) {
    return scene ? topDialog(scene, 2) : nullptr;
}

eng::Rect FocusTarget::box() const {
    if (!node) return {};
    const eng::Rect own = FQWorldBox(*node);
    if (!offHalf) return own;
    const eng::Rect other = FQWorldBox(*offHalf);
    const float left = std::min(own.minX(), other.minX()), bottom = std::min(own.minY(), other.minY());
    return {{left, bottom},
            {std::max(own.maxX(), other.maxX()) - left, std::max(own.maxY(), other.maxY()) - bottom}};
}

bool FocusTarget::pairIsOn() const {
    return onPicture && onPicture->isVisible();
}

eng::Vec2 FocusTarget::centre() const {
    const eng::Rect r = box();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

std::vector<FocusTarget> focusTargets(eng::Node* scene) {
    std::vector<FocusTarget> targets;
    if (!scene) return targets;
    eng::Node* root = openDialog(scene);
    collect(root ? root : scene, targets);
    joinPairs(targets);
    std::erase_if(targets, [](const FocusTarget& t) { return !reachable(t); });

    // A table's cells read as a block where the table is, in their own order, so that the rows
    // scrolled out of sight do not mix with the buttons around the table.
    struct Keyed {
        FocusTarget target;
        eng::Vec2 at;     // where the block reads (the table's top left for a cell)
        eng::Vec2 centre; // order inside a table
    };
    std::vector<Keyed> keyed;
    for (FocusTarget& t : targets) {
        const eng::Vec2 centre = t.centre();
        eng::Vec2 at = centre;
        if (t.table) {
            const eng::Rect window = FQWorldBox(*t.table);
            at = {window.origin.x, window.origin.y + window.size.height};
        }
        keyed.push_back({t, at, centre});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.at.y > b.at.y; });
    // Rows of blocks within the tolerance, each left to right.
    std::vector<FocusTarget> ordered;
    int row = 0;
    for (std::size_t begin = 0; begin < keyed.size();) {
        std::size_t end = begin + 1;
        while (end < keyed.size() && keyed[end - 1].at.y - keyed[end].at.y <= kRowTolerance)
            ++end;
        std::stable_sort(keyed.begin() + static_cast<long>(begin), keyed.begin() + static_cast<long>(end),
                         [](const Keyed& a, const Keyed& b) {
                             if (a.target.table != b.target.table) return a.at.x < b.at.x;
                             if (std::abs(a.centre.y - b.centre.y) > kRowTolerance)
                                 return a.centre.y > b.centre.y;
                             return a.centre.x < b.centre.x;
                         });
        for (std::size_t i = begin; i < end; ++i) {
            // Inside a table every line of buttons is a row of its own.
            if (i > begin && keyed[i].target.table && keyed[i].target.table == keyed[i - 1].target.table &&
                std::abs(keyed[i].centre.y - keyed[i - 1].centre.y) > kRowTolerance)
                ++row;
            keyed[i].target.row = row;
            ordered.push_back(keyed[i].target);
        }
        ++row;
        begin = end;
    }
    return ordered;
}
