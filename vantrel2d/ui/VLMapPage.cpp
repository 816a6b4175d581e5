/*
 * Keeps one page's picture, which load makes at once and loadAsync brings later as an image.
 * showInMap turns that image into a sprite and adds it to the map. unload drops both and cancels a
 * pending load, and the unloaded flag makes a late result go unused.
 */
#include "vantrel2d/ui/VLMapPage.h"

#include "engine/render/TextureCache.h"
#include "vantrel2d/service/VLImageHelper.h"

namespace vantrel2d {

void VLMapPage::load() {
    unloaded = false;
    // While loadAsync is pending this does nothing, so a caller that needs the sprite at once must
    // call cancelLoading first.
    if (sprite || loading) return;
    sprite = make<Sprite>(textureFile);
    textures().remove(textureFile);  // so that the texture goes when the sprite does
}

void VLMapPage::loadAsync() {
    unloaded = false;
    if (sprite || image || loading) return;
    loading = true;
    VLImageHelper::sharedInstance()->loadImageAsync(textureFile, this,
                                                    [this](Image* decoded) { didLoadImage(decoded); });
}

void VLMapPage::cancelLoading() {
    if (std::exchange(loading, false)) VLImageHelper::sharedInstance()->unbindLoadImageAsync(textureFile, this);
}

void VLMapPage::didLoadImage(Image* decoded) {
    loading = false;
    if (unloaded) return;
    image = decoded;
    if (didLoadCallback) didLoadCallback(this);
}

void VLMapPage::unload() {
    unloaded = true;
    cancelLoading();
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
    image = nullptr;
}

bool VLMapPage::loadFromCache(const VLMapPage* other) {
    if (!other || (!other->sprite && !other->image)) return false;
    // Both pages then hold the same sprite, so unloading either one takes it off the map.
    if (other->sprite)
        sprite = other->sprite;
    else
        image = other->image;
    unloaded = false;
    return true;
}

bool VLMapPage::createCache(const VLMapPage* other) {
    if (other) index = other->index;
    return loadFromCache(other);
}

bool VLMapPage::showInMap(Node* map, Size pageSize) {
    if (!map) return false;
    if (sprite && sprite->getParent()) return true;
    if (!sprite && image) sprite = make<Sprite>(make<Texture>(image->getPixels()));
    image = nullptr;
    if (!sprite) return false;

    sprite->setScale(imageScale);
    // With pages 800 high, page 2 has its bottom edge at 1600.
    sprite->place(Anchor::Bottom, pageSize.at(0.5f, static_cast<float>(index)));
    map->addChild(sprite);
    return true;
}

}  // namespace vantrel2d
