/*
 * Shows a data source's cells in a container layer that slides behind the table's clipped window.
 * All scrolling is the container's position: 0 puts its lower left corner on the window's, and
 * negative values move the content left or down. Touches drag the container, a released drag
 * coasts frame by frame, and finishScrolling brings it back inside the strict bounds. Most methods
 * do nothing until postInit has set ready_. A data source must be set and reloadData called before
 * cells appear, and again after the cells change.
 */
#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHTableView.h"
#include "FQFramework.x9/ui/FQFrameClip.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Log.h"

namespace {

constexpr int kDirectionFromBottom = 3;

// Where the two bounds cross (content shorter than the window) the lower one wins: a short
// vertical list keeps its first cell at the top.
float clampPreferLow(float value, float low, float high) {
    // With a window of 300 and content of 100, low is 200 and high is 0; the result is 200, which
    // puts the content's top edge at 300, the top of the window.
    return std::max(low, std::min(value, high));
}

// A short horizontal list keeps its first cell at the left.
float clampPreferHigh(float value, float low, float high) {
    // With the same sizes across, the result is 0, so the content starts at the window's left
    // edge.
    return std::min(high, std::max(value, low));
}

} // namespace

// Without a record ready_ is not set here, and the methods that test it leave the table alone. A
// delegate or data source given before this call is dropped, so both have to be set afterwards.
void FQTableView::postInit() {
    const LHTableView* record = recordOf<LHTableView>();
    if (!record) {
        FQLogMissingRecord("FQTableView", LHTableView::kClassName, uniqueName());
        ENG_ASSERT(false, "FQTableView needs an LHTableView record");
        return;
    }
    const float chosen = record->direction;
    direction_ = kVertical;
    fromBottom_ = 0;
    // The fraction is cut off, so 2.9 counts as 2. NaN fails both comparisons and ends in the
    // warning branch.
    if (chosen >= 0 && chosen < 4) {
        const int whole = static_cast<int>(chosen);
        if (whole == kDirectionFromBottom) {
            fromBottom_ = 1;
        } else {
            direction_ = whole;
        }
    } else {
        eng::logWarning("FQTableView: sprite %s: Direction %g is not 0 to 3, taken as 0",
                        uniqueName().c_str(), chosen);
    }
    viewSize_ = boundingBox().size;
    setOpacity(0);
    container_ = eng::Layer::create();
    computeInsets();
    addChild(container_, kContainerZOrder);
    touching_ = dragging_ = menuMode_ = clippingOff_ = false;
    bounceable_ = true;
    delegate_ = nullptr;
    dataSource_.reset();
    ready_ = true;
    calculateClipRegion();
    // Tried again on each scheduled call until the sprite has an owning loader; only then are the
    // touch observers registered.
    schedule(&FQTableView::setupButton);
}

FQTableView::~FQTableView() {
    // The cells object is reference counted and may outlive the table, so its back pointer must
    // not be left dangling.
    if (dataSource_) dataSource_->tableView = nullptr;
}

void FQTableView::setupButton(float) {
    if (!owningLoader()) return;
    unschedule(&FQTableView::setupButton);
    registerTouchBeganObserver(this, &FQTableView::tableTouchBegin);
    registerTouchMovedObserver(this, &FQTableView::tableTouchMoved);
    registerTouchEndedObserver(this, &FQTableView::tableTouchEnded);
}

void FQTableView::setDataSource(FQTableCells* cells) {
    if (!ready_) {
        eng::logWarning("FQTableView: sprite %s has no container for a data source", uniqueName().c_str());
        return;
    }
    // Replacing a source discards the old container with the cells in it. The old source is
    // unlinked before the assignment below, which may release it. Passing null just disconnects.
    if (dataSource_) {
        container_->removeFromParent();
        container_ = eng::Layer::create();
        addChild(container_, kContainerZOrder);
        dataSource_->tableView = nullptr;
    }
    dataSource_ = cells;
    if (dataSource_) dataSource_->tableView = this;
}

// The first cell's size stands for every cell: ten cells of 300 x 50 make a vertical content of
// 300 x 500. The insets depend on this size, so they are recomputed right after it.
void FQTableView::updateContentSize() {
    if (!ready_ || !dataSource_) return;
    const eng::Size cell = dataSource_->cellSize();
    const float n = static_cast<float>(dataSource_->noOfCells());
    container_->setContentSize(direction_ == kHorizontal ? eng::Size(n * cell.width, cell.height)
                                                         : eng::Size(cell.width, n * cell.height));
    computeInsets();
}

void FQTableView::reloadData() {
    if (!dataSource_) {
        ENG_ASSERT(false, "Datasource not defined!");
        return;
    }
    if (!ready_) return;
    updateContentSize();
    const eng::Size cell = dataSource_->cellSize();
    if (dataSource_->noOfCells() == 0) {
        eng::logWarning("FQTableView: sprite %s: its data source has no cells", uniqueName().c_str());
    } else if (cell.width <= 0 || cell.height <= 0) {
        eng::logWarning("FQTableView: sprite %s: its cells have no size (%g x %g)", uniqueName().c_str(),
                        cell.width, cell.height);
    }
    const float height = container_->contentSize().height;
    for (int i = 0; i < dataSource_->noOfCells(); ++i) {
        eng::Node* node = dataSource_->cellAtIndex(i);
        const float at = static_cast<float>(i);
        node->setAnchorPoint({0, 0});
        node->setScale(1);
        if (direction_ == kHorizontal) {
            node->setPosition(at * cell.width, 0);
        } else if (fromBottom_) {
            node->setPosition(0, at * cell.height);
        } else {
            // Cell 0 goes to the top because y grows upwards: with ten cells of height 50 it sits
            // at 450 and cell 9 at 0.
            node->setPosition(0, height - (at + 1) * cell.height);
        }
        // Cells already in the container are only repositioned. One taken from another parent
        // survives the move because the data source keeps a reference to it.
        if (node->parent() != container_) {
            if (node->parent()) node->removeFromParentAndCleanup(false);
            container_->addChild(node);
        }
    }
    // Starts at the top of the list: content 500 in a window of 300 gives -200, which brings cell
    // 0 from 450 to 250, just under the window's top edge.
    if (direction_ == kVertical && !fromBottom_)
        setContentOffset(eng::Vec2(0, -(height - contentSize().height)));
}

void FQTableView::setShowingItem(int index) {
    if (!ready_ || !dataSource_) return;
    const eng::Size cell = dataSource_->cellSize();
    const float at = static_cast<float>(index);
    const float view = contentSize().height;
    if (direction_ == kHorizontal) {
        setContentOffset(eng::Vec2(-at * cell.width, 0));
    } else if (direction_ == kVertical && !fromBottom_) {
        // Puts the cell's top edge at mid-window. With content 500, window 300, cells of 50 and
        // index 4 the offset is -150, and the edge at 300 lands on 150. While bounceable_ is set
        // the offset is not clamped.
        setContentOffset(eng::Vec2(0, -(container_->contentSize().height - view / 2 - at * cell.height)));
    } else if (direction_ == kVertical) {
        // Here the cell's lower edge goes to mid-window, but the cap at 0 keeps the first cells
        // from leaving a gap below: index 4 gives -50, index 1 would give 100 and becomes 0.
        setContentOffset(eng::Vec2(0, std::min(0.0f, view / 2 - at * cell.height)));
    }
}

// Brings the cell to the top of the window instead of the middle: content 500, window 300, cells
// of 50 and index 2 give -100.
void FQTableView::setMenuShowingItem(int index) {
    if (!ready_ || !dataSource_ || direction_ != kVertical) return;
    const float cell = dataSource_->cellSize().height;
    setContentOffset(eng::Vec2(
        0, -(container_->contentSize().height - contentSize().height - static_cast<float>(index) * cell)));
}

void FQTableView::setMenuMode() {
    menuMode_ = true;
    // The stored insets still include the bounce margin, which menu mode does without.
    computeInsets();
}

void FQTableView::setContentOffset(eng::Vec2 offset) {
    setContentOffset(offset, false);
}

// The type of the second argument picks the overload: a bool chooses between a jump and the
// default duration, a float is the duration in seconds.
void FQTableView::setContentOffset(eng::Vec2 offset, bool animated) {
    if (!ready_) return;
    if (animated) {
        setContentOffset(offset, kAnimatedScrollSeconds);
        return;
    }
    if (!bounceable_) offset = clampToBounds(offset, minContainerOffset(), maxContainerOffset());
    container_->setPosition(offset);
    reportMovement();
}

void FQTableView::setContentOffset(eng::Vec2 offset, float seconds) {
    if (!ready_) return;
    // Written as a negated test so that NaN becomes 0 as well as negative durations.
    if (!(seconds >= 0)) seconds = 0;
    // An earlier move must go first, or two moves would pull the container to different targets.
    container_->stopAllActions();
    container_->runAction(
        eng::Sequence::create({eng::MoveTo::create(seconds, offset),
                               eng::CallFuncN::create(this, &FQTableView::stoppedAnimatedScroll)}));
    // The move action changes the position without passing through the jump overload, so the
    // delegate is told by this scheduled report.
    schedule(&FQTableView::performedAnimatedScroll);
}

void FQTableView::performedAnimatedScroll(float) {
    if (touching_) {
        unschedule(&FQTableView::performedAnimatedScroll);
        return;
    }
    reportMovement();
}

void FQTableView::stoppedAnimatedScroll(eng::Node*) {
    unschedule(&FQTableView::performedAnimatedScroll);
    // The per-frame report runs before the move's last step; this one tells where it ended.
    reportMovement();
}

eng::Vec2 FQTableView::contentOffset() const {
    return container_ ? container_->position() : eng::Vec2();
}

eng::Vec2 FQTableView::maxContainerOffset() const {
    return {0, 0};
}

// The lowest offset aligns the content's far edge with the window's: window 300 and content 500
// give -200. Content shorter than the window gives a positive value, above the maximum of 0;
// clampToBounds settles that case.
eng::Vec2 FQTableView::minContainerOffset() const {
    if (!container_) return {0, 0};
    const eng::Size view = contentSize();
    const eng::Size content = container_->contentSize();
    return {view.width - content.width * container_->scaleX(),
            view.height - content.height * container_->scaleY()};
}

// The insets are the wider limits for dragging and coasting: the strict bounds plus a share of the
// window size on each side. They are stored, so any change of content size or menu mode has to
// call this again.
void FQTableView::computeInsets() {
    maxInset_ = maxContainerOffset();
    minInset_ = minContainerOffset();
    if (menuMode_) return;
    const eng::Vec2 margin(viewSize_.width * kBounceMargin, viewSize_.height * kBounceMargin);
    maxInset_ += margin;
    minInset_ -= margin;
}

eng::Vec2 FQTableView::clampToBounds(eng::Vec2 point, eng::Vec2 low, eng::Vec2 high) const {
    // An axis the table does not scroll keeps where it is.
    if (direction_ != kVertical) point.x = clampPreferHigh(point.x, low.x, high.x);
    if (direction_ != kHorizontal) point.y = clampPreferLow(point.y, low.y, high.y);
    return point;
}

// Uses the strict bounds, not the insets, so content left in the bounce margin returns to the
// edge. Nothing starts when the container is already inside.
void FQTableView::relocateContainer(bool animated) {
    if (!ready_) return;
    const eng::Vec2 now = container_->position();
    const eng::Vec2 to = clampToBounds(now, minContainerOffset(), maxContainerOffset());
    if (to != now) setContentOffset(to, animated);
}

void FQTableView::calculateClipRegion() {
    clipRect_ = FQFrameBox(*this);
}

// Both axes are reported whatever the direction, each as offset, content extent and window extent.
void FQTableView::reportMovement() {
    if (!delegate_ || !container_) return;
    const eng::Size content = container_->contentSize();
    delegate_->FQTableViewMovementW(container_->position().x, content.width, contentSize().width);
    delegate_->FQTableViewMovementH(container_->position().y, content.height, contentSize().height);
}

void FQTableView::tableTouchBegin(lh::TouchInfo* info) {
    touchBeganPoint_ = lastTouchPoint_ = info->point;
    dragging_ = false;
    touching_ = true;
    // Must read scrollDistance_ before it is cleared: if the table was still coasting by more than
    // one point, this touch only stops it and does not count as a tap on a cell.
    tap_ = scrollDistance_.length() <= 1;
    scrollDistance_ = {0, 0};
}

void FQTableView::tableTouchMoved(lh::TouchInfo* info) {
    if (!touching_ || !ready_) return;
    const eng::Vec2 point = info->point;
    // Movement below the threshold on both axes is still a possible tap. lastTouchPoint_ stays at
    // the start meanwhile, so the first real move includes the whole distance so far.
    if (!dragging_ && std::fabs(point.x - touchBeganPoint_.x) < kDragThreshold &&
        std::fabs(point.y - touchBeganPoint_.y) < kDragThreshold)
        return;
    dragging_ = true;
    tap_ = false;
    eng::Vec2 move = point - lastTouchPoint_;
    lastTouchPoint_ = point;
    if (direction_ == kVertical) move.x = 0;
    if (direction_ == kHorizontal) move.y = 0;
    const eng::Vec2 wanted = container_->position() + move;
    const eng::Vec2 clamped = clampToBounds(wanted, minInset_, maxInset_);
    // Keeps only the part of the move that took effect, as the starting speed for coasting. At
    // offset -10 with a limit of 5, a move of 30 wants 20, is clamped to 5 and leaves 15.
    scrollDistance_ = move - (wanted - clamped);
    setContentOffset(clamped);
}

void FQTableView::tableTouchEnded(lh::TouchInfo*) {
    if (dragging_) schedule(&FQTableView::deaccelerateScrolling);
    touching_ = dragging_ = false;
}

// The scheduled callback is itself the coasting state, so animated moves do not count.
bool FQTableView::isCoasting() const {
    return isScheduled(&FQTableView::deaccelerateScrolling);
}

// Each call moves by the remaining distance, takes off what the limits cut away and shrinks the
// rest by kCoastingFactor. A new touch ends it.
void FQTableView::deaccelerateScrolling(float) {
    if (touching_ || !ready_) {
        unschedule(&FQTableView::deaccelerateScrolling);
        return;
    }
    const eng::Vec2 low = bounceable_ ? minInset_ : minContainerOffset();
    const eng::Vec2 high = bounceable_ ? maxInset_ : maxContainerOffset();
    const eng::Vec2 wanted = container_->position() + scrollDistance_;
    const eng::Vec2 clamped = clampToBounds(wanted, low, high);
    scrollDistance_ = (scrollDistance_ - (wanted - clamped)) * kCoastingFactor;
    setContentOffset(clamped);
    const eng::Vec2 at = container_->position();
    // Exact comparison works because clamping returns the limit itself.
    const bool atX = at.x == low.x || at.x == high.x;
    const bool atY = at.y == low.y || at.y == high.y;
    // Only a scrolling axis counts; a table that scrolls both ways stops at the first limit it
    // meets on either.
    const bool atBound = direction_ == kVertical ? atY : direction_ == kHorizontal ? atX : atX || atY;
    if (menuMode_) {
        // Menu mode coasts for a single step and then snaps. Its insets equal the strict bounds,
        // so finishScrolling finds the container inside them and does not replace the snap's move.
        snapToCell();
        finishScrolling();
        return;
    }
    if (scrollDistance_.length() <= 1 || atBound) finishScrolling();
}

void FQTableView::snapToCell() {
    const int count = dataSource_ ? dataSource_->noOfCells() : 0;
    if (count == 0) return;
    const bool across = direction_ == kHorizontal;
    const eng::Size content = container_->contentSize();
    const float extent = (across ? content.width : content.height) / static_cast<float>(count);
    if (!(extent > 0)) return;
    const eng::Vec2 offset = container_->position();
    const float r = -(across ? offset.x : offset.y) / extent;
    const float whole = std::trunc(r);
    // Rounds to the nearest cell: with cells of 50, offset -130 gives 2.6 and goes to -150, while
    // -120 gives 2.4 and goes to -100.
    const float target = r - whole < 0.5f ? whole : whole + 1;
    setContentOffset(across ? eng::Vec2(-extent * target, offset.y) : eng::Vec2(offset.x, -extent * target),
                     true);
}

void FQTableView::finishScrolling() {
    unschedule(&FQTableView::deaccelerateScrolling);
    relocateContainer(true);
    // Cleared so that the next touch can count as a tap.
    scrollDistance_ = {0, 0};
}

void FQTableView::FQTableCellsButton(const std::string& spriteName, int index, const std::string& cellName,
                                     bool swallows) {
    eng::log("Table Clicked index %d sprite %s cell %s table %s Click->%d()", index, spriteName.c_str(),
             cellName.c_str(), uniqueName().c_str(), swallows ? 1 : static_cast<int>(tap_));
    // A button that swallows its touch is reported even after a drag; any other needs tap_, so
    // scrolling over it does not press it.
    if (delegate_ && (swallows || tap_))
        delegate_->FQTableViewButton(spriteName, index, cellName, uniqueName());
}

eng::Rect FQTableView::FQTableViewBoundingBox() {
    return FQWorldBox(*this);
}

void FQTableView::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (clippingOff_ || !ready_) {
        lh::LevelSprite::visit(renderer, parentToWorld);
        return;
    }
    // Computed on every draw because the table or a parent may have moved. The scissor must be
    // popped after the children are drawn, or it would clip whatever is drawn next.
    calculateClipRegion();
    renderer.pushScissor(clipRect_);
    lh::LevelSprite::visit(renderer, parentToWorld);
    renderer.popScissor();
}
