#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/Prelude.h"

namespace engine {
class Atlas;
}

namespace game {

/// The skeletons of the interface.
enum class UISpineFileID {
    None = 0,
    BuildHelp = 1,
    PigFull = 2,
    Lives = 3,
    Cat = 4,
    GirlInPlayOn = 5,
    GirlPlaud = 6,
    BuyBoosterLight = 7,
    GetSilver = 8,
    MonthlyBonus = 9,
    RoomUnlock = 10,
    UnlockNewRoom = 11,
};

/// No clip has a number: callers play them by name.
enum class UISpineAnimationID {};

/// Where the interface's skeletons are.
class UISpineRes {
public:
    UISpineRes() = delete;

    /// The path without a suffix; empty for an unlisted id.
    static std::string getFilePrefix(UISpineFileID fileID);
    static std::string getAnimationName(UISpineAnimationID) { return {}; }
};

/// One skeleton with its pictures, which leave the texture cache with it.
class UISpineData : public Ref {
public:
    /// Null when the files cannot be read.
    static UISpineData* createJson(UISpineFileID fileID);
    static UISpineData* createBinary(UISpineFileID fileID);
    UISpineData(UISpineFileID fileID, SkeletonData* skeleton);
    ~UISpineData() override;

    UISpineFileID getFileID() const { return fileID; }
    Atlas* getAtlas() const;
    SkeletonData* getSkeletonData() const { return skeletonData; }
    bool isEmpty() const { return !skeletonData; }
    void unloadTexture();

private:
    UISpineFileID fileID;
    RefPtr<SkeletonData> skeletonData;
};

/// A playing skeleton of the interface.
class UISpineAnimation : public SkeletonAnimation {
public:
    /// Fails for null data.
    bool init(UISpineData* source);

    using SkeletonAnimation::setAnimation;
    void setAnimation(UISpineAnimationID clip, bool loop) { setAnimation(UISpineRes::getAnimationName(clip), loop); }

    UISpineData* getSpineData() const { return spineData; }
    UISpineFileID getFileID() const { return spineData ? spineData->getFileID() : UISpineFileID::None; }

private:
    RefPtr<UISpineData> spineData;
};

/// Hands out the interface's skeletons, reading each file once. Screens go through `UIEffects`, which also unloads.
class UISpineLoader {
public:
    static UISpineLoader* sharedInstance();

    /// A spare animation if there is one, else a new one. Null when the file cannot be loaded.
    UISpineAnimation* getAnimation(UISpineFileID fileID) { return getAnimationJson(fileID); }
    UISpineAnimation* getAnimationJson(UISpineFileID fileID);
    UISpineAnimation* getAnimationBinary(UISpineFileID fileID);

    void loadJson(UISpineFileID fileID) { load(fileID, UISpineData::createJson); }
    void loadBinary(UISpineFileID fileID) { load(fileID, UISpineData::createBinary); }
    bool isLoaded(UISpineFileID fileID) const { return loaded.contains(fileID); }
    /// Animations that are on screen play on.
    void unload(UISpineFileID fileID);

    /// Takes an animation off the stage and keeps it as a spare, of which there are up to five for a file.
    void removeAndCacheAnimation(UISpineAnimation* animation);

private:
    using Reader = UISpineData* (*)(UISpineFileID);

    void load(UISpineFileID fileID, Reader read);
    UISpineAnimation* animationOf(UISpineFileID fileID, Reader read);

    std::map<UISpineFileID, RefPtr<UISpineData>> loaded;
    std::map<UISpineFileID, std::deque<RefPtr<UISpineAnimation>>> spares;
};

}  // namespace game
