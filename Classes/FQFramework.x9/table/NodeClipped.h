// A node that clips itself and its children to its own box, or to a list of rectangles, drawing
// once per rectangle.
#pragma once

#include <span>
#include <vector>

#include "engine/Node.h"

class NodeClipped : public eng::Node {
public:
    static constexpr int kMaxMaskRects = 100;

    static NodeClipped* create();
    bool init() override;

    // Rectangles in design points relative to the node's lower-left corner; at most 100 are kept.
    void setClippingMask(std::span<const eng::Rect> rects);
    void setClippingMask(const eng::Rect* rects, int count) {
        setClippingMask(std::span<const eng::Rect>(rects, count > 0 ? static_cast<std::size_t>(count) : 0));
    }
    bool isMasked() const { return masked_; }
    int maskRectCount() const { return maskRectCount_; }
    const eng::Rect& maskRect(int index) const { return maskRects_[index]; }
    // The frame-pixel rectangles drawing lets through, one per pass.
    std::vector<eng::Rect> scissorRects() const;

    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

protected:
    NodeClipped() = default;

private:
    bool masked_ = false;
    eng::Rect maskRects_[kMaxMaskRects];
    int maskRectCount_ = 0;
    float frameRatioX_ = 1;
    float frameRatioY_ = 1;
};
