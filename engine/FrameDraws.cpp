#include "engine/FrameDraws.h"

#include <algorithm>
#include <cstring>

namespace eng {

bool FrameDraw::sameState(const FrameDraw& other) const {
    return textureId == other.textureId && blend == other.blend && clipped == other.clipped &&
           (!clipped || clip == other.clip);
}

void FrameDraws::reset(Color4B clearColour) {
    vertices.clear();
    indices.clear();
    draws.clear();
    clear = clearColour;
}

void FrameDraws::add(const Texture2D* texture, uint64_t textureId, BlendMode blend, bool clipped,
                     PixelRect clip, const FrameVertex* added, int vertexCount, const int* addedIndices,
                     int indexCount) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), added, added + vertexCount);
    const int firstIndex = static_cast<int>(indices.size());
    for (int i = 0; i < indexCount; ++i)
        indices.push_back(base + addedIndices[i]);
    draws.push_back({texture, textureId, blend, clipped, clip, firstIndex, indexCount, base, vertexCount});
}

bool FrameDraws::operator==(const FrameDraws& other) const {
    if (clear != other.clear || draws.size() != other.draws.size()) return false;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const FrameDraw& a = draws[i];
        const FrameDraw& b = other.draws[i];
        if (!a.sameState(b) || a.indexCount != b.indexCount || a.vertexCount != b.vertexCount) return false;
    }
    auto bytesEqual = [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
    };
    // Draws of the same sizes in the same order sit at the same places of both lists.
    return bytesEqual(indices, other.indices) && bytesEqual(vertices, other.vertices);
}

} // namespace eng
