/*
 * Runs a marquee of light bulbs: level sprites found by numbered names, whose frame 0 serves as
 * off and frame 1 as on. A state machine, ticked from the scheduled update, drives it. The start
 * state clears the bulbs, resets the step counter and timings and enters a pattern state, either
 * the requested one or a random one. Each pattern state passes a small step function to
 * stepPattern, which calls it at intervals and moves to the restart state once the pattern's time
 * is up. Restart then either draws another pattern or stops. The number of the last drawn pattern
 * is shared by all marquees.
 */
#include "FQFramework.x9/effects/FQLightBulbs.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "FQFramework.x9/util/FQMath.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"

namespace {

// 0 means nothing drawn yet. It can't clash with a real pattern, as those count from 1.
int lastDrawn = 0;

constexpr const char* kStop = "fsmStopPattern";
constexpr const char* kStart = "fsmStartPattern";
constexpr const char* kRestart = "fsmRestartPattern";
constexpr float kRestartDuration = 0.01f;
constexpr int kInitialBulbRoom = 10;

// The position gives the public pattern number: entry 0 is pattern 1. Reordering the list changes
// what runPattern shows for a number, and each name must also be registered as a state in
// setupFSM.
constexpr const char* kPatternStates[FQLightBulbs::kPatterns] = {
    "fsmOneLightLoop",
    "fsmOneLightLoopHalf",
    "fsmOneLightLoopQuater",
    "fsmOneLightLoopReverse",
    "fsmOneLightLoopReverseHalf",
    "fsmOneLightLoopReverseQuater",
    "fsmOneLightBackAndForth",
    "fsmOneLightBackAndForthQuater",
    "fsmFlashAndOff",
    "fsmFlashAllSlow",
    "fsmToggleOddAndEven",
    "fsmToggleHalf",
    "fsmToggleQuater",
    "fsmFillAndClear",
    "fsmFillAndClearReverse",
    "fsmFillAndClearHalf",
    "fsmFillAndClearFromMiddle",
    "fsmFillAndClearToMiddle",
    "fsmFlashAndOn",
    "fsmFlashAllFast",
};

// Fixed step intervals; the one-light patterns use the drawn one.
constexpr float kDrawn = -1;
constexpr float kFlash = 0.05f;
constexpr float kSlowFlash = 0.7f;
constexpr float kToggle = 0.4f;
constexpr float kToggleParts = 0.8f;
constexpr float kFill = 0.1f;
// Takes the place of the 8 to 12 drawn on start, so the fast flash ends much sooner than the other
// patterns.
constexpr float kFastFlashDuration = 2;

} // namespace

FQLightBulbs* FQLightBulbs::initWithLoader(lh::LevelLoader* loader, const std::string& bulbNameFormat) {
    return eng::createAutoreleased(new FQLightBulbs,
                                   [&](FQLightBulbs* bulbs) { return bulbs->setUp(loader, bulbNameFormat); });
}

// Unscheduling comes first because fsmUpdate uses machine_ without a null check.
FQLightBulbs::~FQLightBulbs() {
    unscheduleAllSelectors();
    bulbs_.clear();
    machine_ = nullptr;
}

int FQLightBulbs::lastDrawnPattern() {
    return lastDrawn;
}

void FQLightBulbs::resetLastDrawnPattern() {
    lastDrawn = 0;
}

// An empty name answers numbers outside 1 to kPatterns, so the table is never read out of bounds.
const char* FQLightBulbs::stateForPattern(int pattern) {
    return pattern >= 1 && pattern <= kPatterns ? kPatternStates[pattern - 1] : "";
}

// Guards the snprintf in setUp, which passes exactly one int. "bulb%02d" and "100%%_%d" pass;
// "bulb" fails with no conversion, "%d_%d" with two, and "%ld" or "%s" at the conversion letter.
bool FQLightBulbs::isValidNameFormat(const std::string& format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // The increment steps past the first percent sign. For "%%" the loop's own increment then
        // skips the second; a lone percent sign at the end falls through to the check that rejects
        // it.
        if (++i < format.size() && format[i] == '%') continue;
        // Flags, width and precision only: a '*' or a position would read other arguments, and a
        // length modifier another type.
        while (i < format.size() && std::strchr("-+ #0", format[i]))
            ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
                ++i;
        }
        if (i >= format.size() || !std::strchr("diouxX", format[i])) return false;
        ++conversions;
    }
    return conversions == 1;
}

// A bad format or a null loader only logs a warning: the marquee is still set up, with no bulbs.
// Pattern code must therefore cope with bulbCount_ being 0.
bool FQLightBulbs::setUp(lh::LevelLoader* loader, const std::string& bulbNameFormat) {
    if (!init()) return false;
    // Shared by every marquee; fresh again when the singletons are.
    eng::registerSingletonReset(&FQLightBulbs::resetLastDrawnPattern);
    loader_ = loader;
    bulbNameFormat_ = bulbNameFormat;
    bulbCount_ = 0;
    bulbs_.reserve(kInitialBulbRoom);
    if (!isValidNameFormat(bulbNameFormat_)) {
        eng::logWarning("FQLightBulbs: bulb name format \"%s\" needs one integer conversion and no other",
                        bulbNameFormat_.c_str());
    } else if (!loader_) {
        eng::logWarning("FQLightBulbs: no loader for the bulbs \"%s\"", bulbNameFormat_.c_str());
    } else {
        // Numbering starts at 1 and ends at the first missing name, so with bulbs 1, 2 and 4 in
        // the level only two are used, at indexes 0 and 1.
        for (int i = 1;; ++i) {
            char name[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            std::snprintf(name, sizeof name, bulbNameFormat_.c_str(), i);
#pragma GCC diagnostic pop
            lh::LevelSprite* bulb = loader_->spriteWithUniqueName(name);
            if (!bulb) break;
            // Patterns need both frame 0 and frame 1, so a sprite with fewer than two frames gets
            // the bulb animation first.
            if (bulb->numberOfFrames() < 2) bulb->prepareAnimationNamed(kBulbAnimation);
            bulbs_.emplace_back(bulb);
            ++bulbCount_;
        }
    }
    setupFSM();
    return true;
}

// A new pattern needs a state here, an entry in kPatternStates and a matching kPatterns, since the
// start state looks states up by name.
void FQLightBulbs::setupFSM() {
    machine_ = FSM::create();
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmStopPattern)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmStartPattern)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmRestartPattern, "", kRestartDuration, kStart)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoop)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoopHalf)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoopQuater)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoopReverse)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoopReverseHalf)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightLoopReverseQuater)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightBackAndForth)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmOneLightBackAndForthQuater)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFlashAndOff)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFlashAllSlow)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmToggleOddAndEven)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmToggleHalf)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmToggleQuater)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFillAndClear)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFillAndClearReverse)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFillAndClearHalf)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFillAndClearFromMiddle)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFillAndClearToMiddle)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFlashAndOn)));
    machine_->addState(FSMState::newState(FSM_STATE(this, fsmFlashAllFast)));
    machine_->setInitialState(kStop);
    schedule(&FQLightBulbs::fsmUpdate);
}

// While the loader is paused the machine gets no ticks, so the running pattern holds its picture.
// Without a loader it's ticked regardless.
void FQLightBulbs::fsmUpdate(float dt) {
    if (loader_ && loader_->isPaused()) return;
    machine_->tick(dt);
}

// Number 0 asks the start state to draw. Both fields are set before the change of state because
// entering it reads the number.
void FQLightBulbs::startPatterns() {
    patternNumber_ = 0;
    loopPatterns_ = true;
    machine_->changeState(kStart);
}

// With `once` false, the given pattern only comes first; random ones follow, as restart resets the
// number to 0. Number 0 with `once` true plays a single random pattern. A number out of range is
// logged on start and leaves the bulbs off.
void FQLightBulbs::runPattern(int pattern, bool once) {
    patternNumber_ = pattern;
    loopPatterns_ = !once;
    machine_->changeState(kStart);
}

void FQLightBulbs::stopPatterns() {
    machine_->changeState(kStop);
}

// `bulb` must lie in 0 to bulbCount_ - 1; the index isn't checked here, so the patterns keep it in
// range with their modulo and size guards.
void FQLightBulbs::setFrame(int bulb, int frame) {
    lh::LevelSprite* sprite = bulbs_[static_cast<std::size_t>(bulb)].get();
    // A bulb without frames was logged when it was found; it keeps its picture.
    if (sprite->numberOfFrames() > 0) sprite->setFrame(frame);
}

void FQLightBulbs::setAllFrames(int frame) {
    for (int i = 0; i < bulbCount_; ++i)
        setFrame(i, frame);
}

void FQLightBulbs::fsmStopPatternOnEnter(float) {
    setAllFrames(0);
}

void FQLightBulbs::fsmStartPatternOnEnter(float) {
    setAllFrames(0);
    // Counting starts at the number of bulbs, not 0, so that the "previous bulb" terms stay
    // non-negative: with 10 bulbs, (10 - 1) % 10 is 9, whereas (0 - 1) % 10 would be -1 in C++. It
    // also makes the first pass of a full-row fill light the bulbs, as 10 / 10 is odd.
    stepCount_ = bulbCount_;
    lastStepTime_ = 0;
    patternDuration_ = FQMath::RandomFloatStartAtendAt(8, 12);
    // Kept only by patterns that pass kDrawn; the others overwrite it in stepPattern.
    stepInterval_ = FQMath::RandomFloatStartAtendAt(0.001f, 0.2f);
    if (patternNumber_ == 0) {
        // Draws again until the number differs from the last draw, so after a 7 another 7 is
        // rejected. Patterns requested by number neither take part in this check nor update
        // lastDrawn.
        do {
            patternNumber_ = FQMath::RandomIntStartAtendAt(1, kDrawnPatterns);
        } while (patternNumber_ == lastDrawn);
        lastDrawn = patternNumber_;
    }
    if (patternNumber_ >= 1 && patternNumber_ <= kPatterns) {
        machine_->changeState(stateForPattern(patternNumber_));
    } else {
        eng::logWarning("FQLightBulbs: no pattern %d", patternNumber_);
    }
}

void FQLightBulbs::fsmRestartPatternOnEnter(float) {
    if (loopPatterns_) {
        // Without this reset the start state would run the same pattern again instead of drawing.
        patternNumber_ = 0;
        machine_->changeState(kStart);
    } else {
        machine_->changeState(kStop);
    }
}

// Calls `step` at most once per tick and measures the next interval from that tick, so a long
// frame isn't caught up: with an interval of 0.05 and a tick of 0.2, one step runs, not four. A
// negative interval keeps the one already set. The time limit is tested last, so a step due in the
// final tick still runs.
template <class Step> void FQLightBulbs::stepPattern(float interval, Step step) {
    if (interval >= 0) stepInterval_ = interval;
    const float elapsed = machine_->elapsed();
    if (elapsed >= lastStepTime_ + stepInterval_) {
        lastStepTime_ = elapsed;
        step(stepCount_);
        ++stepCount_;
    }
    if (patternDuration_ < elapsed) machine_->changeState(kRestart);
}

// Moves one lit run per offset forward by a bulb. With 10 bulbs, s = 12, offset 0 and a run of 3,
// it lights 2, 3 and 4 and clears 1. Clearing one bulb is enough, because the step before lit the
// same run one place back. Callers must ensure there is at least one bulb, or the modulo divides
// by zero.
void FQLightBulbs::loopStep(int s, const std::vector<int>& offsets, bool mirrored) {
    const int n = bulbCount_;
    const auto place = [&](int i) { return mirrored ? mirror(i) : i; };
    for (const int o : offsets) {
        for (int i = 0; i < runLength_; ++i)
            setFrame(place((s + o + i) % n), 1);
        setFrame(place((s + o - 1) % n), 0);
    }
}

// The upper limit leaves at least one bulb dark, without which no movement would show. The half
// and quarter versions apply the same limit to each part: 10 bulbs in halves allow runs of up to 4
// out of 5.
void FQLightBulbs::fsmOneLightLoopOnEnter(float) {
    runLength_ = FQMath::RandomIntStartAtendAt(1, bulbCount_ - 1);
}
void FQLightBulbs::fsmOneLightLoopHalfOnEnter(float) {
    runLength_ = FQMath::RandomIntStartAtendAt(1, bulbCount_ / 2 - 1);
}
void FQLightBulbs::fsmOneLightLoopQuaterOnEnter(float) {
    runLength_ = FQMath::RandomIntStartAtendAt(1, bulbCount_ / 4 - 1);
}
// The reverse patterns differ only in the mirrored step, so they share the forward draw.
void FQLightBulbs::fsmOneLightLoopReverseOnEnter(float dt) {
    fsmOneLightLoopOnEnter(dt);
}
void FQLightBulbs::fsmOneLightLoopReverseHalfOnEnter(float dt) {
    fsmOneLightLoopHalfOnEnter(dt);
}
void FQLightBulbs::fsmOneLightLoopReverseQuaterOnEnter(float dt) {
    fsmOneLightLoopQuaterOnEnter(dt);
}
// Here runLength_ is the spacing between flashing bulbs, not a run. It must stay above 0, as the
// execute loop advances by it.
void FQLightBulbs::fsmFlashAndOffOnEnter(float) {
    runLength_ = FQMath::RandomIntStartAtendAt(2, 4);
    setAllFrames(1);
}
// Needs no clearing of its own; the start state has already turned all bulbs off.
void FQLightBulbs::fsmFlashAndOnOnEnter(float) {
    runLength_ = FQMath::RandomIntStartAtendAt(2, 4);
}

void FQLightBulbs::fsmOneLightLoopOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        if (bulbCount_ >= 1) loopStep(s, {0}, false);
    });
}
void FQLightBulbs::fsmOneLightLoopHalfOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        if (bulbCount_ >= 2) loopStep(s, {0, bulbCount_ / 2}, false);
    });
}
void FQLightBulbs::fsmOneLightLoopQuaterOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        const int n = bulbCount_;
        // Integer division can make the parts uneven: 10 bulbs give starts 0, 2, 5 and 7. The run
        // limit of n / 4 - 1 is then 1, which still fits the smallest part.
        if (n >= 4) loopStep(s, {0, n / 4, n / 2, 3 * n / 4}, false);
    });
}
void FQLightBulbs::fsmOneLightLoopReverseOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        if (bulbCount_ >= 1) loopStep(s, {0}, true);
    });
}
void FQLightBulbs::fsmOneLightLoopReverseHalfOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        if (bulbCount_ >= 2) loopStep(s, {0, bulbCount_ / 2}, true);
    });
}
void FQLightBulbs::fsmOneLightLoopReverseQuaterOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        const int n = bulbCount_;
        if (n >= 4) loopStep(s, {0, n / 4, n / 2, 3 * n / 4}, true);
    });
}

void FQLightBulbs::fsmOneLightBackAndForthOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        const int n = bulbCount_;
        if (n < 1) return;
        // The direction flips after every n steps. With 5 bulbs, steps 5 to 9 run mirrored and 10
        // to 14 forward.
        const bool back = (s / n) % 2 == 1;
        const auto place = [&](int i) { return back ? mirror(i) : i; };
        setFrame(place(s % n), 1);
        setFrame(place((s - 1) % n), 0);
    });
}

void FQLightBulbs::fsmOneLightBackAndForthQuaterOnExecute(float) {
    stepPattern(kDrawn, [this](int s) {
        const int n = bulbCount_;
        // Fewer than four bulbs would make q1 zero and the divisions below invalid.
        if (n < 4) return;
        const int q1 = n / 4;
        const bool back = (s / q1) % 2 == 1;
        const auto place = [&](int i) { return back ? mirror(i) : i; };
        for (const int o : {0, q1, n / 2, 3 * n / 4}) {
            // No wrap is needed, since the last start plus a quarter never exceeds n: with 10
            // bulbs the highest index is 7 + 1 = 8.
            setFrame(place(o + s % q1), 1);
            setFrame(place(o + (s - 1) % q1), 0);
        }
    });
}

void FQLightBulbs::fsmFlashAndOffOnExecute(float) {
    stepPattern(kFlash, [this](int s) {
        for (int j = 0; j < bulbCount_; j += runLength_)
            setFrame((j + s / 9) % bulbCount_, s % 2);
    });
}

void FQLightBulbs::fsmFlashAndOnOnExecute(float) {
    // Eight steps per place is an even number, so each full stay ends on an odd step: 16 to 23
    // ends with 23 % 2 = 1. The bulbs the group leaves behind therefore stay lit.
    stepPattern(kFlash, [this](int s) {
        for (int j = 0; j < bulbCount_; j += runLength_)
            setFrame((j + s / 8) % bulbCount_, s % 2);
    });
}

void FQLightBulbs::fsmFlashAllSlowOnExecute(float) {
    stepPattern(kSlowFlash, [this](int s) { setAllFrames(s % 2); });
}

void FQLightBulbs::fsmFlashAllFastOnExecute(float) {
    // Set on every tick before stepPattern, which compares it with the elapsed time.
    patternDuration_ = kFastFlashDuration;
    stepPattern(kFlash, [this](int s) { setAllFrames(s % 2); });
}

void FQLightBulbs::fsmToggleOddAndEvenOnExecute(float) {
    stepPattern(kToggle, [this](int s) {
        for (int i = 0; i < bulbCount_; ++i)
            setFrame(i, (i + s) % 2);
    });
}

void FQLightBulbs::fsmToggleHalfOnExecute(float) {
    stepPattern(kToggleParts, [this](int s) {
        const int q2 = bulbCount_ / 2;
        for (int i = 0; i < bulbCount_; ++i)
            setFrame(i, (s + (i < q2 ? 0 : 1)) % 2);
    });
}

void FQLightBulbs::fsmToggleQuaterOnExecute(float) {
    stepPattern(kToggleParts, [this](int s) {
        const int n = bulbCount_;
        const int q1 = n / 4, q2 = n / 2, q3 = 3 * n / 4;
        for (int i = 0; i < n; ++i) {
            // The parts alternate, so the first and third quarters share one phase and the second
            // and fourth the other.
            const int part = i < q1 ? 0 : i < q2 ? 1 : i < q3 ? 0 : 1;
            setFrame(i, (s + part) % 2);
        }
    });
}

void FQLightBulbs::fsmFillAndClearOnExecute(float) {
    stepPattern(kFill, [this](int s) {
        // With 10 bulbs, steps 10 to 19 light bulbs 0 to 9 in turn, and steps 20 to 29 clear them
        // in the same order.
        if (bulbCount_ >= 1) setFrame(s % bulbCount_, (s / bulbCount_) % 2);
    });
}

void FQLightBulbs::fsmFillAndClearReverseOnExecute(float) {
    stepPattern(kFill, [this](int s) {
        if (bulbCount_ >= 1) setFrame(mirror(s % bulbCount_), (s / bulbCount_) % 2);
    });
}

void FQLightBulbs::fsmFillAndClearHalfOnExecute(float) {
    stepPattern(kFill, [this](int s) {
        const int q2 = bulbCount_ / 2;
        // Below two bulbs q2 is 0, so this return must come before the divisions by it.
        if (bulbCount_ < 2) return;
        const int f = (s / q2) % 2;
        setFrame(q2 - 1 - s % q2, f);
        setFrame(mirror(s % q2), f);
    });
}

void FQLightBulbs::fsmFillAndClearFromMiddleOnExecute(float) {
    stepPattern(kFill, [this](int s) {
        const int q2 = bulbCount_ / 2;
        if (bulbCount_ < 2) return;
        const int f = (s / q2) % 2;
        // The two lit ends move apart: with 10 bulbs, step 15 sets bulbs 4 and 5, and step 19 sets
        // 0 and 9.
        setFrame(q2 - 1 - s % q2, f);
        setFrame(q2 + s % q2, f);
    });
}

void FQLightBulbs::fsmFillAndClearToMiddleOnExecute(float) {
    stepPattern(kFill, [this](int s) {
        const int q2 = bulbCount_ / 2;
        if (bulbCount_ < 2) return;
        const int f = (s / q2) % 2;
        // Runs opposite to the pattern above: with 10 bulbs, the first half fills from bulb 0 at
        // step 15 to bulb 4 at step 19, while its mirror image fills the other side.
        setFrame(s % q2, f);
        setFrame(mirror(s % q2), f);
    });
}
