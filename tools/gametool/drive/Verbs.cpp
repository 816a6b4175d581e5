// The verbs for running the game, touching it and answering as its host.

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "game/platform/HostCalls.h"
#include "game/platform/IAPManager.h"
#include "tools/gametool/drive/Script.h"
#include "tools/gametool/session/Selector.h"

namespace gametool {
namespace {

using host::Answers;

// Nothing refers to these objects again. Their constructors do the work during static
// initialization, so a linker that dropped this file as unreferenced would take its verbs away.
const Verb kLaunch("launch", [](Session& session, Words&) { session.launch(); });
const Verb kRestart("restart", [](Session& session, Words&) { session.launch(); });
const Verb kKill("kill", [](Session& session, Words&) { session.kill(); });
const Verb kBackground("background", [](Session& session, Words&) { session.getHost().setInBackground(true); });
const Verb kForeground("foreground", [](Session& session, Words&) { session.getHost().setInBackground(false); });

const Verb kBack("back", [](Session& session, Words&) { session.pressBack(); });
const Verb kTap("tap", [](Session& session, Words& words) {
    // A number decides for a point on the screen, so a label that reads as a number cannot be
    // tapped by its text.
    words.isNumberNext() ? session.tap(words.point()) : session.tap(words.text());
});
const Verb kDrag("drag", [](Session& session, Words& words) {
    // The points are read in statements of their own, because C++ leaves the order in which
    // function arguments are evaluated open and the two could be swapped.
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    words.atEnd() ? session.drag(from, to) : session.drag(from, to, words.duration());
});

const Verb kWait("wait", [](Session& session, Words& words) { session.wait(words.duration()); });
const Verb kSleep("sleep", [](Session& session, Words& words) { session.skipTime(words.duration()); });
// This shifts the wall clock alone, without going through the session; a negative duration such as
// -1d sets it back.
const Verb kClock("clock", [](Session&, Words& words) { clocks::setWall(clocks::wall() + words.duration()); });

const Verb kPicture("picture", [](Session& session, Words& words) { session.savePicture(words.text()); });
const Verb kOutline("outline",
                    [](Session& session, Words&) { std::fputs(outline(*session.getRoot()).c_str(), stdout); });

void answerVideo(Session& session, Words& words) {
    // The index of the word is cast straight to the enum, so the words must stand in the order of
    // its enumerators.
    session.getAnswers().video = Answers::Video(words.choice({"complete", "skip", "fail", "silent", "unavailable"}));
}

void answerPurchase(Session& session, Words& words) {
    session.getAnswers().purchase =
        Answers::Purchase(words.choice({"ask", "confirm", "cancel", "pending", "repeat", "fail"}));
}

void answerTime(Session& session, Words& words) { session.getAnswers().timeService = words.choice({"off", "on"}); }

void answerConfig(Session& session, Words& words) {
    const std::string name = words.text();
    // The right side of an assignment is evaluated first, so if the value is missing and text()
    // throws, no empty entry is left behind.
    session.getAnswers().remoteConfig[name] = words.text();
    // The answer is stored either way, but only a running game can be told of it.
    if (session.isRunning()) hostcalls::firebaseConfigUpdateCompleted(true);
}

void deliverOrder(Session& session, Words& words) {
    host::Billing& billing = session.getHost().getBilling();
    if (words.atEnd()) {
        billing.deliverLastOrder();
    } else {
        auto* store = IAPManager::sharedInstance();
        store->purchaseProduct(store->getProduct(IAPProductID(words.integer())), nullptr);
    }
    session.step();
}

const Verb kHost("host", [](Session& session, Words& words) {
    // The handlers stand in the order of the words below: "deliver" has index 4 and so calls
    // deliverOrder. A new topic needs the same place in both lists.
    constexpr std::array kTopics{answerVideo, answerPurchase, answerTime, answerConfig, deliverOrder};
    kTopics[words.choice({"video", "purchase", "time", "config", "deliver"})](session, words);
});

}  // namespace
}  // namespace gametool
