// Cuts a triangle of the frame to a rectangle, so that drawing again only part of a frame sends
// the pixels of that part and nothing else to the rasteriser, in as few calls as a whole frame.
#pragma once

#include "engine/FrameDraws.h"

namespace eng {

// At most one more corner than the triangle for each side of the rectangle it crosses.
constexpr int kMostClippedCorners = 7;

// The convex polygon (corners in order) of the triangle inside `rect`; its texture coordinates
// and colours follow the triangle's. Answers the number of corners: 0, or 3 and more.
int clipTriangle(const FrameVertex (&triangle)[3], const PixelRect& rect,
                 FrameVertex (&polygon)[kMostClippedCorners]);

} // namespace eng
