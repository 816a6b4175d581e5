/*
 * Reads the interface's skeletons from an atlas and a JSON or binary file, and hands out
 * animations of them. The data of an id is read once and kept; animations that are given back go
 * into a small pool, which is tried before a new one is made. Each animation holds a reference to
 * its data, so unloading an id only drops the loader's share. The textures leave the cache when
 * the last holder lets go and the data is destroyed.
 */
#include "game/ui/UISpineLoader.h"

#include <array>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Singleton.h"
#include "engine/render/TextureCache.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/value/Autoreleased.h"

namespace game {
namespace {

/// By id, from 1.
constexpr std::array kPrefixes{
    "AlertLayer/Build/BuildHelpAni/BuildHelpAni",
    "MainMenuLayer/PigFullEffect/PigFullEffect",
    "AlertLayer/Store/LivesAni/LivesAni",
    "AlertLayer/Store/CatAni/CatAni",
    "AlertLayer/Game/GirlAniInPlayOn/GirlAniInPlayOn",
    "GameLayer/GameAnimations/GirlPlaudAni/GirlPlaudAni",
    "AlertLayer/BuyBoosterLight/BuyBoosterLight",
    "GameLayer/GameAnimations/GetSilverAni/GetSilverAni",
    "AlertLayer/DailyBonus/Effect_MonthlyBonus/Effect_MonthlyBonus",
    "AlertLayer/Build/RoomUnlockAni/RoomUnlockAni",
    "AlertLayer/Build/UnlockNewRoomAni/UnlockNewRoomAni",
};

constexpr std::size_t kMostSpares = 5;

// The two formats differ only in suffix and reader. For Cat the paths are
// "AlertLayer/Store/CatAni/CatAni" with ".json" or ".skel", and the same ".atlas" for both.
UISpineData* readData(UISpineFileID fileID, const char* suffix, decltype(SkeletonData::readJson)* readSkeleton) {
    const std::string prefix = UISpineRes::getFilePrefix(fileID);
    if (prefix.empty()) return nullptr;
    SkeletonData* skeleton = readSkeleton(prefix + suffix, make<Atlas>(prefix + ".atlas"), px(1));
    return skeleton ? make<UISpineData>(fileID, skeleton) : nullptr;
}

}  // namespace

std::string UISpineRes::getFilePrefix(UISpineFileID fileID) {
    // None is 0 and wraps round to the largest std::size_t, so it fails the same test as an id
    // past the last row.
    const auto index = static_cast<std::size_t>(fileID) - 1;
    return index < kPrefixes.size() ? kPrefixes[index] : "";
}

UISpineData* UISpineData::createJson(UISpineFileID fileID) { return readData(fileID, ".json", SkeletonData::readJson); }

UISpineData* UISpineData::createBinary(UISpineFileID fileID) {
    return readData(fileID, ".skel", SkeletonData::readBinary);
}

UISpineData::UISpineData(UISpineFileID fileID, SkeletonData* skeleton) : fileID(fileID), skeletonData(skeleton) {}

// The body runs before the members are destroyed, so the skeleton can still name its atlas.
UISpineData::~UISpineData() { unloadTexture(); }

Atlas* UISpineData::getAtlas() const { return skeletonData ? skeletonData->getAtlas() : nullptr; }

void UISpineData::unloadTexture() {
    const Atlas* atlas = getAtlas();
    auto* cache = existingSingleton<TextureCache>();
    if (!atlas || !cache) return;
    const int pages = static_cast<int>(atlas->getLayout().pages.size());
    for (int page = 0; page < pages; ++page) cache->remove(atlas->getPageTexture(page));
}

bool UISpineAnimation::init(UISpineData* source) {
    // This reference keeps the skeleton data alive while the animation uses it, even after the
    // loader has unloaded the id.
    spineData = source;
    return source && SkeletonAnimation::init(source->getSkeletonData());
}

UISpineLoader* UISpineLoader::sharedInstance() { return &singleton<UISpineLoader>(); }

UISpineAnimation* UISpineLoader::getAnimationJson(UISpineFileID fileID) {
    return animationOf(fileID, UISpineData::createJson);
}

UISpineAnimation* UISpineLoader::getAnimationBinary(UISpineFileID fileID) {
    return animationOf(fileID, UISpineData::createBinary);
}

UISpineAnimation* UISpineLoader::animationOf(UISpineFileID fileID, Reader read) {
    // The pool goes by id alone, so a spare may have been made from either format, whichever
    // reader was passed.
    if (auto& pool = spares[fileID]; !pool.empty()) {
        // Taken over before pop_front drops the pool's reference; the other way round the spare
        // could be destroyed first.
        UISpineAnimation* spare = autoreleased(pool.front());
        pool.pop_front();
        return spare;
    }
    load(fileID, read);
    return isLoaded(fileID) ? make<UISpineAnimation>(loaded.at(fileID).get()) : nullptr;
}

void UISpineLoader::load(UISpineFileID fileID, Reader read) {
    // The first format read stays: once an id is loaded, a reader for the other format is not
    // called.
    if (isLoaded(fileID)) return;
    if (UISpineData* data = read(fileID)) loaded.emplace(fileID, data);
}

void UISpineLoader::unload(UISpineFileID fileID) {
    loaded.erase(fileID);
    // Spares hold the data too, so they have to go as well before its textures can leave the
    // cache.
    spares.erase(fileID);
}

void UISpineLoader::removeAndCacheAnimation(UISpineAnimation* animation) {
    if (!animation) return;
    // Pooled before it leaves its parent, whose reference may be the last one. When the pool is
    // full, the animation is only taken off the stage.
    if (auto& pool = spares[animation->getFileID()]; pool.size() < kMostSpares) pool.emplace_back(animation);
    animation->removeFromParent();
}

}  // namespace game
