// Horizontal alignment of the lines of a label inside its width.
#pragma once

namespace eng {

enum class TextAlignment { Left, Center, Right };

// The share of the free width that goes to the left of a line.
constexpr float alignmentShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? 0.5f : 1.0f;
}

} // namespace eng
