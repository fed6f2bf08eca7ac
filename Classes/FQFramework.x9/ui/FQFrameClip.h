// Scissor rectangles are in frame pixels while nodes live in design points: the conversions the
// clipping widgets share.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

// Frame size over design resolution, per axis.
eng::Vec2 FQFrameRatio();
// The node's content box in world points (its lower-left corner and its size).
eng::Rect FQWorldBox(const eng::Node& node);
// The same box in frame pixels.
eng::Rect FQFrameBox(const eng::Node& node);
