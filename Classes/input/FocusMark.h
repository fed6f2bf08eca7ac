// Draws where the keys act: a rounded frame round the focused widget, or on the play scene the
// cursor's cell and the picked line. A gold line over a dark halo reads on light and dark art.
#pragma once

#include "engine/DrawNode.h"
#include "engine/Ref.h"

namespace eng {
class Scene;
}
class BoardCursor;
class GameBoard;

class FocusMark {
public:
    // Above everything else of the scene, dialogs included.
    static constexpr int kZ = 100000;

    // Clears the mark and moves it to `scene` when that changed; none hides it.
    void begin(eng::Scene* scene);
    void frame(const eng::Rect& box);
    void cursor(const GameBoard& board, const BoardCursor& cursor);
    ~FocusMark();

private:
    void outline(const eng::Rect& box, float inset, float halo, float line, eng::Color4F colour);

    eng::RefPtr<eng::DrawNode> node_;
};
