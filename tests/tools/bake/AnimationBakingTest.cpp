/*
 * Bakes short animation texts in a temporary folder and reads the results back with the engine's
 * own parsers, so the tests judge what the game would load. bakeSource runs planning and jobs and
 * collects bytes and faults; bakeSkeleton demands a faultless bake and parses it; poseAt samples a
 * clip. The fixture keeps the latest document, key and pose for the checks that follow.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationFormats.h"
#include "engine/anim/Pose.h"
#include "engine/io/Plist.h"
#include "engine/io/TemporaryFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/anim/Animations.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Report.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

class AnimationBaking : public testing::Test {
protected:
    /// Bakes one source into `files`, and returns its faults.
    std::string bakeSource(const std::string& text) {
        // A second bake replaces this source, but the map of output files is not cleared between
        // bakes.
        writeFile(folder.path() + "sources/test.anim", text);
        Report report;
        const Sources sources(folder.path() + "sources", report);
        const Cache cache(folder.path() + "cache");
        const Studio studio(sources, cache, folder.path());
        Plan plan{sources, studio, report, {}};
        planAnimations(plan);
        planParticles(plan);
        for (const Job& job : plan.jobs) {
            report.attempt(job.origin, [&] {
                const Work work = job.prepare();
                key = work.key;
                for (const Output& output : work.make()) files[output.path] = output.bytes;
            });
        }
        std::string faults;
        for (const std::string& fault : report.faults()) faults += fault;
        return faults;
    }

    /// Bakes a skeleton with this body, and reads it back as the engine does.
    void bakeSkeleton(const std::string& body, const std::string& recipes = "") {
        // A fault leaves only this helper, and the test goes on with the earlier document.
        ASSERT_EQ(bakeSource("skeleton A/Toy\n" + body + recipes), "");
        document = engine::parseAnimationJson(files.at("A/Toy.json")).value();
    }

    // Returns the shared pose, so the next call changes what an earlier reference shows.
    const engine::Pose& poseAt(const std::string& clip, float time) {
        pose.sample(document, document.findClip(clip), time);
        return pose;
    }

    engine::TemporaryFolder folder;
    std::map<std::string, std::string> files;
    std::string key;
    engine::AnimationDocument document;
    engine::Pose pose;
};

// At 0.6 s the linear x has covered 60 of 100, and the piece's own 5 makes it 65. The lift starts
// at 0.5 and lasts the recipe's 0.2 s, not the clip's 1 s, so it is half way to 30. Six tenths of
// 720 degrees is 432, with the sign turned round in the pose.
TEST_F(AnimationBaking, MotionsPileUpAndRecipesKeepTheirTime) {
    bakeSkeleton(R"(
  piece box 40x40 pos=5,0: rect
  clip Go 1
    x box 1:100 linear
    lift box 30 at=.5
    turn box 100%:720 linear)",
                 "\nrecipe lift target .2 height=10: y target 100%:height linear");
    EXPECT_NEAR(poseAt("Go", 0.4f).bones[1].y, 0, 0.5);
    EXPECT_NEAR(poseAt("Go", 0.6f).bones[1].y, 15, 0.5);
    EXPECT_NEAR(pose.bones[1].x, 65, 0.5);
    EXPECT_NEAR(pose.bones[1].rotation, -432, 0.5);
    EXPECT_NEAR(poseAt("Go", 1).bones[1].y, 30, 0.5);
    EXPECT_EQ(document.findClip("Go")->duration, 1);
}

// The y motion runs from 1.5 to 2.5 in a loop of 2 s, so its second half plays from 0 to 0.5 and
// its peak of 10 lies on the seam. Four repeats of x take 0.5 s each, and 1.25 is the middle of
// the third.
TEST_F(AnimationBaking, WhatRunsOverTheEndOfALoopGoesOnAtItsStart) {
    bakeSkeleton(R"(
  piece box 40x40: rect
  clip Wait 2 loop
    y box 50%:10 linear 100%:0 linear at=1.5 dur=1
    x box 50%:8 100%:0 times=4)");
    EXPECT_NEAR(poseAt("Wait", 0).bones[1].y, 10, 0.4);
    EXPECT_NEAR(poseAt("Wait", 1).bones[1].y, 0, 0.4);
    EXPECT_NEAR(poseAt("Wait", 2).bones[1].y, 10, 0.4);
    EXPECT_NEAR(poseAt("Wait", 1.25f).bones[1].x, 8, 0.4);
}

// The body spans x -60 to 60 and y 0 to 240, and the hat has the same frame. A quarter in from the
// top left puts its pivot at (-30, 180); the rectangle's centre, 30 right and 15 down from that
// corner, is (-30, 225). A height near 30 instead of 240 shows the cut.
TEST_F(AnimationBaking, APivotLeavesThePictureInPlaceAndClearPixelsAreCutOff) {
    bakeSkeleton(R"(
  piece body 120x240 pos=0,120 pivot=bottom
    piece hat pivot=25%,25%: rect 60x30 @30,15
  clip Still 0)");
    std::vector<engine::Affine> spaces;
    poseAt("Still", 0).placeBones(document, spaces);
    const engine::Rect hat = (spaces[2] * squareOf(document.skins[0].attachments[0])).apply(engine::Rect(0, 0, 1, 1));
    EXPECT_NEAR(hat.midX(), -30, 1);
    EXPECT_NEAR(hat.midY(), 225, 1);
    EXPECT_NEAR(hat.size.height, 30, 4);
    EXPECT_EQ(spaces[2].apply(engine::Vec2()), engine::Vec2(-30, 180));
}

TEST_F(AnimationBaking, FadingAndHidingReachInnerPiecesAndAClipsPiecesStayInIt) {
    bakeSkeleton(R"(
  piece head 40x40
    piece eye alpha=.5: rect
      look shut: rect 50%
  clip Out 1
    alpha head .5:0 linear
    look eye shut at=.1 dur=.2
    piece spark 10x10: rect
  clip Gone 1: hide head at=.5)");
    EXPECT_NEAR(poseAt("Out", 0.25f).slots[0].tint[3], 0.25, 0.02);
    EXPECT_NE(pose.slots[0].picture, document.slots[0].picture);
    EXPECT_TRUE(pose.slots[1].isShown());
    EXPECT_EQ(poseAt("Out", 0.4f).slots[0].picture, document.slots[0].picture);
    EXPECT_FALSE(poseAt("Out", 0.6f).slots[0].isShown());
    EXPECT_TRUE(poseAt("Gone", 0.4f).slots[0].isShown());
    EXPECT_FALSE(pose.slots[1].isShown());
    EXPECT_FALSE(poseAt("Gone", 0.5f).slots[0].isShown());
}

// Red needs no picture of its own and Blue only the body, because the white cork is the same in
// both.
TEST_F(AnimationBaking, ASkinHoldsOnlyThePicturesThatDiffer) {
    bakeSkeleton(R"(
  for name,c in Red,#f00 Blue,#00f: skin {name} color=c
  piece body 40x40: rect color
  piece cork 20x20: rect white
  clip Wait 1)");
    EXPECT_EQ(document.skins.at(document.findSkin("Red")).attachments.size(), 0u);
    EXPECT_EQ(document.skins.at(document.findSkin("Blue")).attachments.size(), 1u);
}

TEST_F(AnimationBaking, EveryKindOfEditChangesTheKey) {
    std::set<std::string> keys;
    const char* const bodies[] = {
        ": rect\n  clip A 1",         " pos=1,0: rect\n  clip A 1",        ": circle\n  clip A 1",
        ": rect\n  clip A 1 loop",    ": rect\n  clip A 1: x a 1:5",       ": rect\n  clip A 1: x a 1:5 in",
        ": rect\n  clip A 1: hide a", ": rect\n  clip A 1: x a 1:5 at=.1", " add: rect\n  clip A 1"};
    for (const std::string body : bodies) {
        bakeSkeleton("  piece a 9x9" + body);
        // The insertion reports false for a key that is already there, so two edits sharing one
        // fail.
        EXPECT_TRUE(keys.insert(key).second) << body;
    }
}

TEST_F(AnimationBaking, FilesAreNamedAsTheGameAsksForThem) {
    ASSERT_EQ(bakeSource(R"(
skeleton Shop/Cat/ page=webp skel
  piece a 9x9: rect
  clip A 1
armature Nut 170x85
  piece a 9x9: rect
  clip A 1
preset trail count=5 life=1 from=27 emit=forever speed=100: circle
particles Particle/Tail trail speed=54,27)"),
              "");
    std::string names;
    for (const auto& [name, bytes] : files) names += name + ' ';
    EXPECT_EQ(names,
              "GameLayer/GameAnimations/Nut/Nut.armature.json GameLayer/GameAnimations/Nut/Nut0.pvr.z "
              "Particle/Tail.plist Particle/Tail.png Shop/Cat/Cat.atlas Shop/Cat/Cat.json Shop/Cat/Cat.skel "
              "Shop/Cat/Cat.webp ");
    // The map is sorted by name, so its first file is the armature's JSON. Lengths shrink by 8/27:
    // 170 becomes 50.37, and below, speed 54 becomes 16 and its variance 27 becomes 8.
    const auto nut = engine::parseAnimationJson(files.begin()->second).value();
    EXPECT_EQ(nut.name, "Nut");
    EXPECT_NEAR(nut.width * nut.pointsPerUnit, 50.37, 0.01);
    const engine::Value tail = engine::plist::parse(files["Particle/Tail.plist"]);
    EXPECT_FLOAT_EQ(tail["speed"].asFloat(), 16);
    EXPECT_FLOAT_EQ(tail["speedVariance"].asFloat(), 8);
    EXPECT_LT(tail["duration"].asFloat(), 0);
}

TEST_F(AnimationBaking, AFaultNamesItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"x bax 1:5", "no piece 'bax'"},    {"x box 1:5 bouncy", "'bouncy'"}, {"x box 1:5 .5:2", "out of order"},
        {"wobble box", "recipe 'wobble'"},  {"x box 1:5 start=1", "'start'"}, {"look box sad", "no look 'sad'"},
        {"piece dot: rect", "needs a size"}};
    for (const auto& [line, reason] : cases) {
        const std::string fault = bakeSource("skeleton A/Toy\n  piece box 9x9: rect\n  clip Go 1\n    " + line);
        EXPECT_NE(fault.find("test.anim:4: "), std::string::npos) << fault;
        EXPECT_NE(fault.find(reason), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace bake
