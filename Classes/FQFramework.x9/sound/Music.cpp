#include "FQFramework.x9/sound/Music.h"

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"

namespace {
// 1 to 4 in turn for n = 1, 2, 3 ...; 0 and below continue the cycle backwards, so no number
// outside the recorded tracks can come out.
int inTurnOfFour(int n) {
    return ((n - 1) % 4 + 4) % 4 + 1;
}
} // namespace

std::string Music::musicNameForLevel(int level) {
    return FQString::stringWithFormat("sw3-ig%d.mp3", inTurnOfFour(level));
}

std::string Music::sfxName(const std::string& name, int variant) {
    if (name != kBasicMatch) return name;
    const int number = variant < 0 ? FQMath::RandomIntStartAtendAt(1, 4) : inTurnOfFour(variant);
    return FQString::stringWithFormat("BasicMatch-%d.mp3", number);
}
