// Naming rules for level music and effect variants.
#pragma once

#include <string>

class Music {
public:
    // "sw3-ig1.mp3" ... "sw3-ig4.mp3", in turn from level 1.
    static std::string musicNameForLevel(int level);
    // Fills in the number of "BasicMatch-%d.mp3": at random for a negative variant, else in turn.
    // Every other name is returned unchanged.
    static std::string sfxName(const std::string& name, int variant);

    static constexpr const char* kBasicMatch = "BasicMatch-%d.mp3";
};
