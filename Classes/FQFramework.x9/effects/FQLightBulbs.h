// A string of light bulbs that a screen's document holds, animated by a state machine that plays
// one of twenty patterns for 8 to 12 s, then another, or one pattern asked for by number.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/fsm/FSM.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace lh {
class LevelLoader;
class LevelSprite;
} // namespace lh

class FQLightBulbs : public eng::Node {
public:
    static constexpr int kPatterns = 20;
    // The random draw leaves out the last pattern: it only runs when asked for.
    static constexpr int kDrawnPatterns = 19;
    // The bulbs' two frames, unlit and lit, when the document gives a bulb no animation.
    static constexpr const char* kBulbAnimation = "lightBulb";

    // Marked for automatic release. `bulbNameFormat` must hold exactly one integer conversion;
    // any other format finds no bulbs (logged). Add the marquee to a layer so it runs.
    static FQLightBulbs* initWithLoader(lh::LevelLoader* loader, const std::string& bulbNameFormat);
    ~FQLightBulbs() override;

    void startPatterns();
    void runPattern(int pattern, bool once);
    void stopPatterns();
    void fsmUpdate(float dt);

    // The pattern state of a number, empty outside 1 to 20.
    static const char* stateForPattern(int pattern);
    // The pattern number the last random draw of any marquee gave.
    static int lastDrawnPattern();
    static void resetLastDrawnPattern();
    // Whether a name format has exactly one integer conversion and nothing that reads arguments.
    static bool isValidNameFormat(const std::string& format);

    FSM* machine() const { return machine_.get(); }
    const std::vector<eng::RefPtr<lh::LevelSprite>>& bulbs() const { return bulbs_; }
    int bulbCount() const { return bulbCount_; }
    int patternNumber() const { return patternNumber_; }
    float patternDuration() const { return patternDuration_; }
    float stepInterval() const { return stepInterval_; }
    int runLength() const { return runLength_; }
    bool loopPatterns() const { return loopPatterns_; }

    // State handlers.
    void fsmStopPatternOnEnter(float);
    void fsmStartPatternOnEnter(float);
    void fsmRestartPatternOnEnter(float);
    void fsmOneLightLoopOnEnter(float);
    void fsmOneLightLoopHalfOnEnter(float);
    void fsmOneLightLoopQuaterOnEnter(float);
    void fsmOneLightLoopReverseOnEnter(float);
    void fsmOneLightLoopReverseHalfOnEnter(float);
    void fsmOneLightLoopReverseQuaterOnEnter(float);
    void fsmFlashAndOffOnEnter(float);
    void fsmFlashAndOnOnEnter(float);
    void fsmOneLightLoopOnExecute(float);
    void fsmOneLightLoopHalfOnExecute(float);
    void fsmOneLightLoopQuaterOnExecute(float);
    void fsmOneLightLoopReverseOnExecute(float);
    void fsmOneLightLoopReverseHalfOnExecute(float);
    void fsmOneLightLoopReverseQuaterOnExecute(float);
    void fsmOneLightBackAndForthOnExecute(float);
    void fsmOneLightBackAndForthQuaterOnExecute(float);
    void fsmFlashAndOffOnExecute(float);
    void fsmFlashAllSlowOnExecute(float);
    void fsmToggleOddAndEvenOnExecute(float);
    void fsmToggleHalfOnExecute(float);
    void fsmToggleQuaterOnExecute(float);
    void fsmFillAndClearOnExecute(float);
    void fsmFillAndClearReverseOnExecute(float);
    void fsmFillAndClearHalfOnExecute(float);
    void fsmFillAndClearFromMiddleOnExecute(float);
    void fsmFillAndClearToMiddleOnExecute(float);
    void fsmFlashAndOnOnExecute(float);
    void fsmFlashAllFastOnExecute(float);

private:
    FQLightBulbs() = default;
    bool setUp(lh::LevelLoader* loader, const std::string& bulbNameFormat);
    void setupFSM();
    // Runs one step when the interval has passed since the last, then ends the pattern once its
    // time is up. `interval` below zero uses the drawn interval. A pattern whose step needs more
    // bulbs than the string has runs its time with every bulb unlit.
    template <class Step> void stepPattern(float interval, Step step);
    void setFrame(int bulb, int frame);
    void setAllFrames(int frame);
    // The lit run of the one-light loops from each of the given starts; mirrored for the reverse
    // patterns.
    void loopStep(int s, const std::vector<int>& offsets, bool mirrored);
    int mirror(int i) const { return bulbCount_ - 1 - i; }

    eng::RefPtr<FSM> machine_;
    lh::LevelLoader* loader_ = nullptr; // not retained: the loader's layer owns the marquee
    std::vector<eng::RefPtr<lh::LevelSprite>> bulbs_;
    float patternDuration_ = 0;
    int stepCount_ = 0;
    float stepInterval_ = 0;
    float lastStepTime_ = 0;
    int runLength_ = 0;
    bool loopPatterns_ = false;
    int patternNumber_ = 0;
    std::string bulbNameFormat_;
    int bulbCount_ = 0;
};
