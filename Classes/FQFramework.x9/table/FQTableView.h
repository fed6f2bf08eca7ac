// A scrolling list in a sprite of a document (tag 6, record LHTableView): the sprite's box is the
// window, a container of cells moves inside it with bounce margins and coasting, and everything
// outside the window is cut off.
#pragma once

#include <cstdint>

#include "FQFramework.x9/table/FQTableCells.h"
#include "FQFramework.x9/table/FQTableCellsDelegate.h"
#include "FQFramework.x9/ui/FQTableViewDelegate.h"
#include "engine/Layer.h"
#include "leveldoc/LevelSprite.h"

class FQTableView : public lh::LevelSprite, public FQTableCellsDelegate {
public:
    static constexpr int kTag = 6;
    static constexpr int kContainerZOrder = 999;
    enum Direction : int32_t { kVertical = 0, kHorizontal = 1, kBoth = 2 };
    // A touch that moves less than this in both axes is not yet a drag.
    static constexpr float kDragThreshold = 15;
    static constexpr float kCoastingFactor = 0.95f;
    static constexpr float kAnimatedScrollSeconds = 0.2f;
    static constexpr float kBounceMargin = 0.1f;

    void postInit() override;
    void setDelegate(FQTableViewDelegate* delegate) { delegate_ = delegate; }
    FQTableViewDelegate* delegate() const { return delegate_; }

    // Takes over the caller's reference; a previous data source and its cells are dropped.
    void setDataSource(FQTableCells* cells);
    FQTableCells* getDataSource() const { return dataSource_.get(); }
    void reloadData();
    void updateContentSize();
    void setShowingItem(int index);
    void setMenuShowingItem(int index);
    // Snaps to whole cells after coasting and drops the bounce margins.
    void setMenuMode();

    void setContentOffset(eng::Vec2 offset);
    void setContentOffset(eng::Vec2 offset, bool animated);
    void setContentOffset(eng::Vec2 offset, float seconds);
    eng::Vec2 contentOffset() const;
    eng::Vec2 minContainerOffset() const;
    eng::Vec2 maxContainerOffset() const;
    void computeInsets();
    void relocateContainer(bool animated);
    void calculateClipRegion();
    void reportMovement();

    void tableTouchBegin(lh::TouchInfo* info);
    void tableTouchMoved(lh::TouchInfo* info);
    void tableTouchEnded(lh::TouchInfo* info);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(eng::Node* node);
    // Waits, once a frame, for the owning loader, then takes the table's own touches.
    void setupButton(float dt);

    void FQTableCellsButton(const std::string& spriteName, int index, const std::string& cellName,
                            bool swallows) override;
    eng::Rect FQTableViewBoundingBox() override;
    ~FQTableView() override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    eng::Layer* container() const { return container_; }
    int32_t direction() const { return direction_; }
    bool isFromBottom() const { return fromBottom_ != 0; }
    bool isMenuMode() const { return menuMode_; }
    bool isDragging() const { return dragging_; }
    bool isTouching() const { return touching_; }
    bool isTap() const { return tap_; }
    bool isCoasting() const;
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingOff(bool off) { clippingOff_ = off; }
    bool isClippingOff() const { return clippingOff_; }
    eng::Vec2 scrollDistance() const { return scrollDistance_; }
    eng::Size viewSize() const { return viewSize_; }
    eng::Vec2 maxInset() const { return maxInset_; }
    eng::Vec2 minInset() const { return minInset_; }
    const eng::Rect& clipRect() const { return clipRect_; }

private:
    eng::Vec2 clampToBounds(eng::Vec2 point, eng::Vec2 low, eng::Vec2 high) const;
    void snapToCell();
    void finishScrolling();

    FQTableViewDelegate* delegate_ = nullptr;
    bool clippingOff_ = false;
    eng::RefPtr<FQTableCells> dataSource_;
    eng::Rect clipRect_;
    bool dragging_ = false;
    bool touching_ = false;
    eng::Size viewSize_;
    eng::Layer* container_ = nullptr;
    eng::Vec2 maxInset_;
    eng::Vec2 minInset_;
    bool bounceable_ = true;
    int32_t direction_ = kVertical;
    eng::Vec2 scrollDistance_;
    eng::Vec2 lastTouchPoint_;
    int32_t fromBottom_ = 0;
    bool menuMode_ = false;
    bool tap_ = false;
    eng::Vec2 touchBeganPoint_;
    bool ready_ = false;
};
