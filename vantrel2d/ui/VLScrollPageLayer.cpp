/*
 * Shifts a container by pages: it follows the finger along one axis, and on release settles on the
 * nearest page or, after a flick, on the one next to it. positionForPage and pageForPosition
 * translate between pages and offsets, and the range ends where the last page is in place.
 * currentPage already names the target while a move is running, and a timer reports the scrolling
 * until that move is over.
 */
#include "vantrel2d/ui/VLScrollPageLayer.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {
namespace {

constexpr int kPageMoveTag = 10;
constexpr float kPageMoveSeconds = 0.7f;
constexpr float kFlickSpeed = 350;
constexpr std::string_view kScrollTimer = "checkingScroll";

}  // namespace

bool VLScrollPageLayer::init(Size viewSize, Size sizeOfPage, int pages) {
    resizeBound(viewSize);
    pageSize = sizeOfPage;
    pageCount = std::max(pages, 0);
    layOutPages();
    return true;
}

// Layout

void VLScrollPageLayer::setDirection(Direction value) {
    if (std::exchange(direction, value) != value) layOutPages();
}

void VLScrollPageLayer::setBoundSize(Size size) {
    if (size == getBoundSize()) return;
    resizeBound(size);
    layOutPages();
}

void VLScrollPageLayer::setPageSize(Size size) {
    if (std::exchange(pageSize, size) != size) layOutPages();
}

void VLScrollPageLayer::setNumberOfPage(int pages) {
    if (pages == pageCount) return;
    pageCount = std::max(pages, 0);
    currentPage = clampPage(currentPage);
    layOutPages();
}

void VLScrollPageLayer::layOutPages() {
    const auto pages = static_cast<float>(pageCount);
    if (direction == Direction::Horizontal) container->setContentSize({pageSize.width * pages, pageSize.height});
    if (direction == Direction::Vertical) container->setContentSize({pageSize.width, pageSize.height * pages});
    // A new layout under the finger leaves the offset alone, since onTouchEnded settles on a page
    // anyway.
    if (dragging) return;
    container->setPosition(positionForPage(currentPage));
    didScrollCallback(this);
}

float VLScrollPageLayer::minOffset(Axis axis) const {
    const bool pagesAlongIt = hasKnownDirection() && axis == pagingAxis();
    return pagesAlongIt ? along(axis, positionForPage(pageCount - 1)) : maxOffset(axis);
}

Vec2 VLScrollPageLayer::positionForPage(int page) const {
    const Axis axis = pagingAxis();
    Vec2 offset;
    if (hasKnownDirection())
        along(axis, offset) = maxOffset(axis) - static_cast<float>(clampPage(page)) * along(axis, pageSize);
    return offset;
}

int VLScrollPageLayer::pageForPosition(Vec2 offset) const {
    const Axis axis = pagingAxis();
    const float extent = along(axis, pageSize);
    if (!hasKnownDirection() || extent <= 0) return 0;
    if (along(axis, offset) <= minOffset(axis)) return clampPage(pageCount - 1);

    // The first boundary lies half a page on, or half a view where that is smaller. With a
    // maxOffset of 0 and both at 480, an offset of -300 gives 60 and so page 1, while -750 gives
    // 510 and so page 2.
    const float pastFirstBoundary =
        maxOffset(axis) - std::min(along(axis, getBoundSize()), extent) / 2 - along(axis, offset);
    // Negative values need their own case because the cast rounds towards zero: -40 / 480 would
    // become 0 and so page 1.
    return pastFirstBoundary < 0 ? 0 : clampPage(static_cast<int>(pastFirstBoundary / extent) + 1);
}

// Changing page

void VLScrollPageLayer::scrollToPage(int page, bool animated) {
    // During a move this is already the target, so asking for the same page again leaves the move
    // running.
    if (page == currentPage) return;
    currentPage = clampPage(page);
    if (animated) return moveToPage(currentPage);
    container->stopAllActionsByTag(kPageMoveTag);
    container->setPosition(positionForPage(currentPage));
    didScrollCallback(this);
}

void VLScrollPageLayer::moveToPage(int page) {
    page = clampPage(page);
    if (willMoveToPageCallback) willMoveToPageCallback(this, page);
    // This is the last step of the sequence, so a move that is replaced or stopped on the way
    // reports no arrival.
    const auto arrive = [this, page] {
        if (didMoveToPageCallback) didMoveToPageCallback(this, page);
    };
    // Moves stack, so one that was left running would carry this one past its page.
    container->replaceAction(sequence(easeExponentialOut(moveTo(kPageMoveSeconds, positionForPage(page))), arrive),
                             kPageMoveTag);
    currentPage = page;
    startCheckingScroll();
}

void VLScrollPageLayer::startCheckingScroll() {
    if (!didScrollCallback) return;
    schedule(kScrollTimer, [this] {
        if (container->hasAction(kPageMoveTag))
            didScrollCallback(this);
        else
            unschedule(kScrollTimer);
    });
}

// Dragging

bool VLScrollPageLayer::onTouchBegan(const Touch& touch) {
    if (!scrollEnabled || !isTouchInside(touch)) return false;
    lastLocation = touch.location;
    moveDelta = {};
    previousSampleTime = latestSampleTime = clocks::steady();
    dragging = false;
    return true;
}

void VLScrollPageLayer::onTouchMoved(const Touch& touch) {
    if (!scrollEnabled || pageCount == 0) return;
    if (!std::exchange(dragging, true)) willBeginDraggingCallback(this);
    moveDelta = touch.location - std::exchange(lastLocation, touch.location);
    if (hasKnownDirection()) followFinger(pagingAxis());
    previousSampleTime = std::exchange(latestSampleTime, clocks::steady());
    didScrollCallback(this);
}

void VLScrollPageLayer::followFinger(Axis axis) {
    along(axis == X ? Y : X, moveDelta) = 0;
    float& delta = along(axis, moveDelta);
    const float wanted = along(axis, getContentOffset()) + delta;
    const float overshoot = delta > 0 ? wanted - maxOffset(axis) : minOffset(axis) - wanted;
    // The overshoot counts the whole delta as applied. With an extent of 480 and a bounceRate of
    // 0.8, an overshoot of 240 lets half of the delta through, and one above 384 lets none.
    if (overshoot > 0) {
        const float extent = std::min(along(axis, pageSize), along(axis, getBoundSize()));
        const bool isSpent = VLNumber::isFloatEqual(extent, 0) || overshoot > extent * bounceRate;
        delta *= isSpent ? 0 : std::min(bounceRate, (extent - overshoot) / extent);
    }
    container->setPosition(getContentOffset() + moveDelta);
}

void VLScrollPageLayer::onTouchEnded(const Touch&) {
    dragging = false;
    const Axis axis = pagingAxis();
    // The time runs from the sample before the last move, so it includes any rest before lifting.
    // A last move of 8 over 0.02 seconds makes 400, a flick; over 0.1 seconds it makes 80.
    const auto seconds = static_cast<float>(std::max(clocks::steady() - previousSampleTime, 0.001));
    const float speed = along(axis, moveDelta) / seconds;
    didEndDraggingCallback(this);

    int page = pageForPosition(getContentOffset());
    // With a maxOffset of 0 and pages of 480, page 1 rests at -480. At -560 the displacement is
    // -80, so a speed of -400 leads on to page 2; at -300 the same speed leads towards page 1,
    // which stays the target.
    const float displacement = along(axis, getContentOffset() - positionForPage(page));
    // A flick counts only when it leads away from the nearest page.
    if (hasKnownDirection() && std::abs(speed) >= kFlickSpeed && speed * displacement > 0) page += speed < 0 ? 1 : -1;
    container->stopAllActions();
    unschedule(kScrollTimer);
    moveToPage(page);
}

}  // namespace vantrel2d
