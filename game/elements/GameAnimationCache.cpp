/*
 * Hands out armatures and skeleton animations by effect id, and reads ahead what a level will use.
 * The tables tie an id to its armature group and movement, while the loader knows the files and
 * remembers what is loaded. loadResources fills the loader for a level and unloadResources empties
 * it; the create methods load on demand, so they also work without a preload. createArmature
 * starts no movement: playAnimation does that from the same table row, so both should get the same
 * id.
 */
#include "game/elements/GameAnimationCache.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Singleton.h"
#include "engine/render/FrameAnimation.h"
#include "game/config/BoostID.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/elements/GameAnimationLoader.h"

namespace game {
namespace {

using Group = GameAnimationResource;
using Effect = GameAnimation;

constexpr bool kLoops = true;

// Ties an effect id to the group that holds its armature and to the movement that playAnimation
// starts. Ids may share a group: JamSpread1 and JamSpread2 differ only in the movement.
struct ArmatureEffect {
    Effect id;
    Group group;
    /// Empty where the caller chooses.
    std::string_view movement = {};
    bool loops = false;
};

// An id without a row has no armature here. For LockClear and GiftBox the movement is only the
// front of a name, to which playAnimation adds a number.
constexpr ArmatureEffect kArmatureEffects[] = {
    {Effect::CandyClear, Group::CandyClearEffect1, "CandyClearEffect1"},
    {Effect::LockClear, Group::ClearLockEffect, "Level"},
    {Effect::JamSpread1, Group::JamSpread, "JamSpread_1"},
    {Effect::JamSpread2, Group::JamSpread, "JamSpread_2"},
    {Effect::Ice, Group::IceClearEffect, "IceClearEffect"},
    {Effect::CollectIceStick1, Group::CollectIceStickAni1},
    {Effect::CollectIceStick2, Group::CollectIceStickAni2},
    {Effect::Sryup, Group::SryupClearEffect, "SryupClearEffect"},
    {Effect::Nut, Group::NutClearEffect, "NutClearEffect"},
    {Effect::HintVertical, Group::HintEffect, "HintVerticalEffect", kLoops},
    {Effect::HintHorizontal, Group::HintEffect, "HintHorizontalEffect", kLoops},
    {Effect::CandySwap, Group::CandySwapEffect, "Long"},
    {Effect::CandySwapTurned, Group::CandySwapEffect, "Long"},
    {Effect::PortalInIdle, Group::PortalInEffect, "Level1", kLoops},
    {Effect::PortalInPass, Group::PortalInEffect, "Level2"},
    {Effect::PortalOutIdle, Group::PortalOutEffect, "Level1", kLoops},
    {Effect::PortalOutPass, Group::PortalOutEffect, "Level2"},
    {Effect::BalloonExplode, Group::BalloonExplodeEffect, "BalloonExplodeEffect"},
    {Effect::GiftBox, Group::ClearBoxEffect, "ClearBoxEffect"},
    {Effect::TileGravity, Group::TileGravity, "Effect_TileGravity"},
    {Effect::StarCollect, Group::StarCollectEffect, "StarCollectEffect"},
    {Effect::Wool, Group::WoolEffect},
    {Effect::Hammer, Group::HammerEffect, "HammerEffect"},
    {Effect::CrossHammer, Group::CrossHammerEffect, "CrossHammerEffect"},
    {Effect::DoubleButterfly, Group::DoubleButterfly, "Effect_DoubleButterfly"},
    {Effect::PreBooster, Group::PreBooster, "Effect_PreBooster"},
    {Effect::BoosterReady, Group::BoosterReady, "Effect_BoosterReady", kLoops},
    {Effect::TieClear, Group::TieClearEffect1, "Clear"},
    {Effect::TieClearAll2, Group::TieClearEffect2, "ClearAll"},
    {Effect::TieClearAll3, Group::TieClearEffect3, "ClearAll"},
    {Effect::TieClearAll4, Group::TieClearEffect4, "ClearAll"},
    {Effect::TieClearAll5, Group::TieClearEffect5, "ClearAll"},
    {Effect::FrozenClear1, Group::FrozenClearEffect1, "FrozenClearEffect"},
    {Effect::FrozenClear3, Group::FrozenClearEffect3, "FrozenClearEffect"},
    {Effect::FrozenClear4, Group::FrozenClearEffect4, "FrozenClearEffect"},
    {Effect::FrozenClear5, Group::FrozenClearEffect5, "FrozenClearEffect"},
    {Effect::AddMoves, Group::AddMovesEffect, "AddMovesEffect"},
    {Effect::UnlimitedProp, Group::UnlimitedPropEffect, "UnlimitedPropEffect", kLoops},
    {Effect::ButterClear, Group::ButterEffect, "Clear"},
    {Effect::ButterSpread, Group::ButterEffect, "Spread"},
    {Effect::LevelComplete, Group::LevelCompleteAni},
    {Effect::MissileLaunch, Group::MissileLaunchEffect, "Bomb"},
    {Effect::UmbrellaArrived, Group::UmbrellaArrivedEffect, "UmbrellaArrivedEffect"},
    {Effect::BoardClear, Group::BoardClearEffect},
};

// Preloaded whatever the level holds. An id such as CandyClear can stand here and in
// kArmatureEffects, as its skeleton and its armature are loaded apart.
constexpr Effect kCommonSkeletons[] = {
    Effect::CandyClear,    Effect::CreateSpecial, Effect::Bomb,     Effect::LineBeam,     Effect::BigBomb,
    Effect::MissileLaunch, Effect::BombMix2,      Effect::BombMix1, Effect::BombMix3,     Effect::BombMix4,
    Effect::BombMixLight,  Effect::BombWave,      Effect::LineHit,  Effect::CrossExplode, Effect::Rainbow,
    Effect::BeginTarget,   Effect::LevelComplete,
};

/// Each is preloaded if the level needs it, which for the first ten is always.
constexpr Group kPreloadedGroups[] = {
    Group::HintEffect,          Group::MissileEffect,       Group::StarCollectEffect,    Group::HammerEffect,
    Group::CrossHammerEffect,   Group::DoubleButterfly,     Group::PreBooster,           Group::BoosterReady,
    Group::AddMovesEffect,      Group::CandySwapEffect,     Group::ClearLockEffect,      Group::JamSpread,
    Group::CollectIceStickAni1, Group::CollectIceStickAni2, Group::IceClearEffect,       Group::SryupClearEffect,
    Group::NutClearEffect,      Group::PortalInEffect,      Group::BalloonExplodeEffect, Group::ClearBoxEffect,
    Group::TileGravity,         Group::WoolEffect,          Group::TieClearEffect1,      Group::TieClearEffect2,
    Group::TieClearEffect3,     Group::TieClearEffect4,     Group::TieClearEffect5,      Group::FrozenClearEffect1,
    Group::FrozenClearEffect3,  Group::FrozenClearEffect4,  Group::FrozenClearEffect5,   Group::ButterEffect,
    Group::HatRowEffect1,       Group::HatRowEffect2,       Group::HatRowEffect3,        Group::HatRowEffect5,
    Group::HatRowEffect6,       Group::HatColEffect1,       Group::HatColEffect2,        Group::HatColEffect3,
    Group::HatColEffect5,       Group::HatColEffect6,
};

const ArmatureEffect* findArmatureEffect(Effect id) {
    const auto* found = std::ranges::find(kArmatureEffects, id, &ArmatureEffect::id);
    return found == std::end(kArmatureEffects) ? nullptr : found;
}

// The answer comes from the current user's data, so it can differ between users on the same level.
bool unlocksBooster(const LevelCfg& cfg) {
    UserData* user = DataManager::currentUser();
    return user->shouldGuideBoost(cfg.getLevelID(), BoostID::CrossHammer) ||
           user->shouldGuideBoost(cfg.getLevelID(), BoostID::Hammer);
}

}  // namespace

GameAnimationCache* GameAnimationCache::sharedInstance() { return &singleton<GameAnimationCache>(); }

GameAnimationCache::GameAnimationCache() : loader(makeOwned<GameAnimationLoader>()) {}

// The config is compared by pointer, so a repeated call for the same object returns at once.
// Moving to another level unloads nothing by itself: groups stay loaded until unloadResources.
// Null only forgets the level.
void GameAnimationCache::loadResources(const LevelCfg* cfg) {
    if (cfg == levelCfg.get()) return;
    levelCfg = cfg;
    if (!cfg) return;

    for (Effect id : kCommonSkeletons) loader->preloadSpineAnimation(id);
    if (cfg->getContainsUmbrella()) loader->preloadSpineAnimation(Effect::Umbrella);
    for (Group group : kPreloadedGroups) {
        if (GameAnimationLoader::shouldLoadResource(cfg, group)) loader->loadResource(group);
    }
    // The loader's table sets no condition for this group or the two below, so shouldLoadResource
    // would say yes for any level. That is why they are tested here and not listed in
    // kPreloadedGroups.
    if (unlocksBooster(*cfg)) loader->loadResource(Group::UnlimitedPropEffect);
    // These would come on first use, in the middle of a move; read them now where the level has the pieces.
    if (cfg->getContainsUmbrella()) loader->loadResource(Group::UmbrellaArrivedEffect);
    if (cfg->getContainsBoard()) loader->loadResource(Group::BoardClearEffect);
}

// The level has to be forgotten too: with the old pointer still held, loadResources would return
// early for the same level and preload nothing.
void GameAnimationCache::unloadResources() {
    levelCfg = nullptr;
    loader->unloadAllLoadedResources();
    frameAnimations().clear();
}

// The armature is made from a name alone, so the file that defines the name has to be loaded
// first.
Armature* GameAnimationCache::createArmatureOf(Group group) {
    loader->loadResource(group);
    return make<Armature>(GameAnimationLoader::getArmatureName(group));
}

Armature* GameAnimationCache::createArmature(Effect id) {
    const ArmatureEffect* effect = findArmatureEffect(id);
    if (!effect) return nullptr;
    // The ClearAll groups list no texture page of their own in the loader's table, and the group
    // of TieClearEffect1 is loaded along with them. The range test relies on the enum keeping
    // TieClearAll2 to TieClearAll5 together.
    if (id >= Effect::TieClearAll2 && id <= Effect::TieClearAll5) loader->loadResource(Group::TieClearEffect1);
    return createArmatureOf(effect->group);
}

// Removal is arranged before the row is looked up, so it also holds where the caller picks the
// movement, as for Wool, and nothing is started here.
void GameAnimationCache::playAnimation(Effect id, Armature* armature, bool removeWhenDone, int param) {
    if (!armature) return;
    if (removeWhenDone) armature->removeOnComplete();

    const ArmatureEffect* effect = findArmatureEffect(id);
    if (!effect || effect->movement.empty()) return;
    std::string movement(effect->movement);
    // Other levels are pulled into range: 0 plays "Level1" and 3 plays "Level2".
    if (id == Effect::LockClear) movement += std::to_string(std::clamp(param, 1, 2));
    // Not clamped, so the armature needs a movement for the level given: 2 asks for
    // "ClearBoxEffect2".
    if (id == Effect::GiftBox) movement += std::to_string(param);
    armature->play(movement, effect->loops, Armature::kDefaultBlend);
}

Armature* GameAnimationCache::createHatArmature(ElementColor color, bool isCol) {
    // There are no white hats, so the five groups of each sort skip that colour.
    const int number = std::clamp(static_cast<int>(color), 1, 6);
    // With White at 4, as the group numbers imply, colours 1, 2 and 3 give places 0, 1 and 2,
    // while 5 and 6 give 3 and 4. White itself gives 3, the same as colour 5.
    const int place = number > static_cast<int>(ElementColor::White) ? number - 2 : number - 1;
    const Group first = isCol ? Group::HatColEffect1 : Group::HatRowEffect1;
    // Counts on from the first group, so the enum has to keep the five groups of each sort in one
    // run and in this order.
    return createArmatureOf(static_cast<Group>(static_cast<int>(first) + place));
}

Armature* GameAnimationCache::createMissileArmature() { return createArmatureOf(Group::MissileEffect); }

// The first call loads the skeleton if need be. Null data means that the id has no file or that
// reading it failed.
SkeletonAnimation* GameAnimationCache::createSpineAnimationWithType(Effect id) {
    SkeletonData* data = loader->getSkeletonData(id);
    return data ? make<SkeletonAnimation>(data, loader->getSkeletonAnimationStateData(id)) : nullptr;
}

// The result refers to the loader's own store, which unloadResources does not empty.
const ValueMap& GameAnimationCache::getCachedParticleData(const std::string& plist) {
    return loader->getCachedParticleData(plist);
}

}  // namespace game
