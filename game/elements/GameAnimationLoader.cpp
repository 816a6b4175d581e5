/*
 * Finds, reads and drops the files behind armatures, skeletons and particle effects. Two constant
 * tables turn a group or an effect id into a name, and pathOf turns the name into a path.
 * loadedResources records the armature groups and skeletons holds the data by effect id, so a
 * repeated request reads nothing and an unload knows what to take out. Particle definitions have a
 * store of their own, which an unload leaves alone.
 */
#include "game/elements/GameAnimationLoader.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/AnimationCache.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Text.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"
#include "game/config/LevelCfg.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

using Group = GameAnimationResource;
using Effect = GameAnimation;

// Decides how getTextureFiles ends the name of a group's page: "0.pvr.z" or "0.webp". An Unlisted
// group gives no name, so an unload removes no texture for it.
enum class Page { Pvr, Webp, Unlisted };

// isNeeded points at a question to ask of the level, which spares shouldLoadResource a case for
// each group.
struct ArmatureFile {
    Group group;
    std::string_view name;
    /// What a level must hold to need it; null for always.
    bool (LevelCfg::*isNeeded)() const = nullptr;
    Page page = Page::Pvr;
};

// A group needs a row here to be loaded at all. A row with only a group and a name counts as
// needed by any level and has a Pvr page.
constexpr ArmatureFile kArmatureFiles[] = {
    {Group::CandyClearEffect1, "CandyClearEffect1"},
    {Group::ClearLockEffect, "ClearLockEffect", &LevelCfg::getContainsLock},
    {Group::JamSpread, "JamSpread", &LevelCfg::getContainsJam},
    {Group::IceClearEffect, "IceClearEffect", &LevelCfg::getContainsIce},
    {Group::CollectIceStickAni1, "CollectIceStickAni1", &LevelCfg::getContainsIceStick},
    {Group::CollectIceStickAni2, "CollectIceStickAni2", &LevelCfg::getContainsIceStick},
    {Group::SryupClearEffect, "SryupClearEffect", &LevelCfg::getContainsSryup},
    {Group::NutClearEffect, "NutClearEffect", &LevelCfg::getContainsNut},
    {Group::HintEffect, "HintEffect", nullptr, Page::Unlisted},
    {Group::CandySwapEffect, "CandySwapEffect"},
    {Group::MissileEffect, "MissileEffect", nullptr, Page::Webp},
    {Group::PortalInEffect, "PortalInEffect", &LevelCfg::getContainsPortal},
    {Group::PortalOutEffect, "PortalOutEffect", &LevelCfg::getContainsPortal},
    {Group::BalloonExplodeEffect, "BalloonExplodeEffect", &LevelCfg::getContainsBalloon},
    {Group::ClearBoxEffect, "ClearBoxEffect", &LevelCfg::getContainsGiftBox, Page::Webp},
    {Group::TileGravity, "Effect_TileGravity", &LevelCfg::getContainsWindTile},
    {Group::StarCollectEffect, "StarCollectEffect"},
    {Group::WoolEffect, "WoolEffect", &LevelCfg::getContainsWool},
    {Group::HammerEffect, "HammerEffect", nullptr, Page::Webp},
    {Group::CrossHammerEffect, "CrossHammerEffect", nullptr, Page::Webp},
    {Group::DoubleButterfly, "Effect_DoubleButterfly"},
    {Group::PreBooster, "Effect_PreBooster"},
    {Group::BoosterReady, "Effect_BoosterReady"},
    {Group::TieClearEffect1, "TieClearEffect1", &LevelCfg::getContainsTie},
    {Group::TieClearEffect2, "TieClearEffect2", &LevelCfg::getContainsTie, Page::Unlisted},
    {Group::TieClearEffect3, "TieClearEffect3", &LevelCfg::getContainsTie, Page::Unlisted},
    {Group::TieClearEffect4, "TieClearEffect4", &LevelCfg::getContainsTie, Page::Unlisted},
    {Group::TieClearEffect5, "TieClearEffect5", &LevelCfg::getContainsTie, Page::Unlisted},
    {Group::FrozenClearEffect1, "FrozenClearEffect1", &LevelCfg::getContainsFrozen},
    {Group::FrozenClearEffect3, "FrozenClearEffect3", &LevelCfg::getContainsFrozen},
    {Group::FrozenClearEffect4, "FrozenClearEffect4", &LevelCfg::getContainsFrozen},
    {Group::FrozenClearEffect5, "FrozenClearEffect5", &LevelCfg::getContainsFrozen},
    {Group::AddMovesEffect, "AddMovesEffect"},
    {Group::UnlimitedPropEffect, "UnlimitedPropEffect"},
    {Group::ButterEffect, "ButterEffect", &LevelCfg::getContainsButter},
    {Group::HatRowEffect1, "HatRowEffect1", &LevelCfg::getContainsHatRow1},
    {Group::HatRowEffect2, "HatRowEffect2", &LevelCfg::getContainsHatRow2},
    {Group::HatRowEffect3, "HatRowEffect3", &LevelCfg::getContainsHatRow3},
    {Group::HatRowEffect5, "HatRowEffect5", &LevelCfg::getContainsHatRow5},
    {Group::HatRowEffect6, "HatRowEffect6", &LevelCfg::getContainsHatRow6},
    {Group::HatColEffect1, "HatColEffect1", &LevelCfg::getContainsHatCol1},
    {Group::HatColEffect2, "HatColEffect2", &LevelCfg::getContainsHatCol2},
    {Group::HatColEffect3, "HatColEffect3", &LevelCfg::getContainsHatCol3},
    {Group::HatColEffect5, "HatColEffect5", &LevelCfg::getContainsHatCol5},
    {Group::HatColEffect6, "HatColEffect6", &LevelCfg::getContainsHatCol6},
    {Group::LevelCompleteAni, "LevelCompleteAni", nullptr, Page::Webp},
    {Group::MissileLaunchEffect, "MissileLaunchEffect"},
    {Group::UmbrellaArrivedEffect, "UmbrellaArrivedEffect"},
    {Group::BoardClearEffect, "BoardClearEffect"},
};

struct SkeletonFile {
    Effect id;
    std::string_view name;
    std::string_view folder = "GameLayer/GameAnimations";
};

// Rows may share a name, as Bomb and BigBomb do, but an id should stand here once, as the search
// takes the first match.
constexpr SkeletonFile kSkeletonFiles[] = {
    {Effect::CandyClear, "CandyClearEffect"},
    {Effect::CreateSpecial, "CreateSpecialEffect"},
    {Effect::Bomb, "BombEffect"},
    {Effect::BigBomb, "BombEffect"},
    {Effect::Rainbow, "BombRainbowAni"},
    {Effect::LevelComplete, "LevelCompleteAni"},
    {Effect::MissileLaunch, "MissileLaunchEffect"},
    {Effect::BlastCandy, "BlastCandyAni"},
    {Effect::BlastCandyExplode, "BlastCandyAni"},
    {Effect::Shrub, "ShrubAni"},
    {Effect::Bottle, "BottleAni"},
    {Effect::Wrapper, "WrapperClearEffect"},
    {Effect::BeginTarget, "BeginTargetAni", "AlertLayer/Game"},
    {Effect::Umbrella, "UmbrellaAni"},
    {Effect::Crystal, "CrystalAni"},
    {Effect::Plane, "PlaneEffect"},
    {Effect::Glass, "GlassAni"},
    {Effect::Vacuums, "Effect_Vacuums"},
    {Effect::Cloud, "Effect_Cloud"},
    {Effect::ToyBox, "ToyBoxOpenEffect"},
    {Effect::Compass, "CompassAni"},
    {Effect::Globe, "GlobeAni"},
    {Effect::Statue, "StatueAni"},
    {Effect::Laser, "LaserAni"},
    {Effect::BombMix1, "BombMixAni"},
    {Effect::BombMix2, "BombMixAni"},
    {Effect::BombMix3, "BombMixAni"},
    {Effect::BombMix4, "BombMixAni"},
    {Effect::BombMixLight, "BombMixAni"},
    {Effect::BombWave, "BombWaveAni"},
    {Effect::LineBeam, "BombRowAni"},
    {Effect::LineHit, "BombRowAni"},
    {Effect::CrossExplode, "BombRowAni"},
    {Effect::MaltoseBox, "MaltoseBoxAni"},
    {Effect::Maltose, "MaltoseAni"},
    {Effect::HABalloon, "HABalloonAni"},
    {Effect::Cotton, "CottonAni"},
    {Effect::MatchaBottle, "MatchaBottleAni"},
    {Effect::Dynamite, "Effect_BoomBox"},
    {Effect::PuzzlePiece, "PizzaPieceAni"},
    {Effect::Toaster, "ElementToaster"},
    {Effect::Bread, "ElementBread"},
};

const ArmatureFile* findArmatureFile(Group group) {
    const auto* found = std::ranges::find(kArmatureFiles, group, &ArmatureFile::group);
    return found == std::end(kArmatureFiles) ? nullptr : found;
}

/// Every effect has a folder of its own name.
std::string pathOf(std::string_view name, std::string_view folder = "GameLayer/GameAnimations") {
    // The extension is left to the caller: "ShrubAni" gives
    // "GameLayer/GameAnimations/ShrubAni/ShrubAni".
    return std::string(folder).append("/").append(name).append("/").append(name);
}

}  // namespace

// The name can differ from the group's: TileGravity gives "Effect_TileGravity". A group without a
// row gives an empty string.
std::string GameAnimationLoader::getArmatureName(Group group) {
    const ArmatureFile* file = findArmatureFile(group);
    return file ? std::string(file->name) : std::string();
}

std::string GameAnimationLoader::getArmatureJsonFile(Group group) {
    const ArmatureFile* file = findArmatureFile(group);
    return file ? pathOf(file->name) + ".armature.json" : std::string();
}

// The unload removes textures by these names, so they have to match the names under which the
// pages are cached.
std::vector<std::string> GameAnimationLoader::getTextureFiles(Group group) {
    const ArmatureFile* file = findArmatureFile(group);
    if (!file || file->page == Page::Unlisted) return {};

    std::vector<std::string> files;
    if (group == Group::CandyClearEffect1) {
        // This group has five pages: those of CandyClearEffect6, 5, 3 and 2, then its own from the
        // line after the block. The 0 numbers the page, so the first name ends in
        // "CandyClearEffect60.pvr.z".
        for (int color : {6, 5, 3, 2}) files.push_back(pathOf(format("CandyClearEffect%d", color)) + "0.pvr.z");
    }
    files.push_back(pathOf(file->name) + (file->page == Page::Webp ? "0.webp" : "0.pvr.z"));
    return files;
}

// Without a level the answer is no. A group without a row gets a yes, but loadResource then finds
// no file for it and returns.
bool GameAnimationLoader::shouldLoadResource(const LevelCfg* cfg, Group group) {
    if (!cfg) return false;
    const ArmatureFile* file = findArmatureFile(group);
    // The outer parentheses are needed, because a call binds tighter than ->*.
    return !file || !file->isNeeded || (cfg->*file->isNeeded)();
}

std::string GameAnimationLoader::getSkeletonAnimationFile(Effect id) {
    const auto* file = std::ranges::find(kSkeletonFiles, id, &SkeletonFile::id);
    return file == std::end(kSkeletonFiles) ? std::string() : pathOf(file->name, file->folder);
}

// A group is recorded only after its file has been added, and one without a file is not recorded,
// so an unload meets only groups that have a row.
void GameAnimationLoader::loadResource(Group group) {
    if (isLoadedResource(group)) return;
    const std::string file = getArmatureJsonFile(group);
    if (file.empty()) return;
    animationCache().addArmatureFile(file);
    loadedResources.insert(group);
}

void GameAnimationLoader::unloadAllLoadedResources() {
    for (Group group : loadedResources) {
        animationCache().removeArmatureFile(getArmatureJsonFile(group));
        for (const std::string& texture : getTextureFiles(group)) textures().remove(texture);
    }
    // Cleared after the loop, which must not lose entries while it runs. The skeletons are then
    // taken from the front one by one, because each call erases its entry and would spoil the
    // iterator of a plain loop.
    loadedResources.clear();
    while (!skeletons.empty()) unloadSpineAnimationFileInfo(skeletons.begin()->first);
}

void GameAnimationLoader::loadSkeletonAnimationFileInfo(Effect id) {
    if (skeletons.contains(id)) return;
    const std::string path = getSkeletonAnimationFile(id);
    if (path.empty()) return;
    // Several effects are clips of one file, which is read once; each keeps mixes of its own.
    const auto sameFile =
        std::ranges::find(skeletons, path + ".json", [](const auto& entry) { return entry.second.data->getFile(); });
    // With Bomb already held, BigBomb asks for the same BombEffect.json and takes over that data,
    // so neither the json nor the atlas is read again.
    SkeletonData* data = sameFile != skeletons.end() ? sameFile->second.data.get() : nullptr;
    if (!data) data = SkeletonData::readJson(path + ".json", make<Atlas>(path + ".atlas"), px(1));
    // A failed read leaves no entry, so the next request tries again, and the search above can use
    // the data of any entry without a null check.
    if (data) skeletons[id] = {data, make<MixTable>()};
}

void GameAnimationLoader::unloadSpineAnimationFileInfo(Effect id) {
    const auto held = skeletons.find(id);
    if (held == skeletons.end()) return;
    // Has to be read before the erase, which gives up the entry's hold on the data. The first page
    // decides the extension, so the atlas needs at least one.
    const bool isWebp = held->second.data->getAtlas()->getPageFiles().front().ends_with(".webp");
    skeletons.erase(held);
    // The id was passed by value, so it is still good here even when it came from the key of the
    // erased entry.
    textures().remove(getSkeletonAnimationFile(id) + (isWebp ? ".webp" : ".png"));
}

// Null when the id has no file or the read failed. The pointer leads into skeletons, so it must
// not be used once the id is unloaded.
const GameAnimationLoader::Skeleton* GameAnimationLoader::findOrLoad(Effect id) {
    loadSkeletonAnimationFileInfo(id);
    const auto held = skeletons.find(id);
    return held == skeletons.end() ? nullptr : &held->second;
}

SkeletonData* GameAnimationLoader::getSkeletonData(Effect id) {
    const Skeleton* skeleton = findOrLoad(id);
    return skeleton ? skeleton->data.get() : nullptr;
}

// Loads the skeleton itself if need be, so it does not matter whether this or getSkeletonData is
// called first.
MixTable* GameAnimationLoader::getSkeletonAnimationStateData(Effect id) {
    const Skeleton* skeleton = findOrLoad(id);
    return skeleton ? skeleton->mixes.get() : nullptr;
}

// Whatever readMap returns is kept under the file name, so later changes to the file are not seen.
void GameAnimationLoader::saveParticleData(const std::string& file) {
    if (!particleDataCache.contains(file)) particleDataCache.emplace(file, plist::readMap(file));
}

// Saving first makes sure that at() finds the key. The caller gets a reference into the store, not
// a copy.
const ValueMap& GameAnimationLoader::getCachedParticleData(const std::string& file) {
    saveParticleData(file);
    return particleDataCache.at(file);
}

}  // namespace game
