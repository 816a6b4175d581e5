/*
 * Tests the effects that screens share, each against a running game session. The first tests go
 * from file ids to animations: each id must give its clips, textures must be gone once the effects
 * are, an unreadable skeleton must be refused and a spare one reused. The others put nodes or
 * actions into play, let a set time pass and compare exact positions, lengths or counts. The
 * fixture's session supplies that time, so nothing moves between its waits.
 */
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "game/app/LoadingCloud.h"
#include "game/ui/DashLine.h"
#include "game/ui/MoveActions.h"
#include "game/ui/UIEffects.h"
#include "tests/game/ui/WidgetTest.h"

namespace game {
namespace {

using Effects = WidgetTest;
using Clips = std::vector<std::string>;

TEST_F(Effects, EveryFileHasItsClipsAndLeavesWithItsScreen) {
    // Row i holds the clips of id i + 1, so the rows have to keep the order of the ids. A new id
    // needs its row here and a higher bound in the loop below.
    const Clips skeletons[] = {{"BuildHelpAni"},
                               {"Wait", "Full", "Shake"},
                               {"LivesAni"},
                               {"Wait"},
                               {"Wait"},
                               {"Enter", "Wait"},
                               {"BuyBoosterLight"},
                               {"GetSilverAni"},
                               {"Show", "Open", "Opened"},
                               {"Idle", "Show"},
                               {"Light"}};
    const Clips armatures[] = {{"LivesVideoReminder"},
                               {"RewardStarsExplode"},
                               {"MapItemLight"},
                               {"SmallShow", "BigShow", "SmallOpen", "BigOpen"},
                               {"SilverUseEffect"},
                               {"Light", "Wait", "Ready", "Show", "Open"},
                               {"Show", "Show_Green", "Open", "Open_Green"},
                               {"RouletteBonusLight"},
                               {"RouletteBackLight"},
                               {"DailyLightEffect", "Big", "Small"},
                               {"DailyTomorrowAni"},
                               {"PurchaseSuccessEffect"},
                               {"PropSelectedEffect"},
                               {"VideoRewardEffect"},
                               {"FreeBoosterLight", "Row", "Col", "Bomb", "Missile", "Same"},
                               {"Normal", "1", "10"}};
    const auto expectClips = [](const AnimationNode* animation, const Clips& clips) {
        // A missing animation counts as a failure for each of its clips, instead of being
        // dereferenced.
        for (const std::string& clip : clips) EXPECT_TRUE(animation && animation->hasClip(clip)) << clip;
    };

    // Counted before the effects exist, so that the same number can be expected after they are
    // destroyed. The check inside the block proves that textures were loaded at all; without it
    // the last comparison could pass with nothing done.
    const int texturesBefore = textures().getCount();
    {
        UIEffects effects;
        for (int id = 1; id <= 11; ++id) expectClips(effects.skeleton(UISpineFileID{id}), skeletons[id - 1]);
        for (int id = 1; id <= 16; ++id) expectClips(effects.armature(UIAnimationID{id}), armatures[id - 1]);
        for (int id = 1; id <= 9; ++id) EXPECT_TRUE(effects.particles(UIAnimationParticle{id})) << id;
        // 12 is one past the last skeleton id, and None names no armature. Both must give nothing.
        EXPECT_FALSE(effects.skeleton(UISpineFileID{12}));
        EXPECT_FALSE(effects.armature(UIAnimationID::None));
        EXPECT_GT(textures().getCount(), texturesBefore);
    }
    // Some time passes before the count, so a texture may also be let go a little after the
    // effects are destroyed.
    session.wait(0.1);
    EXPECT_EQ(textures().getCount(), texturesBefore);
}

TEST_F(Effects, AnUnreadableSkeletonIsNotLoaded) {
    const TemporaryFolder damaged;
    // The damaged file has the same relative name as the real one, and its folder has to be
    // searched first. If the intact file were found instead, the skeleton would load and the test
    // would fail.
    const std::string file = damaged.path() + UISpineRes::getFilePrefix(UISpineFileID::Cat) + ".json";
    ASSERT_TRUE(files::createFolders(files::folderOf(file)) && files::write(file, "{"));
    files::addSearchPath(damaged.path(), true);
    EXPECT_EQ(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::Cat), nullptr);
    EXPECT_FALSE(UISpineLoader::sharedInstance()->isLoaded(UISpineFileID::Cat));
}

TEST_F(Effects, ASpareSkeletonIsHandedOutAgain) {
    UISpineLoader* loader = UISpineLoader::sharedInstance();
    // The reference keeps the skeleton alive once it has no parent, so the pointer comparisons
    // below are made with a living object.
    const RefPtr cat(stage(loader->getAnimation(UISpineFileID::Cat)));
    loader->removeAndCacheAnimation(cat);
    EXPECT_EQ(cat->getParent(), nullptr);
    EXPECT_EQ(loader->getAnimation(UISpineFileID::Cat), cat.get());
    // The request above has already taken the spare, so this one must give a different skeleton.
    // The two requests cannot change places.
    EXPECT_NE(loader->getAnimation(UISpineFileID::Cat), cat.get());
}

TEST_F(Effects, DashesRunOnRoundACorner) {
    // The path is 35 + 30 = 65 long. Dashes of 20 with gaps of 10 fill it as 5 + 10 + 20 + 10 +
    // 20, the first dash being cut off by the start. The last dash therefore begins at 45, which
    // is 10 beyond the corner, at (35, 10).
    auto* line = make<DashLine>(Vec2(0, 0), Vec2(35, 0), 2.f, 20.f, 10.f, -50.f);
    line->addPath({35, 30});
    line->update(1);
    std::vector<int> lengths;
    for (const auto& dash : line->getLines()) lengths.push_back(std::lround(dash.from.distance(dash.to)));
    EXPECT_EQ(lengths, (std::vector{5, 20, 20}));
    EXPECT_EQ(line->getLines().back().from, Vec2(35, 10));
}

TEST_F(Effects, AFollowerKeepsToAnArcUntilItsLeaderLeaves) {
    Node* leader = stage(make<Node>());
    Node* follower = scene()->addChild(make<Node>())->addChild(make<Node>());
    // The arc's centre lies 10 to the left of the leader, and half a turn takes one second. After
    // half a second the leader has made a quarter turn and is at (-10, -10) from the middle of the
    // window; the follower's offset of (1, 0) makes that (-9, -10).
    leader->runAction(make<ArcByAction>(1.f, winCenter() - Vec2(10, 0), kPi));
    follower->runAction(make<FollowNode>(leader, Vec2(1, 0)));
    session.wait(0.5);
    EXPECT_LT(follower->getPosition().distance(winCenter() + Vec2(-9, -10)), 0.01);
    leader->removeFromParent();
    // One step is enough for the follower to notice that its leader has left and to end its
    // action.
    session.step();
    EXPECT_EQ(follower->getActionCount(), 0);
}

TEST_F(Effects, TheNextScreenIsBuiltOnceBehindTheLoadingPicture) {
    std::vector<int> opacities;
    Node* screen = nullptr;
    // The builder notes the opacity of the scene's first child each time it is called. A single
    // 255 thus shows two things: the screen was built once, and the picture covered everything at
    // that moment.
    LoadingCloud::goTo([&] {
        opacities.push_back(scene()->getChildren().front()->getOpacity());
        return screen = make<Node>();
    });
    session.wait(1.1);
    EXPECT_EQ(opacities, std::vector{255});
    EXPECT_EQ(scene()->getChildren(), std::vector{screen});
}

}  // namespace
}  // namespace game
