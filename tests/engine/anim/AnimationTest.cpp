/*
 * Checks animation playback, drawing and file reading on one small invented skeleton, written as
 * files before each test. The tests play its clips through SkeletonAnimation or Armature, step the
 * clock, and look at bone positions, reported completions, pixels or log lines. The expected
 * numbers come from the document below, so a change to its keys or sizes shifts them.
 */
#include <string>
#include <vector>

#include "engine/anim/AnimationCache.h"
#include "engine/anim/AnimationFormats.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

// One picture of 4 by 4 pixels, cut into a left and a right half.
const std::string kAtlas = "\nToy.png\nsize: 4,4\nred\n  xy: 0, 0\n  size: 2, 4\nblue\n  xy: 2, 0\n  size: 2, 4\n";

// The arm rests at x = 10 and Hit moves it by 100, hence the 110 in many tests. Hit and Curves
// last one second by their last key, Wait gives its half second itself, and Still has no length.
// The spark has no picture until Hit shows it. The atlas inside serves the armatures, while
// SkeletonAnimation takes the separate file.
const std::string kDocument = R"({
  "skeleton": {"name": "Toy", "width": 100, "height": 40, "pointsPerUnit": 0.5,
               "atlas": "Toy.png\nsize: 4,4\nred\nsize: 2,4\nblue\nxy: 2,0\nsize: 2,4"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}, {"name": "spark", "parent": "root"}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "red"}, {"name": "spark", "bone": "spark"}],
  "skins": {"default": {"arm": {"red": {"width": 8, "height": 8}}, "spark": {"red": {"width": 2, "height": 2}}},
            "Blue": {"arm": {"red": {"path": "blue", "width": 8, "height": 8}}}},
  "animations": {
    "Wait": {"duration": 0.5, "loop": true},
    "Still": {},
    "Hit": {"bones": {"arm": {"translate": [{"x": 100}, {"time": 1, "x": 100}]}, "spark": {"translate": [{"x": 50}]}},
            "slots": {"spark": {"attachment": [{"name": "red"}]}}},
    "Curves": {"bones": {"arm": {"rotate": [{"angle": 350}, {"time": 1, "angle": 10}],
                                 "scale": [{"x": 2, "curve": "stepped"}, {"time": 1, "x": 3}],
                                 "translate": [{"curve": [0.5, 0, 1, 1]}, {"time": 1, "x": 100}]}},
               "slots": {"arm": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ff00ff00"}]}}}}})";

// Places in the document's bone list, where the root is 0.
constexpr int kArm = 1, kSpark = 2;
using Names = std::vector<std::string>;

class Animation : public PictureTest {
protected:
    Animation() {
        writeAsset("Toy.json", kDocument);
        writeAsset("Toy.atlas", kAtlas);
        writePicture("Toy.png", paintPixels(4, 4, [](int x, int y) {
                         // The upper rows differ between the halves and the lower ones are green
                         // in both, so a picture drawn upside down or from the wrong half shows.
                         return y > 1 ? kPureGreen : x < 2 ? kPureRed : kPureBlue;
                     }));
    }

    /// On stage, and noting its completions.
    SkeletonAnimation* skeleton() {
        auto* node = stage(make<SkeletonAnimation>("Toy.json", "Toy.atlas"));
        node->setCompleteListener([this](const std::string& name) { completed.push_back(name); });
        return node;
    }

    LogCapture log;
    Names completed;
};

TEST_F(Animation, AClipCompletesOnceOnTimeAndHoldsItsLastPose) {
    auto* toy = skeleton();
    toy->setAnimation("Curves", false);
    // One step short of the clip's second; the next must complete it.
    step(59);
    EXPECT_TRUE(completed.empty());
    step();
    EXPECT_EQ(completed, Names{"Curves"});
    run(2);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(toy->getCurrentAnimation(), "Curves");
    EXPECT_FLOAT_EQ(toy->currentPose().bones[kArm].x, 110);
    // With the last pose reached, nothing is left to update, and the node must leave the schedule.
    EXPECT_FALSE(toy->isUpdateScheduled());
}

TEST_F(Animation, KeysFollowTheirCurvesAndTurnTheShortWay) {
    auto* toy = skeleton();
    toy->setAnimation("Curves", false);
    step(30);
    const Pose& pose = toy->currentPose();
    // Halfway from 350 to 10 degrees across zero. The stepped scale keeps its first value until
    // the next key.
    EXPECT_NEAR(pose.bones[kArm].rotation, 360, 0.01);
    EXPECT_FLOAT_EQ(pose.bones[kArm].scaleX, 2);
    // The curve lags behind time: at half the time it has reached about 0.28 of the way.
    EXPECT_NEAR(pose.bones[kArm].x, 10 + 28.0, 0.5);
    // The last two digits of the colour are the alpha, going from ff to 00.
    EXPECT_NEAR(pose.slots[0].tint[3], 0.5, 0.01);
}

TEST_F(Animation, EveryLoopCompletesHoweverFastItRuns) {
    // At 90 times the speed a step covers 1.5 seconds, which is three rounds of Wait, and each
    // must be reported: 3 * 60 = 180.
    for (const auto& [timeScale, loops] : {std::pair{1.f, 2u}, {0.5f, 1u}, {90.f, 180u}}) {
        completed.clear();
        auto* toy = skeleton();
        toy->setTimeScale(timeScale);
        toy->setAnimation("Wait", true);
        step(60);
        EXPECT_EQ(completed.size(), loops) << timeScale;
        toy->removeFromParent();
    }
}

TEST_F(Animation, TheQueueFollowsACompletionAndSettingDropsIt) {
    auto* toy = skeleton();
    toy->addAnimation("Hit", false);
    toy->addAnimation("Wait", true);
    // With nothing playing, the first queued clip starts at once.
    EXPECT_EQ(toy->getCurrentAnimation(), "Hit");
    step(90);
    EXPECT_EQ(completed, (Names{"Hit", "Wait"}));

    completed.clear();
    toy->setAnimation("Hit", false);
    toy->addAnimation("Wait", true);
    step(30);
    // Cuts Hit off halfway, so neither it nor the queued Wait may report a completion.
    toy->setAnimation("Curves", false);
    run(3);
    EXPECT_EQ(completed, Names{"Curves"});
}

TEST_F(Animation, AListenerMayReplaceItselfRestartAStillClipAndRemoveTheNode) {
    auto* toy = skeleton();
    // The text is too long to be stored inside the string object, so reading it after the listener
    // has replaced itself would touch freed memory if the running function were not kept alive.
    toy->setCompleteListener([this, toy, word = std::string(40, 'x')](const std::string& name) {
        toy->setCompleteListener([toy](const std::string&) { toy->removeFromParent(); });
        toy->setAnimation("Still", true);
        completed.push_back(name + word.back());
    });
    toy->setAnimation("Still", false);
    // A clip without length completes in the next step. Restarted by its listener, it must wait
    // for the step after, or the node would already be gone at the check below.
    step();
    EXPECT_EQ(completed, Names{"Stillx"});
    EXPECT_EQ(scene()->getChildCount(), 1);
    step();
    EXPECT_EQ(scene()->getChildCount(), 0);
}

TEST_F(Animation, UnknownClipsAndSkinsAreReportedAndHoldNothingUp) {
    auto* toy = skeleton();
    toy->setSkin("Plaid");
    toy->setAnimation("Dance", true);
    // The completion of an unknown clip comes with a later step and not inside the call. It has to
    // come, since code may be waiting for it.
    EXPECT_TRUE(completed.empty());
    step(5);
    EXPECT_EQ(completed, Names{"Dance"});
    EXPECT_EQ(takeMissingAssets().size(), 2u);
}

TEST_F(Animation, AMixBlendsOnlyWhatBothClipsShow) {
    auto* toy = skeleton();
    toy->setAnimation("Wait", true);
    toy->mixTo("Hit", false, 0.2f);
    // Three steps are a quarter of the mix, so the arm is at 10 + 100 / 4 = 35. The spark shows
    // only in the new clip and takes its place of 50 at once instead of sliding there.
    step(3);
    EXPECT_NEAR(toy->currentPose().bones[kArm].x, 35, 0.01);
    EXPECT_FLOAT_EQ(toy->currentPose().bones[kSpark].x, 50);

    // The new mix has to start from the pose now shown, not from the full pose of Hit at 110.
    toy->mixTo("Still", false, 0.2f);
    EXPECT_NEAR(toy->currentPose().bones[kArm].x, 35, 0.01) << "an interrupted mix must not jump";
    run(0.3);
    EXPECT_FLOAT_EQ(toy->currentPose().bones[kArm].x, 10);
}

TEST_F(Animation, ItWaitsOffStageAndTicksAgainAfterACleanUp) {
    // A counted pointer, since the node has to survive its time off the stage.
    const RefPtr toy = skeleton();
    toy->setAnimation("Hit", false);
    step(30);
    toy->removeFromParent();
    run(2);
    EXPECT_TRUE(completed.empty());
    stage(toy.get());
    // The thirty steps before the removal count, so thirty more complete the second.
    step(30);
    EXPECT_EQ(completed, Names{"Hit"});
}

TEST_F(Animation, ArtIsDrawnUprightRoundThePositionInItsSkinAndInheritedTint) {
    useGraphics();
    Node* group = stage(make<Node>());
    group->setCascade(true);
    auto* toy = group->addChildAt(make<Armature>(SkeletonData::readArmature("Toy.json")), {0, 200});
    toy->setAnchorPoint(Anchor::TopRight);
    toy->setScale(8);
    toy->play("Hit");
    // Arm and spark share one texture and must go out together.
    EXPECT_EQ(photograph().drawCalls, 1);
    // The arm's centre lies at 110 * 0.5 * 8 = 440 and its picture is 32 wide, from 424 to 456.
    // The anchor set above must not shift it.
    EXPECT_TRUE(shows({432, 210}, kPureRed));
    EXPECT_TRUE(shows({432, 190}, kPureGreen));

    toy->setSkin("Blue");
    group->setColor({255, 255, 128});
    photograph();
    // The group's tint halves the blue.
    EXPECT_TRUE(shows({448, 210}, {0, 0, 128}));
    EXPECT_TRUE(shows({198, 202.5f}, kPureRed)) << "what a skin lacks comes from the default one";
}

TEST_F(Animation, AnArmatureOutlivesTheCachesAndCompletesOnlyWhatDoesNotLoop) {
    ASSERT_TRUE(animationCache().addArmatureFile("Toy.json"));
    const RefPtr toy = stage(make<Armature>("Toy"));
    animationCache().removeArmatureFile("Toy.json");
    textures().removeAll();
    // Nothing new can be made by this name any more, while the existing armature keeps its data
    // and texture.
    EXPECT_EQ(make<Armature>("Toy"), nullptr);
    // The document's 100 by 40 at half a point per unit.
    EXPECT_EQ(toy->getContentSize(), Size(50, 20));

    toy->removeOnComplete();
    toy->play("Wait");
    run(2);
    // Wait loops by its own setting in the document, so its rounds must not trigger the removal.
    EXPECT_TRUE(toy->isPlaying());
    toy->play("Hit", false);
    // A stop is no completion either, so the node stays on stage until the Hit below has played
    // through.
    toy->stop();
    run(2);
    EXPECT_TRUE(toy->isRunning());
    EXPECT_EQ(toy->getSkeletonData()->findPicture(kNoIndex, 0, 0)->texture->getPixelWidth(), 4);
    toy->play("Hit");
    step(60);
    EXPECT_FALSE(toy->isRunning());
}

TEST_F(Animation, AnArmatureBlendsInItsOwnTimeOnlyWhenAskedTo) {
    auto* toy = stage(make<Armature>(SkeletonData::readArmature("Toy.json")));
    toy->play("Wait");
    toy->play("Hit", false, Armature::kDefaultBlend);
    step(3);
    // Before a default is set, the usual blend length applies; three steps are 0.05 seconds of it.
    EXPECT_NEAR(toy->currentPose().bones[kArm].x, 10 + 100 * 0.05f / Armature::kUsualBlend, 0.01);

    run(0.2);
    toy->setDefaultBlend(0.2f);
    toy->play("Still", false, Armature::kDefaultBlend);
    step(3);
    // Now 0.05 of 0.2 seconds, a quarter of the way back from 110 to 10.
    EXPECT_NEAR(toy->currentPose().bones[kArm].x, 110 - 100 * 0.25f, 0.01);
    toy->play("Hit", false);
    step(1);
    EXPECT_FLOAT_EQ(toy->currentPose().bones[kArm].x, 110) << "a plain play cuts";
}

TEST_F(Animation, APreparedArmatureArrivesInALaterStepUnlessItWasRemovedMeanwhile) {
    useGraphics();
    animationCache().prepareArmatureFile("Toy.json");
    // Preparing only starts the work; the result may not appear inside the call.
    EXPECT_EQ(animationCache().findArmature("Toy"), nullptr);
    step();
    ASSERT_NE(animationCache().findArmature("Toy"), nullptr);
    ASSERT_NE(textures().find("Toy.png"), nullptr);
    // The texture must already be on the graphics side, before anything draws it.
    EXPECT_NE(textures().find("Toy.png")->getGlTexture(), nullptr);
    ASSERT_TRUE(animationCache().addArmatureFile("Toy.json"));
    auto* toy = stage(make<Armature>("Toy"));
    toy->setAnchorPoint(Anchor::TopRight);
    toy->setPosition(0, 200);
    toy->setScale(8);
    toy->play("Hit");
    photograph();
    EXPECT_TRUE(shows({432, 210}, kPureRed));

    animationCache().removeArmatureFile("Toy.json");
    textures().removeAll();
    animationCache().prepareArmatureFile("Toy.json");
    // Removed before the step that would deliver it, so the result must be dropped along with its
    // texture.
    animationCache().removeArmatureFile("Toy.json");
    step();
    EXPECT_EQ(animationCache().findArmature("Toy"), nullptr);
    EXPECT_EQ(textures().find("Toy.png"), nullptr);

    writeAsset("Broken.json", "[1, 2]");
    animationCache().prepareArmatureFile("Broken.json");
    step();
    EXPECT_EQ(animationCache().findArmature("Broken"), nullptr);
    // The failure is reported once, when the result arrives.
    EXPECT_EQ(log.count("Broken.json"), 1);
}

TEST_F(Animation, BadFilesGiveNullAndOneLineThatNamesThem) {
    // Each case harms one file in one way: empty, cut short, nested too deep, a parent listed
    // after its child, a wrong type, time running backwards, a missing region, or a region past
    // the edge, as 3 + 2 is more than 4. The document is restored every round but the atlas is
    // not, so the atlas cases have to come last.
    const std::pair<std::string, std::string> cases[] = {
        {"Toy.json", ""},
        {"Toy.json", "[1, 2]"},
        {"Toy.json", kDocument.substr(0, 500)},
        {"Toy.json", std::string(100000, '[')},
        {"Toy.json", replaceAll(kDocument, R"("parent": "root", "x")", R"("parent": "spark", "x")")},
        {"Toy.json", replaceAll(kDocument, R"("bone": "arm")", R"("bone": 7)")},
        {"Toy.json", replaceAll(kDocument, R"({"time": 1, "x": 3})", R"({"time": -1})")},
        {"Toy.json", replaceAll(kDocument, R"("path": "blue")", R"("path": "green")")},
        {"Toy.atlas", ""},
        {"Toy.atlas", replaceAll(kAtlas, "xy: 2", "xy: 3")},
        {"Toy.atlas", kAtlas.substr(0, 6)},
        {"Toy.atlas", kAtlas.substr(0, kAtlas.find("blue"))},
    };
    for (const auto& [file, bytes] : cases) {
        const LogCapture lines;
        takeMissingAssets();
        writeAsset("Toy.json", kDocument);
        writeAsset(file, bytes);
        EXPECT_EQ(make<SkeletonAnimation>("Toy.json", "Toy.atlas"), nullptr) << bytes.substr(0, 600);
        EXPECT_EQ(lines.count(file), 1) << bytes.substr(0, 600);
    }
}

TEST_F(Animation, TheBinaryFormHoldsTheSameDocumentAndSurvivesAnyDamage) {
    const std::string bytes = encodeAnimationBinary(*parseAnimationJson(kDocument));
    writeAsset("Toy.skel", bytes);
    auto* toy = stage(make<SkeletonAnimation>(SkeletonData::readBinary("Toy.skel", make<Atlas>("Toy.atlas"))));
    ASSERT_NE(toy, nullptr);
    toy->setAnimation("Curves", false);
    step(30);
    // The same place that the JSON form reaches after thirty steps.
    EXPECT_NEAR(toy->currentPose().bones[kArm].x, 38, 0.5);

    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every shorter piece must be refused, down to the empty one.
        EXPECT_FALSE(parseAnimationBinary(bytes.substr(0, i))) << i;
        std::string garbled = bytes;
        garbled[i] = static_cast<char>(~garbled[i]);
        const auto document = parseAnimationBinary(garbled);
        // A flipped byte may still give a readable document, for instance with another coordinate.
        // It must then hold nothing that sampling or placing the bones cannot follow.
        if (!document) continue;
        Pose pose;
        std::vector<Affine> spaces;
        for (const Clip& clip : document->clips) pose.sample(*document, &clip, 0.5f);
        pose.placeBones(*document, spaces);
    }
}

}  // namespace
}  // namespace engine
