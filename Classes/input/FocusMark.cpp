/*
 * Keeps one DrawNode as a child of the current scene and redraws the focus mark into it. begin()
 * comes first in each redraw: it attaches the node and empties it, and then frame() or cursor()
 * adds the shapes. Without a scene there is no node, and both drawing calls do nothing.
 */
#include "input/FocusMark.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/GameBoard.h"
#include "engine/Scene.h"
#include "input/BoardCursor.h"

namespace {

constexpr eng::Color4F kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr eng::Color4F kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color4F kHalo{0.12f, 0.05f, 0.15f, 0.75f};
// Mostly transparent, so the tiles of the picked line stay visible under the fill.
constexpr eng::Color4F kLineFill{1.0f, 0.95f, 0.7f, 0.22f};

} // namespace

FocusMark::~FocusMark() {
    // The scene holds its own reference to the child, so dropping node_ alone would leave the mark
    // on screen.
    if (node_ && node_->parent()) node_->removeFromParent();
}

void FocusMark::begin(eng::Scene* scene) {
    // Also true for a null scene while the node is attached, which is how the mark gets hidden. A
    // node that has already lost its parent is replaced as well.
    if (node_ && node_->parent() != scene) {
        if (node_->parent()) node_->removeFromParent();
        node_ = nullptr;
    }
    if (!scene) return;
    if (!node_) {
        node_ = eng::RefPtr<eng::DrawNode>(eng::DrawNode::create());
        scene->addChild(node_.get(), kZ);
    }
    node_->clear();
}

// Draws the four sides twice, the wide halo first so that the coloured line lies on top. The pass
// is recognised by its radius, so `halo` and `line` must differ. A negative inset puts the frame
// inside the box.
void FocusMark::outline(const eng::Rect& box, float inset, float halo, float line, eng::Color4F colour) {
    const float left = box.origin.x - inset, bottom = box.origin.y - inset;
    const float right = box.origin.x + box.size.width + inset, top = box.origin.y + box.size.height + inset;
    const std::array<eng::Vec2, 4> corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    // Round-ended bars give the frame round corners.
    for (float radius : {halo, line})
        for (std::size_t i = 0; i < corners.size(); ++i)
            node_->drawSegment(corners[i], corners[(i + 1) % corners.size()], radius,
                               radius == halo ? kHalo : colour);
}

void FocusMark::frame(const eng::Rect& box) {
    if (node_) outline(box, 3, 3.2f, 1.6f, kGold);
}

void FocusMark::cursor(const GameBoard& board, const BoardCursor& cursor) {
    if (!node_) return;
    const eng::Vec2 origin = BoardCursor::cellPoint(board, 0, 0);
    // The distance between diagonal neighbours gives the cell size in world units, with the
    // layer's scale included; abs() below drops the sign, which depends on which way the rows run.
    const eng::Vec2 step = BoardCursor::cellPoint(board, 1, 1) - origin;
    const float w = std::abs(step.x), h = std::abs(step.y);
    auto cellBox = [&](int x, int y) {
        const eng::Vec2 c = BoardCursor::cellPoint(board, x, y);
        return eng::Rect{{c.x - w / 2, c.y - h / 2}, {w, h}};
    };
    if (cursor.picked()) {
        const bool row = cursor.pick() == BoardCursor::Pick::Row;
        const eng::Rect first = cellBox(row ? 0 : cursor.x(), row ? cursor.y() : 0);
        const eng::Rect last = cellBox(row ? board.cols - 1 : cursor.x(), row ? cursor.y() : board.rows - 1);
        // Row 0 may lie above or below the last row, so the box is built from the smaller and
        // larger origins of the two end cells.
        const float left = std::min(first.origin.x, last.origin.x),
                    bottom = std::min(first.origin.y, last.origin.y);
        const eng::Rect line{{left, bottom},
                             {std::max(first.origin.x, last.origin.x) + w - left,
                              std::max(first.origin.y, last.origin.y) + h - bottom}};
        const std::array<eng::Vec2, 4> corners{
            {{line.origin.x, line.origin.y},
             {line.origin.x + line.size.width, line.origin.y},
             {line.origin.x + line.size.width, line.origin.y + line.size.height},
             {line.origin.x, line.origin.y + line.size.height}}};
        node_->drawPolygon(corners, kLineFill, 0, kLineFill);
        outline(line, 0, 2.6f, 1.2f, kWhite);
        // The picked tile, where the wrapping line has taken it.
        auto wrap = [](int i, int n) { return n > 0 ? (i % n + n) % n : i; };
        const int shift = cursor.shift();
        // A tile pushed over the edge comes in at the other end: with 6 columns, column 4 shifted
        // by 3 shows at 1, and column 1 shifted by -3 shows at 4.
        const int x = row ? wrap(cursor.x() + shift, board.cols) : cursor.x();
        const int y = row ? cursor.y() : wrap(cursor.y() + shift, board.rows);
        outline(cellBox(x, y), -1, 3.2f, 1.6f, kGold);
        return;
    }
    outline(cellBox(cursor.x(), cursor.y()), -1, 3.2f, 1.6f, kGold);
}
