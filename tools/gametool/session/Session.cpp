/*
 * Runs the game step by step under a virtual clock, so that a script can look at it and touch it
 * without real waiting. Waits, taps and drags all advance through step, which needs a running host
 * and lets the workers finish before it returns. The device outlives each host: a restart builds a
 * new host on the same save folder and answers. Clock, time zone and random seed are state of the
 * whole process, set up by the constructor before any host exists.
 */
#include "tools/gametool/session/Session.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/StartUp.h"
#include "tools/gametool/session/Selector.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace gametool {
namespace {

// Seconds that a tap gives a moving button to come to rest before it is tapped anyway.
constexpr double kSettlingLimit = 2;
// So many checks in a row must find the button in the same place before it counts as settled.
constexpr int kStillSteps = 6;

using enum VLLanguageType;
constexpr std::pair<VLLanguageType, const char*> kLocales[] = {
    {English, "en"},    {SimpleChinese, "zh_CN"}, {TraditionalChinese, "zh_TW"},
    {Russian, "ru"},    {Spanish, "es"},          {Portuguese, "pt"},
    {German, "de"},     {French, "fr"},           {Arabic, "ar"},
    {Italian, "it"},    {Japanese, "ja"},         {Thai, "th"},
    {Indonesian, "id"},
};

// Rounds to the nearest step, so a wait shorter than half a step runs none.
int stepsIn(double seconds) { return static_cast<int>(std::lround(seconds / kStepSeconds)); }

// Climbs from the node towards the root. A disabled item on the way refuses the touch, and the
// first menu reached decides by its own state. A node outside any menu passes, so plain nodes can
// be tapped too.
bool isOnAnEnabledButtonOrNone(Node& node) {
    for (Node* above = &node; above; above = above->getParent()) {
        if (const auto* item = dynamic_cast<MenuItem*>(above); item && !item->isEnabled()) return false;
        if (const auto* menu = dynamic_cast<Menu*>(above)) return menu->isEnabled();
    }
    return true;
}

}  // namespace

VLLanguageType parseLanguage(const std::string& code) {
    std::string known;
    // Codes are compared exactly; those passed over are gathered for the error message.
    for (const auto& [language, locale] : kLocales) {
        if (VLLanguageManager::getLanguageCode(language) == code) return language;
        known += " " + VLLanguageManager::getLanguageCode(language);
    }
    throw std::runtime_error("the language \"" + code + "\" is none of" + known);
}

Session::Session(const SessionOptions& options)
    : device{.saveFolder = options.saveFolder, .assetFolder = options.assetFolder, .frame = options.frame} {
    // The temporary folder is made only when no folder was given. It belongs to the session, so
    // saves in it survive kill and a new launch.
    if (device.saveFolder.empty()) device.saveFolder = temporaryFolder.emplace().path();
    device.answers.purchase = host::Answers::Purchase::Confirm;
    // The callback holds this session's address, so the session must stay where it is while the
    // device is in use.
    device.onJavaCall = [this](const JavaCall& call) { javaCalls.push_back(call); };
    for (const auto& [language, locale] : kLocales) {
        if (language == options.language) device.answers.locale = locale;
    }
    if (options.graphics && !(surface = Surface::openOffscreen(options.frame))) {
        throw std::runtime_error("there is no OpenGL ES 2 to take pictures with");
    }
    setenv("TZ", "UTC", true);
    tzset();
    clocks::useVirtual();
    rng::seed(options.seed);
}

Session::~Session() {
    // The game ends while the clocks are still virtual; only then does the process get the
    // system's time back.
    kill();
    clocks::useSystem();
}

host::DesktopHost& Session::getHost() {
    if (!running) throw std::runtime_error("the game is not running");
    return *running;
}

void Session::start() {
    if (running) return;
    running = std::make_unique<host::DesktopHost>(device);
    running->getApp().configureEngine();
    runStartUpSequence();
    director().replaceScene(make<Scene>());
    // The host's first answers, and the time service's, arrive in these.
    step();
    step();
}

void Session::launch() {
    // Going to the background is what saves; kill alone would lose the progress.
    if (running) running->setInBackground(true);
    // The old host must go before the new one is built. The assignment below would otherwise
    // construct the second while the first still lives.
    kill();
    running = std::make_unique<host::DesktopHost>(device);
    running->getApp().applicationDidFinishLaunching();
    waitFor("SplashLayer");
    waitForNo("SplashLayer");
    waitUntil([] { return !director().isChangingScene(); });
}

void Session::show(const std::function<Scene*()>& makeScene) {
    start();
    director().replaceScene(makeScene());
    waitUntil([] { return !director().isChangingScene(); });
}

void Session::step() {
    // A wrapper has to call the function it is given, or the game stands still while the waits go
    // on counting steps.
    stepWrapper ? stepWrapper([this] { getHost().step(); }) : getHost().step();
    // What a step asked of the workers is always there for the next, so runs repeat exactly.
    waitForWorkers();
}

void Session::wait(double seconds) {
    for (int i = stepsIn(seconds); i > 0; --i) step();
}

bool Session::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step and again after the last, so one that holds
    // already costs no time and a limit of zero still gets one test.
    for (int left = stepsIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Session::skipTime(double seconds) { clocks::advance(seconds); }

Node* Session::getRoot() {
    Node* card = getHost().getPrompts().getCard();
    return card ? card : director().getRunningScene();
}

Node* Session::find(const std::string& selector) {
    const auto matches = select(getRoot(), selector);
    // Matches come in drawing order, so the last is the one drawn on top.
    return matches.empty() ? nullptr : matches.back();
}

Node* Session::waitFor(const std::string& selector, double limitSeconds) {
    Node* node = nullptr;
    if (waitUntil([&] { return (node = find(selector)) != nullptr; }, limitSeconds)) return node;
    throw std::runtime_error(format("\"%s\" did not appear within %g s", selector.c_str(), limitSeconds));
}

void Session::waitForNo(const std::string& selector, double limitSeconds) {
    // find looks at the prompt while one is up, so the running scene is searched as well; a node
    // merely covered by a prompt is not gone. No answer counts during a scene change.
    const auto isGone = [&] {
        return !director().isChangingScene() && !find(selector) &&
               select(director().getRunningScene(), selector).empty();
    };
    if (waitUntil(isGone, limitSeconds)) return;
    throw std::runtime_error(format("\"%s\" is still there after %g s", selector.c_str(), limitSeconds));
}

void Session::savePicture(const std::string& path) {
    if (!surface) throw std::runtime_error("pictures need a session with graphics");
    // Draws the present state first, as stepping alone is not relied on to fill the surface.
    getHost().draw();
    if (!files::createFolders(files::folderOf(path) + ".") || !display().savePicture(path)) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Session::tap(Vec2 point) {
    getHost().touch(TouchPhase::Began, point);
    // The step between the two touches lets the game handle the press before the release.
    step();
    getHost().touch(TouchPhase::Ended, point);
    step();
}

void Session::tap(const std::string& selector) {
    std::optional<Vec2> point;
    int stillSteps = 0;
    const auto isTouchable = [&] {
        Node* node = director().isChangingScene() ? nullptr : find(selector);
        // Every check starts without a point, so a node that has vanished, become disabled or left
        // the screen cannot be tapped at its old place.
        const std::optional<Vec2> previous = std::exchange(point, std::nullopt);
        if (node && isOnAnEnabledButtonOrNone(*node)) point = node->getWorldBoundingBox().center();
        if (point && !Rect({}, winSize()).contains(*point)) point.reset();
        // Counts checks in a row that moved the middle by less than 0.01; any larger move, or a
        // missing point, starts again from zero.
        stillSteps = point && previous && point->distance(*previous) < 0.01f ? stillSteps + 1 : 0;
        return point.has_value();
    };
    // Two waits: up to kPatience for the node to become touchable, then up to two more seconds for
    // it to hold still.
    waitUntil(isTouchable);
    // Some buttons bob for ever, so those are tapped as they are.
    waitUntil([&] { return isTouchable() && stillSteps >= kStillSteps; }, kSettlingLimit);
    // The point is that of the latest check. Without one, a second search tells a node that is
    // absent from one that cannot be touched.
    if (!point)
        throw std::runtime_error("\"" + selector +
                                 (find(selector) ? "\" is disabled or off screen" : "\" is not there"));
    tap(*point);
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    getHost().touch(TouchPhase::Began, from);
    step();
    // Even a drag of zero seconds makes one move. With four steps the moves land at 0.25, 0.5,
    // 0.75 and 1, so the last is exactly at the end point.
    const int steps = std::max(stepsIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) {
        getHost().touch(TouchPhase::Moved, from.lerp(to, static_cast<float>(i) / steps));
        step();
    }
    getHost().touch(TouchPhase::Ended, to);
    step();
}

void Session::pressBack() {
    getHost().pressBack();
    step();
}

}  // namespace gametool
