#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vantrel2d/ui/VLMapPage.h"
#include "vantrel2d/ui/VLScrollLayer.h"

namespace vantrel2d {

/// A tall picture made of pages stacked from the bottom up. Only a window of pages round the view is kept decoded, and
/// the map never scrolls onto a page that is still loading.
class VLMapLayer : public VLScrollLayer {
public:
    using PageCallback = std::function<void(VLMapLayer*, int page)>;

    PageCallback willLoadPageCallback;
    PageCallback willDisplayPageCallback;
    PageCallback didDisplayPageCallback;
    PageCallback didUnloadPageCallback;

    ~VLMapLayer() override;

    /// From a description file; one that cannot be read gives a map without pages.
    bool init(const std::string& plist);
    /// A last page size of zero means that the last page is like the others.
    bool init(const std::vector<std::string>& images, float imageScale, Size boundSize, Size sizeOfPage,
              Size lastPageSize);

    int getNumberOfPage() const { return static_cast<int>(pages.size()); }
    Size getPageSize() const { return pageSize; }
    /// Null for an index outside the map.
    VLMapPage* getPage(int index) const;
    /// How many pages the window of loaded pages spans.
    void setNumberOfCache(int count) { windowLength = count; }
    int getNumberOfCache() const { return windowLength; }

    /// Centres the view on a point of the map, loads the pages round it at once, and adds the map to the node.
    void showInNode(Node* node, Vec2 point);
    void initPages(Vec2 point);

    /// Whether a page is in view or nearly so, and how far out of view it is.
    bool willPageDisplay(int index) const;
    float distanceToDisplay(int index) const;

protected:
    void checkTouchMoveY() override;
    void scrollDeceleratingTo(Vec2 offset) override;
    void containerDidScroll() override;

private:
    struct PageRange {
        int first = 0;
        int last = -1;

        int size() const { return last - first + 1; }
        bool contains(int index) const { return index >= first && index <= last; }
        bool operator==(const PageRange&) const = default;
    };

    /// Where a page's bottom edge is in the view.
    float bottomEdgeOf(int index) const { return getContentOffset().y + pageSize.height * static_cast<float>(index); }
    void notify(const PageCallback& callback, int index);

    void checkLoadPages();
    /// Shortens a move that would uncover a page that is not loaded.
    float checkMoveY(float dy);
    /// Whether a page of the window is not loaded; if so it is on its way.
    bool isAwaited(int index);
    void checkDisplayPage(int index);
    void loadPage(int index);
    void unloadPage(int index);
    void cachePage(const VLMapPage& page);

    Size pageSize{480, 800};
    int windowLength = 7;
    PageRange window;
    std::vector<RefPtr<VLMapPage>> pages;
    /// The pictures of pages that were unloaded lately.
    std::map<int, RefPtr<VLMapPage>> cache;
};

}  // namespace vantrel2d
