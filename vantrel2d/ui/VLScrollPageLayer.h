#pragma once

#include <algorithm>
#include <functional>

#include "vantrel2d/ui/VLContainerLayer.h"

namespace vantrel2d {

/// A view onto a row or a column of equal pages. It settles on the nearest page, or on the next after a flick.
class VLScrollPageLayer : public VLContainerLayer {
public:
    /// Pages run from left to right, or from bottom to top.
    enum class Direction { Horizontal = 1, Vertical = 2 };

    Callback<VLScrollPageLayer*> willBeginDraggingCallback;
    Callback<VLScrollPageLayer*> didEndDraggingCallback;
    std::function<void(VLScrollPageLayer*, int page)> willMoveToPageCallback;
    std::function<void(VLScrollPageLayer*, int page)> didMoveToPageCallback;
    Callback<VLScrollPageLayer*> didScrollCallback;

    bool init(Size viewSize) { return init(viewSize, viewSize); }
    bool init(Size viewSize, Size sizeOfPage, int pages = 1);

    void setDirection(Direction value);
    Direction getDirection() const { return direction; }
    void setBoundSize(Size size) override;
    void setPageSize(Size size);
    Size getPageSize() const { return pageSize; }
    void setNumberOfPage(int pages);
    int getNumberOfPage() const { return pageCount; }
    void setScrollEnabled(bool enabled) { scrollEnabled = enabled; }
    bool isScrollEnabled() const { return scrollEnabled; }
    /// How much of the finger's movement the pages follow beyond the first and the last, from 0 to 1.
    void setBounceRate(float rate) { bounceRate = std::clamp(rate, 0.0f, 1.0f); }
    float getBounceRate() const { return bounceRate; }

    void scrollToPage(int page, bool animated);
    void setCurrentPage(int page) { scrollToPage(page, false); }
    int getCurrentPage() const { return currentPage; }
    /// Eases to a page, the current one too, with both page callbacks.
    void moveToPage(int page);

    /// The content offset that centres a page, and the page nearest to an offset.
    Vec2 positionForPage(int page) const;
    int pageForPosition(Vec2 offset) const;
    float maxOffsetX() const { return maxOffset(X); }
    float maxOffsetY() const { return maxOffset(Y); }
    float minOffsetX() const { return minOffset(X); }
    float minOffsetY() const { return minOffset(Y); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { VLScrollPageLayer::onTouchEnded(touch); }

private:
    Axis pagingAxis() const { return direction == Direction::Vertical ? Y : X; }
    bool hasKnownDirection() const { return direction == Direction::Horizontal || direction == Direction::Vertical; }
    float maxOffset(Axis axis) const { return along(axis, getBoundSize() - pageSize) / 2; }
    float minOffset(Axis axis) const;
    int clampPage(int page) const { return std::max(std::min(page, pageCount - 1), 0); }

    void layOutPages();
    void followFinger(Axis axis);
    void startCheckingScroll();

    Direction direction = Direction::Horizontal;
    int pageCount = 0;
    int currentPage = 0;
    Size pageSize;
    float bounceRate = 0.5f;
    bool scrollEnabled = true;
    /// When the finger's latest move began and ended.
    double previousSampleTime = 0;
    double latestSampleTime = 0;
};

}  // namespace vantrel2d
