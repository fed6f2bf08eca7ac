#include "input/KeyNavigation.h"

#include "board/GameBoard.h"
#include "engine/Scene.h"

GameBoard* KeyNavigation::boardOf(eng::Scene* scene) {
    if (!scene) return nullptr;
    for (eng::Node* child : scene->children())
        if (auto* board = dynamic_cast<GameBoard*>(child)) return board;
    return nullptr;
}

GameBoard* KeyNavigation::cursorBoard(eng::Scene* scene) const {
    GameBoard* board = boardOf(scene);
    if (!board || !board->boardGrid || openDialog(scene)) return nullptr;
    // A picked line keeps the keys until it is let go.
    return onButtons_ && !cursor_.picked() ? nullptr : board;
}

void KeyNavigation::refresh(eng::Scene* scene) {
    follow(scene);
    ring_.refresh(scene);
}

void KeyNavigation::follow(eng::Scene* scene) {
    if (scene == scene_) return;
    // A new screen starts at its first widget, and on the board.
    scene_ = scene;
    onButtons_ = false;
    ring_.refresh(nullptr);
}

void KeyNavigation::handle(NavCommand command, eng::Scene* scene) {
    follow(scene);
    // The first key after the mouse only shows where the keys are, so that it does nothing unseen;
    // putting a picked line back, or losing the controller, always acts.
    const bool shows =
        command != NavCommand::Pause && command != NavCommand::Cancel && command != NavCommand::DeviceLost;
    if (!shown_) {
        shown_ = true;
        if (shows) return;
    }
    ring_.refresh(scene);
    if (command == NavCommand::Pause) {
        if (const FocusTarget* pause = ring_.named("gp_btnPause")) finger_.tap(pause->centre());
        return;
    }
    const bool tab = command == NavCommand::Next || command == NavCommand::Previous;
    const bool forward = command == NavCommand::Next;
    if (GameBoard* board = cursorBoard(scene)) {
        if (tab && !cursor_.picked() && !ring_.targets().empty()) {
            onButtons_ = true;
            ring_.focusEnd(!forward);
            return;
        }
        cursor_.handle(command, *board, finger_);
        return;
    }
    // Tab past the play scene's last button goes back to the board.
    if (tab && onButtons_ && boardOf(scene) && !openDialog(scene) && ring_.atEnd(forward)) {
        onButtons_ = false;
        return;
    }
    ring_.handle(command, finger_);
}

void KeyNavigation::update(eng::Scene* scene) {
    finger_.update();
    follow(scene);
    cursor_.update(boardOf(scene), finger_);
    mark_.begin(shown_ ? scene : nullptr);
    if (!shown_) return;
    if (GameBoard* board = cursorBoard(scene)) {
        mark_.cursor(*board, cursor_);
        return;
    }
    // Widgets come and go (a dialog opens, a button is put away): the mark follows them.
    ring_.refresh(scene);
    if (const FocusTarget* target = ring_.focused()) mark_.frame(target->box());
}
