// An instant action that plays an effect as one step of a sequence.
#pragma once

#include <string>

#include "engine/Action.h"

class FQPlaySFX : public eng::ActionInstant {
public:
    static FQPlaySFX* actionWithSfxFile(const std::string& name);
    // With a pitch drawn once from [1 - variation, 1 + variation].
    static FQPlaySFX* actionWithSfxFile(const std::string& name, float variation);
    bool initWithSfxFile(const std::string& name, float pitch);

    void update(float progress) override;
    // Plays the effect; an empty name is silent.
    void execute();
    FQPlaySFX* clone() const override;

    const std::string& sfxFile() const { return sfxFile_; }
    float pitch() const { return pitch_; }

private:
    FQPlaySFX() = default;
    std::string sfxFile_;
    float pitch_ = 1.0f;
};
