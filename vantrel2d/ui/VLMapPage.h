#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// One picture of a `VLMapLayer`. It is nothing, then a decoded image, then a sprite, and nothing again once unloaded.
class VLMapPage : public Ref {
public:
    VLMapPage() = default;
    VLMapPage(int pageIndex, std::string file, float scale)
        : index(pageIndex), imageScale(scale), textureFile(std::move(file)) {}

    /// Called when `loadAsync` has brought the image, or failed to.
    std::function<void(VLMapPage*)> didLoadCallback;

    int getPageIndex() const { return index; }
    const std::string& getTextureFile() const { return textureFile; }
    bool isLoaded() const { return !unloaded && (sprite || image); }
    bool isLoading() const { return loading; }
    bool isDisplayed() const { return !unloaded && sprite && sprite->getParent(); }

    void load();
    void loadAsync();
    void cancelLoading();
    void unload();
    void didLoadImage(Image* decoded);

    /// Shares the other page's sprite, or else its image; false when it has neither.
    bool loadFromCache(const VLMapPage* other);
    /// The same, taking its index too.
    bool createCache(const VLMapPage* other);

    /// Adds the picture to the map at its place; false while there is none.
    bool showInMap(Node* map, Size pageSize);

private:
    int index = 0;
    float imageScale = 1;
    std::string textureFile;
    RefPtr<Sprite> sprite;
    RefPtr<Image> image;
    bool loading = false;
    bool unloaded = false;
};

}  // namespace vantrel2d
