/*
 * Checks time, random numbers, the main thread's queue, text, loose values and transforms. Clocks,
 * random numbers and posted tasks are state shared by the whole process, so a test sets its
 * starting point itself. The thread tests step the queue by hand with runPostedTasks, which makes
 * the order of delivery exact.
 */
#include <climits>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

TEST(Clocks, SettingTheWallClockLeavesTheOthersAlone) {
    clocks::useVirtual(5000, 100);
    clocks::advance(10);
    // The wall clock goes 5000, 5010, 0, 1 while the boot clock goes 100, 110, 110, 111.
    clocks::setWall(0);
    clocks::advance(1);
    EXPECT_EQ(clocks::wall(), 1);
    EXPECT_EQ(clocks::boot(), 111);
    clocks::useSystem();
}

TEST(Random, IsTheStandardTwisterAndIncludesBothEnds) {
    rng::seed(5489);
    EXPECT_EQ(rng::next(), 3499211612u);
    std::set<int> seen;
    // The bounds may come in either order.
    for (int i = 0; i < 200; ++i) seen.insert(rng::between(1, -1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // This range holds 2^32 values, so its width does not fit in an int.
    EXPECT_NE(rng::between(INT_MIN, INT_MAX), rng::between(INT_MIN, INT_MAX));
}

TEST(MainThread, WhatATaskPostsWaitsForTheNextStep) {
    std::string order;
    postToMainThread([&] {
        order += 'a';
        postToMainThread([&] { order += 'c'; });
    });
    // Joining before the queue runs fixes the order: b is queued behind the first task, while c is
    // added during the run.
    std::thread([&] { postToMainThread([&] { order += 'b'; }); }).join();
    runPostedTasks();
    EXPECT_EQ(order, "ab");
    runPostedTasks();
    EXPECT_EQ(order, "abc");
}

TEST(MainThread, WorkRunsElsewhereAndItsResultArrivesOnce) {
    std::thread::id worker;
    int deliveries = 0;
    runOnWorker(
        Worker::Loader, [&] { worker = std::this_thread::get_id(); }, [&] { ++deliveries; });
    waitForWorkers();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(deliveries, 0);
    runPostedTasks();
    runPostedTasks();
    EXPECT_EQ(deliveries, 1);
    destroySingletons();
}

TEST(Text, Utf8RoundTripsAndMalformedBytesAreReplaced) {
    EXPECT_EQ(decodeUtf8("aЖ中🍬"), U"aЖ中🍬");
    EXPECT_EQ(encodeUtf8(U"aЖ中🍬"), "aЖ中🍬");
    // A sequence is replaced as a whole by one U+FFFD: a lone continuation byte, an overlong
    // slash, a cut character, a surrogate and a value above U+10FFFF.
    for (const char* malformed : {"\x80", "\xC0\xAF", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(decodeUtf8(malformed), U"\uFFFD");
    }
}

TEST(Value, ConversionsSaturateAndOtherShapesReadAsEmpty) {
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_EQ(Value("nan").asInt(), 0);
    EXPECT_EQ(Value(" 2.5 ").asFloat(), 2.5f);
    EXPECT_TRUE(Value(3)["absent"]["deeper"].asVector().empty());
}

TEST(Affine, TurnsClockwiseAndHasNoInverseAtScaleZero) {
    const Affine placed = Affine::placement({10, 0}, 90, 2, 2);
    // (0, 1) is scaled to (0, 2), turned to (2, 0) and moved to (12, 0).
    EXPECT_LT(placed.apply(Vec2(0, 1)).distance({12, 0}), 1e-5f);
    EXPECT_LT(placed.inverse()->apply(Vec2(12, 0)).distance({0, 1}), 1e-5f);
    EXPECT_FALSE(Affine::scaling(0, 1).inverse());
}

}  // namespace
}  // namespace engine
