// The tint of each candy colour, for particles and flashes.
#pragma once

#include "engine/Geometry.h"

constexpr eng::Color3B candyTintOfSubType(int colour) {
    switch (colour) {
    case 1: return {254, 126, 141};
    case 2: return {0, 168, 0};
    case 3: return {255, 154, 20};
    case 4: return {217, 30, 0};
    case 5: return {184, 235, 62};
    case 6: return {0, 96, 193};
    case 7: return {237, 17, 87};
    case 8: return {253, 196, 0};
    default: return eng::colors::white; // the special candy and anything unknown
    }
}
