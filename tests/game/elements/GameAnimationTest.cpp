/*
 * Checks that the shared animation cache can build the game's effects and that it loads and frees
 * their resources at the right moment. One test builds effects one after another and then reads
 * the list of missing assets. The others load a level, build an effect on demand or unload, and
 * ask the loader or the sprites on stage what became of it.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/GameAnimationLoader.h"
#include "tests/game/elements/SpriteTest.h"

namespace game {
namespace {

using Group = GameAnimationResource;

class LevelAnimations : public SpriteTest {
protected:
    static GameAnimationCache& cache() { return *GameAnimationCache::sharedInstance(); }
    static bool isLoaded(Group group) { return cache().getLoader()->isLoadedResource(group); }
};

TEST_F(LevelAnimations, EveryEffectHasItsFilesAndItsMovement) {
    // The walk goes by number from 1 to Bread, so an effect is covered only while its number lies
    // in that range.
    for (int number = 1; number <= static_cast<int>(GameAnimation::Bread); ++number) {
        const auto id = static_cast<GameAnimation>(number);
        Armature* armature = cache().createArmature(id);
        // The syrup's and the nut's sprites choose a movement by their level.
        if (id != GameAnimation::Sryup && id != GameAnimation::Nut) cache().playAnimation(id, armature, true);
        // The two particle effects must yield neither a spine animation nor an armature. For the
        // others one of the two is enough.
        const bool isParticles = id == GameAnimation::ChocolateClear || id == GameAnimation::WrapperShreds;
        EXPECT_NE(cache().createSpineAnimationWithType(id) || armature, isParticles) << number;
    }
    for (int color : {1, 2, 3, 5, 6}) {
        for (bool isCol : {false, true}) {
            const Armature* hat = cache().createHatArmature(static_cast<ElementColor>(color), isCol);
            ASSERT_NE(hat, nullptr);
            EXPECT_EQ(hat->getSkeletonData()->getDocument().name,
                      format("Hat%sEffect%d", isCol ? "Col" : "Row", color));
        }
    }
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>());
}

TEST_F(LevelAnimations, ALevelPreloadsWhatItHoldsAndTheRestComesOnFirstUse) {
    cache().loadResources(levelOf("l1101 R+="));
    EXPECT_TRUE(isLoaded(Group::HintEffect) && isLoaded(Group::ClearLockEffect) && isLoaded(Group::IceClearEffect));
    EXPECT_FALSE(isLoaded(Group::CollectIceStickAni1) || isLoaded(Group::TieClearEffect1));

    cache().createArmature(GameAnimation::TieClearAll2);
    // Asking for TieClearAll2 alone brings in both tie groups.
    EXPECT_TRUE(isLoaded(Group::TieClearEffect2) && isLoaded(Group::TieClearEffect1));
    cache().unloadResources();
    EXPECT_FALSE(isLoaded(Group::HintEffect));
}

TEST_F(LevelAnimations, UmbrellaAndBoardEffectsAreReadAheadOnlyWhereTheLevelHasThem) {
    const LevelCfg* plain = levelOf("R R");
    // Any level may call for them; the cache reads them ahead only where the pieces are.
    EXPECT_TRUE(GameAnimationLoader::shouldLoadResource(plain, Group::UmbrellaArrivedEffect));
    EXPECT_TRUE(GameAnimationLoader::shouldLoadResource(plain, Group::BoardClearEffect));
    EXPECT_FALSE(GameAnimationLoader::shouldLoadResource(plain, Group::IceClearEffect));
    EXPECT_FALSE(GameAnimationLoader::shouldLoadResource(nullptr, Group::HintEffect));
    cache().loadResources(plain);
    // Both groups passed shouldLoadResource, yet loadResources leaves them out for a plain level:
    // the two are separate rules.
    EXPECT_FALSE(isLoaded(Group::UmbrellaArrivedEffect) || isLoaded(Group::BoardClearEffect));
    cache().unloadResources();

    cache().loadResources(levelOf("R 17 R+r0b120"));
    EXPECT_TRUE(isLoaded(Group::UmbrellaArrivedEffect) && isLoaded(Group::BoardClearEffect));
    cache().unloadResources();
}

TEST_F(LevelAnimations, AnEffectOnStageOutlivesTheUnloadingAndRemovesItself) {
    Scene* scene = director().getRunningScene();
    // The RefPtr keeps the armature alive after it has left the scene, so getParent can still be
    // asked. The bomb is a plain pointer and relies on the scene to hold it.
    const RefPtr lock = scene->addChild(cache().createArmature(GameAnimation::LockClear));
    cache().playAnimation(GameAnimation::LockClear, lock, true, 3);
    EXPECT_EQ(lock->getCurrentMovement(), "Level2");
    auto* bomb = scene->addChild(cache().createSpineAnimationWithType(GameAnimation::Bomb));

    cache().unloadResources();
    session.wait(1);
    EXPECT_EQ(lock->getParent(), nullptr);
    EXPECT_TRUE(bomb->hasClip("Explode"));
}

}  // namespace
}  // namespace game
