/*
 * Checks how counted objects live and die. Objects from make stay alive until the pool drains or
 * its scope ends, while makeOwned hands its one count straight to the caller. Link counts its
 * living instances in an outside integer, so a test can see the moment of destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

struct Link : virtual Ref {
    explicit Link(int& alive) : alive(&alive) { ++alive; }
    ~Link() override { --*alive; }

    int* alive;
    RefPtr<Link> next;
};

struct Picky : Ref {
    bool init(int value) { return value > 0; }
};

TEST(Ref, LivesUntilThePoolDrainsUnlessHeld) {
    int alive = 0;
    make<Link>(alive);
    RefPtr held = make<Link>(alive);
    EXPECT_EQ(alive, 2);
    drainPool();
    EXPECT_EQ(alive, 1);
    held = nullptr;
    EXPECT_EQ(alive, 0);
}

TEST(Ref, APointerMayTakeWhatOnlyItsOldObjectHeld) {
    int alive = 0;
    RefPtr head = makeOwned<Link>(alive);
    head->next = makeOwned<Link>(alive);
    // The old head is the sole holder of the next link, so the assignment must secure the new
    // object before it lets go of the old one.
    head = head->next;
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(head->getReferenceCount(), 1);
}

TEST(Ref, ACopyStartsAtOneAndAssignmentKeepsTheCount) {
    const RefPtr first = makeOwned<Picky>();
    const RefPtr second = first;
    Picky copy = *first;
    *first = copy;
    EXPECT_EQ(copy.getReferenceCount(), 1);
    EXPECT_EQ(first->getReferenceCount(), 2);
}

TEST(Ref, AFailedInitGivesNull) {
    const PoolScope scope;
    EXPECT_EQ(make<Picky>(0), nullptr);
    EXPECT_NE(make<Picky>(1), nullptr);
}

TEST(Ref, AScopeReleasesOnlyWhatWasMadeInIt) {
    int alive = 0;
    make<Link>(alive);
    {
        const PoolScope scope;
        make<Link>(alive);
    }
    EXPECT_EQ(alive, 1);
    drainPool();
}

struct Service {
    // The instance must be reachable before init has finished, or this call would build another
    // one without end.
    void init() { singleton<Service>().value = 1; }
    int value = 0;
};

TEST(Singleton, ReachesItselfFromInitAndIsBuiltAfreshAfterARestart) {
    // The value is left at 2, so reading 1 later proves a new instance.
    EXPECT_EQ(singleton<Service>().value++, 1);
    destroySingletons();
    EXPECT_EQ(existingSingleton<Service>(), nullptr);
    EXPECT_EQ(singleton<Service>().value, 1);
}

}  // namespace
}  // namespace engine
