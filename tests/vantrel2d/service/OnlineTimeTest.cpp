/*
 * Tests fetching the time from several endpoints and keeping it running afterwards. The fixture
 * swaps the HTTP transport for one that redirects the four configured addresses to a local server,
 * which answers from a queue and notes the path of each request. A test calls fetch with the
 * answers, which waits for the update to end, and then looks at the endpoints asked, at the S and
 * F marks of the listeners and at the resulting time. The last test uses a single request
 * directly, without the time service.
 */
#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/support/LoopbackServer.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/VLDateOnline.h"
#include "vantrel2d/service/VLHttpRequest.h"

namespace vantrel2d {
namespace {

using Answer = test::LoopbackServer::Answer;

Answer stamp(const std::string& value) { return {200, "{\"servertimestamp\":" + value + "}"}; }

/// The four endpoints are the paths /1 to /4 of a real server.
struct OnlineTime : ServiceTest {
    OnlineTime() {
        http::setTransport([this](http::Request request, const std::atomic<bool>& cancelled) {
            const Lines endpoints{settings::kTimeUrl1, settings::kTimeUrl2, settings::kTimeUrl3, settings::kTimeUrl4};
            const auto index = std::ranges::find(endpoints, request.url) - endpoints.begin();
            // An address that is not one of the four gives the index 4 and passes through
            // unchanged, which the echo server in the last test relies on.
            if (index < 4) request.url = server.url("/" + std::to_string(index + 1));
            return http::fetch(request, cancelled);
        });
        VLDateOnline::addSuccessListener(&target, [this](VLDate*) { outcomes += 'S'; });
        VLDateOnline::addFailureListener(&target, [this] { outcomes += 'F'; });
    }

    /// The endpoints that were asked, in order; the server gives these answers one after another.
    std::string fetch(std::deque<Answer> newAnswers) {
        answers = std::move(newAnswers);
        VLDateOnline::updateServerTime(20);
        // A second call during an update must not start another round; its requests would show up
        // in the string of endpoints asked.
        VLDateOnline::updateServerTime(20);
        EXPECT_TRUE(runUntil([] { return !VLDateOnline::isUpdating(); }));
        return std::exchange(asked, {});
    }

    Answer answer(const std::string& request) {
        // The request text ends with the path, so its last character is the endpoint's digit.
        asked += request.back();
        // When the queue has run out, every further request fails, so an empty queue makes the
        // whole update fail.
        if (answers.empty()) return {500, ""};
        const Answer next = answers.front();
        answers.pop_front();
        return next;
    }

    static double serverSeconds() { return VLDateOnline::serverDate()->getSecondsSince1970(); }

    Ref target;
    std::deque<Answer> answers;
    std::string asked;
    std::string outcomes;
    // Declared last and so destroyed first: its handler uses the answers and the asked string,
    // which must outlive it.
    test::LoopbackServer server{[this](const std::string& request) { return answer(request); }};
};

TEST_F(OnlineTime, FailingEndpointsArePassedOver) {
    EXPECT_EQ(serverSeconds(), VLDate().getSecondsSince1970());
    EXPECT_EQ(log.count("Warning: server date is not updated! return local date."), 1);

    // The first two endpoints may come in either order, so only the rest, "34", is compared. The
    // 503 answer is passed over although its body is valid. The last stamp shows that a quoted
    // number is accepted and that stamps are milliseconds: 500 gives 0.5 seconds.
    EXPECT_EQ(fetch({{0, ""}, {503, stamp("1").body}, {200, "<html>"}, stamp("\"500\"")}).substr(2), "34");
    EXPECT_EQ(outcomes, "S");
    EXPECT_EQ(serverSeconds(), 0.5);
}

TEST_F(OnlineTime, StampThatIsNoNumberIsAFailureAndKeepsTheEarlierTime) {
    fetch({stamp("9000")});
    EXPECT_EQ(fetch({stamp("null"), stamp("true"), stamp("\"abc\""), stamp("\"inf\"")}).size(), 4u);
    EXPECT_EQ(fetch({stamp("\"\""), stamp("[1]"), {200, "{}"}, {200, "[]"}}).size(), 4u);
    // One mark for each update, not for each endpoint: four bad stamps in a row make a single 'F'.
    EXPECT_EQ(outcomes, "SFF");
    EXPECT_EQ(serverSeconds(), 9);
}

TEST_F(OnlineTime, FirstEndpointLeadsSevenTimesInTen) {
    rng::seed(1);
    std::map<std::string, int> leaders;
    for (int i = 0; i < 100; ++i) ++leaders[fetch({stamp("1")})];
    // The first answer is already good, so each key is just the leading endpoint. For 100 draws at
    // 0.7 the standard deviation is about 4.6, so 12 leaves ample room.
    EXPECT_NEAR(leaders["1"], 70, 12);
    EXPECT_EQ(leaders["1"] + leaders["2"], 100);
}

TEST_F(OnlineTime, BootClockCarriesTheTimeWhateverTheWallClockDoes) {
    java.answers["getSystemRealUpTime"] = 100.0;
    fetch({stamp("1741608000000")});
    java.answers["getSystemRealUpTime"] = 190.0;
    clocks::setWall(clocks::wall() + 86400);
    // The uptime grew from 100 to 190, so 90 seconds are added to the stamp; the day added to the
    // wall clock has no effect.
    EXPECT_EQ(serverSeconds(), 1741608090);

    // A negative uptime is no reading, so the elapsed time comes from the wall clock and the extra
    // day now counts.
    java.answers["getSystemRealUpTime"] = -1.0;
    EXPECT_NEAR(serverSeconds(), 1741608000 + 86400, 0.1);
}

TEST_F(OnlineTime, ListenerChangesWaitForTheEndOfTheNotification) {
    Ref changer, late;
    auto doomed = makeOwned<Ref>();
    VLDateOnline::addSuccessListener(&changer, [&](VLDate*) {
        EXPECT_TRUE(VLDateOnline::isUpdating() && VLDateOnline::isUpdated());
        // The removal waits, so 'l' is still heard in this round, but '!' is not, as its target
        // dies at once. The next update fails without an 'F' because the fixture's own listeners
        // are gone too. The third gives 'n', and after the last removal nothing is heard.
        VLDateOnline::removeAllListeners();
        VLDateOnline::addSuccessListener(&late, [&](VLDate*) { outcomes += 'n'; });
        doomed.reset();
    });
    VLDateOnline::addSuccessListener(doomed, [&](VLDate*) { outcomes += '!'; });
    VLDateOnline::addSuccessListener(&late, [&](VLDate*) { outcomes += 'l'; });
    fetch({stamp("1")});
    fetch({});
    fetch({stamp("1")});
    VLDateOnline::removeAllListenersForTarget(&late);
    fetch({stamp("1")});
    EXPECT_EQ(outcomes, "Sln");
}

TEST_F(OnlineTime, RequestKeepsItselfAliveWhileItLoads) {
    EXPECT_FALSE(make<VLHttpRequest>("", HttpMethod::Get)->start());

    const test::LoopbackServer echo([](const std::string& request) { return Answer{200, request}; });
    std::string body;
    auto* request = make<VLHttpRequest>(echo.url("/x"), HttpMethod::Post);
    const WeakPtr watched(request);
    request->completionCallback = [&](VLHttpRequest*, const http::Response* response) { body = response->body; };
    EXPECT_TRUE(request->start());
    EXPECT_FALSE(request->start());
    // Releases what the pool held, so from here only the request itself can keep it alive until
    // the answer has been delivered.
    drainPool();
    EXPECT_NE(watched.get(), nullptr);
    step();
    EXPECT_EQ(body, "POST /x");
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
}  // namespace vantrel2d
