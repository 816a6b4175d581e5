/*
 * Drives the shared event center through listeners that each append a one-character mark to a
 * common string, so one comparison shows who was called and in what order. A test registers marks,
 * posts an event and compares the marks that come back. The later tests change the listeners from
 * inside a callback, from a destructor and while other threads post.
 */
#include <atomic>
#include <thread>

#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {
namespace {

struct Events : ServiceTest {
    void listen(
        const std::string& name, Ref* target, char mark, std::function<void()> then = [] {}) {
        center.addListener(name, target, [=, this] {
            heard += mark;
            then();
        });
    }
    /// The marks of the listeners that were called.
    std::string post(const std::string& name) {
        center.postEvent(name);
        // Emptying the string on return lets each post report only its own marks, so two posts can
        // be added up in one expression.
        return std::exchange(heard, {});
    }

    VLEventCenter& center = *VLEventCenter::sharedInstance();
    Ref a, b, c;
    std::string heard;
};

TEST_F(Events, ListenersAreCalledInOrderUntilRemoved) {
    listen("x", &a, 'a');
    listen("x", &b, 'b');
    listen("x", &a, 'A');
    listen("y", &a, 'a');
    listen("y", &b, 'b');
    listen("x", nullptr, '!');
    center.addListener("x", &c, nullptr);
    center.removeListener(nullptr);
    EXPECT_EQ(post("x"), "abA");

    center.removeListener("x", &a);
    // Removal by name leaves the target's other events alone: "x" gives "b" and "y" still gives
    // "ab", together "bab".
    EXPECT_EQ(post("x") + post("y"), "bab");
    center.removeListener(&b);
    EXPECT_EQ(post("x") + post("y"), "a");
}

TEST_F(Events, ListenerMayKeepTheEventAndItsObject) {
    RefPtr<VLEvent> kept;
    center.addListener("x", &a, [&](VLEvent* event) { kept = event; });
    center.postEvent("x", makeOwned<VLNumber>(7));
    EXPECT_EQ(kept->getUserData<VLNumber>()->intValue(), 7);
}

TEST_F(Events, ChangesDuringADispatchWaitForTheOutermostOneAndKeepTheirOrder) {
    listen("outer", &a, 'a', [&] { center.postEvent("inner"); });
    listen("outer", &b, 'b', [&] { center.postEvent("inner"); });
    // This runs twice in one outer post, yet nothing it queues takes effect before 'b' and the
    // second 'c' are heard. The queue is then replayed in order: the second removal wipes the '!'
    // and the first 'n', which leaves a single 'n'.
    listen("inner", &c, 'c', [&] {
        listen("outer", &c, '!');
        center.removeAllListeners();
        listen("outer", &c, 'n');
    });
    EXPECT_EQ(post("outer"), "acbc");
    EXPECT_EQ(post("outer") + post("inner"), "n");
}

TEST_F(Events, DestroyedTargetIsNeverCalled) {
    auto doomed = makeOwned<Ref>();
    listen("x", &a, 'a', [&] {
        center.removeListener(&b);
        center.removeListener(doomed);
        // The removals above are still waiting, so 'b' is heard once more, while '!' stays out
        // because its target is gone.
        doomed.reset();
    });
    listen("x", doomed, '!');
    listen("x", &b, 'b');
    listen("x", makeOwned<Ref>(), '?');
    EXPECT_EQ(post("x"), "ab");
    EXPECT_EQ(post("x"), "a");
}

TEST_F(Events, RemovingAListenerMayDestroyAnotherListenersOwner) {
    struct Tidy : Ref {
        ~Tidy() override { VLEventCenter::sharedInstance()->removeListener(this); }
    };
    WeakPtr<Tidy> watched;
    {
        const auto tidy = makeOwned<Tidy>();
        watched = tidy.get();
        // Once the block ends, this closure holds the only reference, so dropping the listener
        // runs ~Tidy, which calls back into the center in the middle of a removal.
        center.addListener("x", &a, [tidy] {});
    }
    center.removeListener(&a);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Events, ThreadsMayPostWhileListenersComeAndGo) {
    constexpr int kPosts = 5000;
    std::atomic<int> count = 0;
    center.addListener("x", &a, [&] { ++count; });
    const auto postAll = [&] {
        for (int i = 0; i < kPosts; ++i) center.postEvent("x");
    };
    {
        // The end of the block joins both threads, so the count is final when it is compared with
        // 10000.
        const std::jthread first(postAll), second(postAll);
        for (int i = 0; i < kPosts; ++i) {
            center.addListener("x", &b, [] {});
            center.removeListener(&b);
        }
    }
    EXPECT_EQ(count, 2 * kPosts);
}

}  // namespace
}  // namespace vantrel2d
