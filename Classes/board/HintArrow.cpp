/*
 * Builds the hint arrow as a single draw node and gives it a timed sequence that ends by removing
 * it, about one second after it starts.
 */
#include "board/HintArrow.h"

#include <cmath>

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsVisibility.h"
#include "engine/DrawNode.h"

eng::Node* HintArrow::create(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Leaves out arrows shorter than one unit, which also keeps the division below away from zero.
    // Callers must expect the null.
    if (length < 1) return nullptr;
    const eng::Vec2 unit(along.x / length, along.y / length), side(-unit.y, unit.x);
    const eng::Color4F fill{1, 1, 1, 0.9f}, edge{0.35f, 0.2f, 0.3f, 0.9f};
    eng::DrawNode* arrow = eng::DrawNode::create();
    const eng::Vec2 neck = to - unit * kHeadLength;
    // The wider edge colour goes down first, so the fill drawn over it leaves a border of 1.5.
    arrow->drawSegment(from, neck, kHalfWidth + 1.5f, edge);
    arrow->drawSegment(from, neck, kHalfWidth, fill);
    const eng::Vec2 head[3] = {to, neck + side * (kHeadLength * 0.7f), neck - side * (kHeadLength * 0.7f)};
    arrow->drawPolygon(head, fill, 1.5f, edge);
    // Starts invisible, so that the fade in does not begin with a flash.
    arrow->setOpacity(0);
    arrow->runAction(
        eng::Sequence::create({eng::FadeIn::create(kShow), eng::DelayTime::create(kStay),
                               eng::FadeOut::create(kShow), FQRemoveFromParentAndCleanUp::action()}));
    return arrow;
}
