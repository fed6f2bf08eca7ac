// Keys and controller buttons, as commands, for the running scene: on the play scene the arrows
// and presses go to the board cursor, and Tab takes the focus out to the scene's buttons (and
// back after the last); elsewhere, and in every dialog, they go to the focus ring. All of it
// comes out as the touches of one finger, so the widgets and the board see a player's hand.
#pragma once

#include "input/BoardCursor.h"
#include "input/FocusMark.h"
#include "input/FocusRing.h"
#include "input/KeyFinger.h"
#include "input/NavCommand.h"

namespace eng {
class Scene;
}

class KeyNavigation {
public:
    void handle(NavCommand command, eng::Scene* scene);
    // Once a frame, before the frame runs: hands the finger's next touch on, keeps the focus on
    // a widget still there and draws the mark.
    void update(eng::Scene* scene);
    // Reads the scene's widgets again without showing the mark (for a caller about to ask ring()).
    void refresh(eng::Scene* scene);
    // The mouse was used: the mark goes until the next key.
    void pointerUsed() { shown_ = false; }
    bool markShown() const { return shown_; }

    // The board of the scene while its cursor (rather than a button) has the keys.
    GameBoard* cursorBoard(eng::Scene* scene) const;
    const BoardCursor& cursor() const { return cursor_; }
    const FocusRing& ring() const { return ring_; }
    bool linePicked() const { return cursor_.picked(); }
    bool idle() const { return finger_.idle(); }

private:
    static GameBoard* boardOf(eng::Scene* scene);
    void follow(eng::Scene* scene);

    KeyFinger finger_;
    FocusRing ring_;
    BoardCursor cursor_;
    FocusMark mark_;
    // On the play scene: the keys are with the scene's buttons rather than the board.
    bool onButtons_ = false;
    bool shown_ = false;
    const eng::Scene* scene_ = nullptr;
};
