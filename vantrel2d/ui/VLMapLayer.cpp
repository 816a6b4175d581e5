/*
 * Scrolls over a column of pictures while keeping a window of them loaded. init makes a page
 * object for each picture, and showInNode places the view and fills the first window. On
 * scrolling, containerDidScroll moves the window, loads the pages that enter it and unloads those
 * that leave it, keeping some in a cache. A page that loads asynchronously is displayed from its
 * callback if it is near the view by then. Until that happens, checkMoveY stops the content short
 * of the missing picture.
 */
#include "vantrel2d/ui/VLMapLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "vantrel2d/service/VLDefValues.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace vantrel2d {
namespace {

/// Longer maps repeat their pictures.
constexpr int kDistinctImages = 22;
/// The window and the cache together hold at most this many pictures.
constexpr int kMaxPagesInMemory = 12;

Size sizeOr(const VLDictionary* byDefinition, Size fallback) {
    return byDefinition ? VLDefSize(byDefinition).getSize() : fallback;
}

}  // namespace

VLMapLayer::~VLMapLayer() {
    // The page callbacks hold a plain pointer to this layer, so loads must not outlive it.
    for (const RefPtr<VLMapPage>& page : pages) page->cancelLoading();
}

bool VLMapLayer::init(const std::string& plist) {
    const VLDictionary* description = VLPlistHelper::createDictionaryWithPlist(plist);
    if (!description) return init({}, 1, winSize(), winSize(), {});

    std::vector<std::string> images;
    for (int i = 0, count = description->tryToGetIntValue("Images"); i < count; ++i)
        images.push_back(format("Map/%d.webp", i % kDistinctImages + 1));

    const VLDictionary* imageScale = description->tryToGetDictionaryValue("ImageScale");
    const VLDictionary* bound = description->tryToGetDictionaryValue("BoundSize");
    setNumberOfCache(description->tryToGetIntValue("NumOfCache", windowLength));
    return init(images, imageScale ? VLDefNumber(imageScale).floatValueInPixel() : 1,
                VLDictionary::tryToGetBoolValue(bound, "UseWinSize") ? winSize() : sizeOr(bound, winSize()),
                sizeOr(description->tryToGetDictionaryValue("PageSize"), winSize()),
                sizeOr(description->tryToGetDictionaryValue("LastPageSize"), {}));
}

bool VLMapLayer::init(const std::vector<std::string>& images, float imageScale, Size boundSize, Size sizeOfPage,
                      Size lastPageSize) {
    pageSize = sizeOfPage;
    setBounce(Bounce::None);
    setDirection(Direction::Vertical);
    for (const std::string& file : images) {
        // The number of pages before the insertion is the new page's index.
        const auto& page = pages.emplace_back(makeOwned<VLMapPage>(getNumberOfPage(), file, imageScale));
        page->didLoadCallback = [this](VLMapPage* loaded) {
            if (loaded->isLoaded()) checkDisplayPage(loaded->getPageIndex());
        };
    }

    float height = pageSize.height * static_cast<float>(images.size());
    // The last page may differ in height: three pages of 800 with a last one of 500 give 2400 +
    // 500 - 800 = 2100.
    if (!images.empty() && lastPageSize != Size{}) height += lastPageSize.height - pageSize.height;
    return VLScrollLayer::init(boundSize, {pageSize.width, height});
}

VLMapPage* VLMapLayer::getPage(int index) const {
    return index >= 0 && index < getNumberOfPage() ? pages[static_cast<std::size_t>(index)].get() : nullptr;
}

void VLMapLayer::notify(const PageCallback& callback, int index) {
    if (callback) callback(this, index);
}

void VLMapLayer::showInNode(Node* node, Vec2 point) {
    if (!node) return;
    initPages(point);
    node->addChild(this);
}

void VLMapLayer::initPages(Vec2 point) {
    // Centres the view on the point as far as the map allows: in a view 800 high, a point at 1000
    // gives -600, and one at 300 gives 100, cut to 0. The limit of 0 is applied last and wins if
    // the two conflict.
    container->setPosition(0, std::min(std::max(getHeight() / 2 - point.y, minOffsetY()), 0.0f));
    checkLoadPages();
    for (int index = window.first; index <= window.last; ++index) {
        notify(willLoadPageCallback, index);
        // The first window uses load instead of loadAsync and shows its spare pages too, without
        // asking whether they are near the view.
        getPage(index)->load();
        notify(willDisplayPageCallback, index);
        getPage(index)->showInMap(this, pageSize);
        notify(didDisplayPageCallback, index);
    }
}

// The window of loaded pages

void VLMapLayer::checkLoadPages() {
    if (pages.empty() || pageSize.height <= 0) return;
    const int lastPage = getNumberOfPage() - 1;
    // With pages 800 high, an offset of -1700 makes page 2 the lowest in view. The cap matters
    // when the last page is taller than the others and the division runs past it.
    const int lowest = std::min(static_cast<int>(std::abs(getContentOffset().y) / pageSize.height), lastPage);
    PageRange inView{lowest, lowest};
    while (inView.last < lastPage && bottomEdgeOf(inView.last + 1) < getHeight()) ++inView.last;

    // The spare pages go half below and half above the view, and to the other side where the map ends.
    const int spare = std::max(windowLength - inView.size(), 0);
    const int length = std::min(inView.size() + spare, getNumberOfPage());
    // With ten pages, a window of four and pages 2 and 3 in view, this gives 1 to 4. With 8 and 9
    // in view, 7 is clamped to 6, which gives 6 to 9.
    window.first = std::clamp(inView.first - spare / 2, 0, getNumberOfPage() - length);
    window.last = window.first + length - 1;
}

void VLMapLayer::containerDidScroll() {
    const PageRange old = window;
    checkLoadPages();
    // Covers the span of both windows. After a jump from pages 0 to 3 to pages 8 to 11, pages 4 to
    // 7 belong to neither and are passed over.
    for (int index = std::min(old.first, window.first); index <= std::max(old.last, window.last); ++index) {
        if (!window.contains(index)) {
            if (old.contains(index)) unloadPage(index);
        } else if (!old.contains(index)) {
            loadPage(index);
        } else {
            // A spare page that was loaded out of sight may have come near the view since.
            checkDisplayPage(index);
        }
    }
}

bool VLMapLayer::willPageDisplay(int index) const {
    // Pages count as displayed a little early: 80 units before they enter the view if they are 800
    // high.
    const float margin = pageSize.height / 10;
    return bottomEdgeOf(index) <= getHeight() + margin && bottomEdgeOf(index + 1) >= -margin;
}

float VLMapLayer::distanceToDisplay(int index) const {
    // The gap between the page and the view, above or below, and 0 for a page that touches it.
    return std::max({bottomEdgeOf(index) - getHeight(), -bottomEdgeOf(index + 1), 0.0f});
}

void VLMapLayer::checkDisplayPage(int index) {
    VLMapPage* page = getPage(index);
    if (!page || page->isDisplayed() || !willPageDisplay(index)) return;
    notify(willDisplayPageCallback, index);
    if (page->showInMap(this, pageSize)) notify(didDisplayPageCallback, index);
}

void VLMapLayer::loadPage(int index) {
    VLMapPage* page = getPage(index);
    if (!page) return;
    if (!page->isLoaded()) {
        notify(willLoadPageCallback, index);
        // Extracting takes the record out of the cache even if loading from it fails. Only a page
        // restored this way is displayed below; loadAsync leaves that to the callback.
        const auto cached = cache.extract(index);
        if (!cached || !page->loadFromCache(cached.mapped())) return page->loadAsync();
    }
    checkDisplayPage(index);
}

void VLMapLayer::unloadPage(int index) {
    VLMapPage* page = getPage(index);
    if (!page) return;
    // The record is made from the page, so this has to come before the unloading.
    cachePage(*page);
    page->unload();
    notify(didUnloadPageCallback, index);
}

void VLMapLayer::cachePage(const VLMapPage& page) {
    // A window of 8 leaves room for 4 records; one of 12 or more turns the cache off.
    const int capacity = kMaxPagesInMemory - windowLength;
    if (capacity <= 0) return;
    if (std::ssize(cache) >= capacity) {
        const auto distance = [this](const auto& entry) { return static_cast<int>(distanceToDisplay(entry.first)); };
        // Distances are compared as whole numbers, and the reversed walk picks the highest index
        // among equals.
        const int farthest = std::ranges::max_element(cache.rbegin(), cache.rend(), {}, distance)->first;
        cache.erase(farthest);
    }
    const auto record = makeOwned<VLMapPage>();
    // Only one record was evicted, so the cache can still be full if the window has grown; the
    // page is then not kept.
    if (std::ssize(cache) < capacity && record->createCache(&page)) cache.emplace(page.getPageIndex(), record);
}

// Waiting for pictures

void VLMapLayer::checkTouchMoveY() {
    VLScrollLayer::checkTouchMoveY();
    moveDelta.y = checkMoveY(moveDelta.y);
}

void VLMapLayer::scrollDeceleratingTo(Vec2 offset) {
    const float y = getContentOffset().y;
    container->setPosition(offset.x, y + checkMoveY(offset.y - y));
}

float VLMapLayer::checkMoveY(float dy) {
    if (pageSize.height <= 0) return dy;
    const float y = getContentOffset().y;
    if (dy > 0) {
        const int lowest = static_cast<int>(std::abs(y) / pageSize.height);
        const float room = -bottomEdgeOf(lowest);
        // Stops one unit before the awaited page would appear: with 100 units of the lowest page
        // still below the view, a move of 150 becomes 99.
        if (dy >= room && isAwaited(lowest - 1)) return std::max(room - 1, 0.0f);
    } else if (dy < 0) {
        // The first page wholly above the view: with an offset of -1700 and view and pages 800
        // high, 2500 / 800 rounds up to 4.
        const int above = static_cast<int>(std::ceil((getHeight() - y) / pageSize.height));
        const float room = bottomEdgeOf(above) - getHeight();
        if (-dy >= room && isAwaited(above)) return -std::max(room - 1, 0.0f);
    }
    return dy;
}

bool VLMapLayer::isAwaited(int index) {
    VLMapPage* page = getPage(index);
    if (!page || page->isLoaded() || !window.contains(index)) return false;
    // Asking also requests a page that is neither loaded nor loading. Even if the cache supplies
    // it at once, the current move is still held back.
    if (!page->isLoading()) loadPage(index);
    return true;
}

}  // namespace vantrel2d
