// The lessons of a first-time player, shown on the real board while it waits for a move: a finger
// that drags along an available move, and one line about each new kind of tile. They take no
// touch and draw no random number, so play, autoplay and replays go on exactly as without them.
#pragma once

#include <string>

#include "core/BoardTypes.h"
#include "core/LessonKinds.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class Player;

// What the board tells the lessons when it waits for a move.
struct LessonCues {
    GAME_MODE mode = GAME_MODE_CLASSIC;
    bool hasMove = false;
    eng::Vec2 moveFrom, moveTo; // the drag of an available move, in the parent's space
    bool bomb = false;          // or a line bomb
    bool lock = false;
    bool biscuit = false;
    bool largeCandy = false;
};

class Lessons : public eng::Node {
public:
    // How long a line about a tile stays; the drag lesson stays until the player drags.
    static constexpr float kReadSeconds = 4.0f;

    static Lessons* create(Player* player);

    // The first unseen lesson the board can show now; none while another is on screen.
    static bool nextLesson(const LessonCues& cues, const Player& player, LESSON& lesson);
    static const char* lineOf(LESSON lesson);

    void boardWaiting(const LessonCues& cues);
    void dragStarted();
    bool isShowing() const { return shown_ != nullptr; }

private:
    bool initWithPlayer(Player* player);
    eng::Node* makeLine(const std::string& text) const;
    eng::Node* makeFinger(eng::Vec2 from, eng::Vec2 to) const;
    void finish();

    Player* player_ = nullptr;
    eng::Node* shown_ = nullptr; // child holding the lesson on screen
    bool dragLesson_ = false;
};
