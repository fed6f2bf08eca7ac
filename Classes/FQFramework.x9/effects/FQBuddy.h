// A small pop-up layer: a cartoon character slides or fades in with a speech bubble, stays a
// while and leaves again. Pictures come from the document "bb".
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/layer/FQLayer.h"
#include "engine/Geometry.h"

namespace lh {
class LevelSprite;
}

enum FQBuddySay {
    BUDDY_SAY_GREETING = 1,
    BUDDY_SAY_GOOD_LUCK = 2,
    BUDDY_SAY_WELL_DONE = 3,
    BUDDY_SAY_TRY_AGAIN = 4,
};

enum FQBuddyStyleIn {
    BUDDY_IN_RANDOM = 0,
    BUDDY_IN_APPEAR = 1,
    BUDDY_IN_FROM_BELOW = 2,
    BUDDY_IN_FROM_RIGHT = 3,
    BUDDY_IN_FADE = 4,
};

enum FQBuddyStyleOut {
    BUDDY_OUT_RANDOM = 0,
    BUDDY_OUT_HIDE = 1,
    BUDDY_OUT_DOWN = 2,
    BUDDY_OUT_RIGHT = 3,
    BUDDY_OUT_FADE = 4,
};

class FQBuddy : public FQLayer {
public:
    static constexpr const char* kDocument = "bb";
    static constexpr const char* kCharacterFormat = "bb_character%d";
    static constexpr int kCharacters = 5;
    static constexpr const char* kBubble = "bb_bubble1";
    static constexpr const char* kFont = "orange.fnt";
    static constexpr int kTouchPriority = -99;
    static constexpr float kEnterTime = 0.7f;
    static constexpr float kLeaveTime = 0.5f;
    // The layer removes itself this long after the exit begins.
    static constexpr float kRemoveDelay = 0.7f;

    // Called on the target when a touch closes the buddy; the text is empty then.
    using Callback = void (eng::Ref::*)(const std::string&);
    template <class T> static Callback callback(void (T::*method)(const std::string&)) {
        return static_cast<Callback>(method);
    }

    // Both marked for automatic release. The short form enters and leaves at once, with no offset.
    static FQBuddy* initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, int variant,
                                   float lifetime, bool touchCloses, bool passTouches, eng::Vec2 offset,
                                   FQBuddyStyleIn in, FQBuddyStyleOut out);
    static FQBuddy* initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, float lifetime,
                                   bool touchCloses, bool passTouches);
    bool _initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, int variant, float lifetime,
                         bool touchCloses, bool passTouches, eng::Vec2 offset, FQBuddyStyleIn in,
                         FQBuddyStyleOut out);

    // The phrases a say value draws from; none for values without phrases.
    static const std::vector<std::string>& phrasesFor(int say);

    virtual void closeBuddyWithFQButton(const std::string& text);
    virtual bool isTouchForMe(eng::Vec2 point) const;
    void removeBuddy(float = 0);

    bool onTouchBegan(eng::Touch* touch) override;

    FQBuddyStyleIn styleIn() const { return styleIn_; }
    FQBuddyStyleOut styleOut() const { return styleOut_; }
    int variant() const { return variant_; }
    lh::LevelSprite* character() const { return character_; }
    lh::LevelSprite* bubble() const { return bubble_; }
    // The bubble's text; empty when the say value has none.
    const std::string& phrase() const { return phrase_; }

private:
    FQBuddy() = default;
    void setupBuddy();
    void enterCharacter();
    void popUpBubble();

    eng::Ref* target_ = nullptr; // not retained: the target owns the screen the buddy is on
    Callback selector_ = nullptr;
    FQBuddySay say_ = BUDDY_SAY_GREETING;
    int variant_ = 1;
    float lifetime_ = 0;
    bool touchCloses_ = false;
    bool passTouches_ = false;
    eng::Vec2 offset_;
    FQBuddyStyleIn styleIn_ = BUDDY_IN_APPEAR;
    FQBuddyStyleOut styleOut_ = BUDDY_OUT_HIDE;
    lh::LevelSprite* character_ = nullptr; // the document's sprites, owned by the layer
    lh::LevelSprite* bubble_ = nullptr;
    std::string phrase_;
    bool leaving_ = false;
};
