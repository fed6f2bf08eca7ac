// The tint of each candy colour, for particles and flashes.
#pragma once

#include <iterator>

#include "engine/Geometry.h"

// Colours 1 to 8 in order.
inline constexpr eng::Color3B kCandyTints[] = {
    {254, 126, 141}, {0, 168, 0},  {255, 154, 20}, {217, 30, 0},
    {184, 235, 62},  {0, 96, 193}, {237, 17, 87},  {253, 196, 0},
};

// The special candy (colour 0) and anything unknown are white.
constexpr eng::Color3B candyTintOfSubType(int colour) {
    return colour >= 1 && colour <= static_cast<int>(std::size(kCandyTints)) ? kCandyTints[colour - 1]
                                                                             : eng::colors::white;
}
