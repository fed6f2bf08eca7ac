/*
 * Picks the next lesson a player has not seen and shows it over the waiting board, one at a time.
 * boardWaiting asks nextLesson for a candidate, marks it as seen and builds its band of text, with
 * a moving finger for the drag lesson. shown_ holds the lesson on screen and, while set, keeps
 * another from starting. A drag lesson ends through dragStarted and a tile lesson through a timer;
 * both go through finish, which clears the state for the next call.
 */
#include "board/Lessons.h"

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/DrawNode.h"
#include "engine/Eases.h"
#include "engine/LabelBMFont.h"
#include "player/Player.h"

namespace {

constexpr float kFingerRadius = 12;
constexpr float kFingerShow = 0.25f;
constexpr float kFingerSlide = 1.1f;
// Used twice in the finger's loop, once at the end of the slide and once while it is invisible.
constexpr float kFingerRest = 0.5f;
// The band sits between the board and the bottom buttons, on both designs.
constexpr float kBandY = 44;
constexpr float kBandHalfHeight = 13;

// The node removes itself after the fade, so the caller needs no pointer to it. The 0.3 seconds
// are counted again in boardWaiting, and both places have to change together.
void fadeAway(eng::Node* node, float after) {
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(after), eng::FadeOut::create(0.3f), FQRemoveFromParentAndCleanUp::action()}));
}

} // namespace

Lessons* Lessons::create(Player* player) {
    return eng::createAutoreleased(new Lessons,
                                   [player](Lessons* lessons) { return lessons->initWithPlayer(player); });
}

bool Lessons::initWithPlayer(Player* player) {
    // Without a player the creation fails, since boardWaiting uses player_ without a check. The
    // pointer is not owned and must stay valid as long as this node is used.
    if (!eng::Node::init() || !player) return false;
    player_ = player;
    return true;
}

bool Lessons::nextLesson(const LessonCues& cues, const Player& player, LESSON& lesson) {
    // LESSON_COUNT stands for a mode without a drag lesson; its entry below then never fits and
    // holds nothing back.
    const LESSON drag = cues.mode == GAME_MODE_PUZZLE    ? LESSON_DRAG_PUZZLE
                        : cues.mode == GAME_MODE_CLASSIC ? LESSON_DRAG_CLASSIC
                                                         : LESSON_COUNT;
    const struct {
        LESSON lesson;
        bool fits;
    } order[] = {{drag, drag != LESSON_COUNT && cues.hasMove},
                 {LESSON_BOMB, cues.bomb},
                 {LESSON_LOCK, cues.lock},
                 {LESSON_BISCUIT, cues.biscuit},
                 {LESSON_LARGE_CANDY, cues.largeCandy}};
    // The first fitting unseen entry wins, so the table's order is the priority. With the classic
    // drag unseen, no move available and a bomb on the board, the first entry does not fit and the
    // result is false: the bomb has to wait. lesson is written only when true is returned.
    for (const auto& entry : order) {
        if (entry.fits && !player.isLessonSeen(entry.lesson)) {
            lesson = entry.lesson;
            return true;
        }
        // A board is learnt by dragging first: the tiles wait until the drag is known.
        if (entry.lesson == drag && drag != LESSON_COUNT && !player.isLessonSeen(drag)) return false;
    }
    return false;
}

const char* Lessons::lineOf(LESSON lesson) {
    switch (lesson) {
    case LESSON_DRAG_PUZZLE:
    case LESSON_DRAG_CLASSIC:
        return "Drag a whole row or column. It wraps around.";
    case LESSON_BOMB:
        return "Match it to blast";
    case LESSON_LOCK:
        return "A boxed candy keeps its line still: match it to free it";
    case LESSON_BISCUIT:
        return "Match candies on a biscuit to crumble it";
    case LESSON_LARGE_CANDY:
        return "The large candy moves with both its lines";
    case LESSON_FAVOURITE_CANDY: // the dialog's document holds its line
    case LESSON_COUNT:
        break;
    }
    return "";
}

void Lessons::boardWaiting(const LessonCues& cues) {
    LESSON lesson = LESSON_COUNT;
    if (shown_ || !nextLesson(cues, *player_, lesson)) return;
    // Marked when it appears, not when it ends, so a lesson cut short is not shown again.
    player_->markLessonSeen(lesson);
    dragLesson_ = lesson == LESSON_DRAG_PUZZLE || lesson == LESSON_DRAG_CLASSIC;
    shown_ = eng::Node::create();
    addChild(shown_);
    eng::Node* line = makeLine(lineOf(lesson));
    shown_->addChild(line);
    if (dragLesson_) {
        shown_->addChild(makeFinger(cues.moveFrom, cues.moveTo));
        return;
    }
    // The band and the label each get their own fade, as they are separate children of the line.
    for (eng::Node* child : line->children())
        fadeAway(child, kReadSeconds);
    // Waits 4.0 + 0.3 = 4.3 seconds, the reading time and the fade, so that the container goes
    // once its children have faded.
    shown_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kReadSeconds + 0.3f), eng::CallFunc::create([this] { finish(); })}));
}

void Lessons::dragStarted() {
    // A line about a tile is not cut short by a drag; it stays for its full time.
    if (shown_ && dragLesson_) finish();
}

void Lessons::finish() {
    if (!shown_) return;
    shown_->removeFromParent();
    // The node was held by its parent, so the pointer must not outlive the removal; clearing it
    // also lets the next lesson start.
    shown_ = nullptr;
    dragLesson_ = false;
}

eng::Node* Lessons::makeLine(const std::string& text) const {
    eng::Node* line = eng::Node::create();
    const float width = FQUtil::sharedManager()->screenSize.width;
    // Only the height is taken from the design point; the middle comes from the real screen width,
    // as the band spans the whole screen.
    const eng::Vec2 centre(width / 2, FQccp(160, kBandY).y);
    const float half = FQdistH(kBandHalfHeight);
    eng::DrawNode* band = eng::DrawNode::create();
    const eng::Vec2 corners[4] = {
        {0, centre.y - half}, {width, centre.y - half}, {width, centre.y + half}, {0, centre.y + half}};
    band->drawPolygon(corners, {0.16f, 0.06f, 0.18f, 0.78f}, 1, {1, 1, 1, 0.35f});
    line->addChild(band);
    if (eng::LabelBMFont* label =
            eng::LabelBMFont::create(text, "white.fnt", 0, eng::TextAlignment::Center)) {
        label->setScale(FQFontScaleBM(0.5f));
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(centre);
        // A long line is narrowed to fit the band rather than cut.
        const float room = width * 0.94f, used = label->contentSize().width * label->scaleX();
        // The whole label shrinks in proportion: with room for 300 and a used width of 375, a
        // scale of 0.5 becomes 0.4.
        if (used > room) label->setScale(label->scaleX() * room / used);
        line->addChild(label);
    }
    return line;
}

eng::Node* Lessons::makeFinger(eng::Vec2 from, eng::Vec2 to) const {
    eng::DrawNode* finger = eng::DrawNode::create();
    const float radius = FQdistW(kFingerRadius);
    // The dark dot is 2 wider and drawn first, so it shows as a rim around the white one.
    finger->drawDot({0, 0}, radius + FQdistW(2), {0.25f, 0.1f, 0.3f, 0.8f});
    finger->drawDot({0, 0}, radius, {1, 1, 1, 0.9f});
    finger->setPosition(from);
    finger->setOpacity(0);
    // One round takes 0.25 + 1.1 + 0.5 + 0.25 + 0.5 = 2.6 seconds. Place must begin it, because
    // MoveTo leaves the finger at the far end and the next round would otherwise not move. The
    // loop has no end of its own and stops when finish removes the lesson.
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::Place::create(from), eng::FadeIn::create(kFingerShow),
                               eng::EaseSineInOut::create(eng::MoveTo::create(kFingerSlide, to)),
                               eng::DelayTime::create(kFingerRest), eng::FadeOut::create(kFingerShow),
                               eng::DelayTime::create(kFingerRest)})));
    return finger;
}
