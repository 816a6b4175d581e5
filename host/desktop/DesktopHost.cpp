/*
 * Runs the game on the desktop and answers the calls it makes to Java. Each call is looked up as a
 * C++ function by class and method name, while time, touches and the back key go either to the
 * open prompt or to the game's director. The caller's Device is held by reference and must outlive
 * the host.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/desktop/Services.h"

namespace host {

using namespace engine;

DesktopHost::Services::Services(Device& device)
    : ads(classes, prompts, device.answers), billing(classes, prompts, device.answers, device.lastOrder) {
    defineSystem(classes, prompts, device.answers);
    defineAnalysis(classes, device.answers);
    installTimeService(device.answers);
}

// The save path is set first because the services read remote-config.json from it while they are
// built. The bridge is in place before the app exists, so the app can already call out from its
// constructor.
DesktopHost::DesktopHost(Device& device) : device(device) {
    files::setWritablePath(device.saveFolder);
    if (!device.assetFolder.empty()) files::setAssetRoot(device.assetFolder);
    display().setFrameSize(device.frame);
    services.emplace(device);
    setBridge(this);
    app.emplace();
}

DesktopHost::~DesktopHost() {
    // A card holds textures and fonts, while the game may still call out as it ends.
    services->prompts = {};
    app.reset();
    setBridge(nullptr);
}

// Indexing adds an empty entry for an unknown class, so a missing class and a missing method end
// in the same log line and an empty answer.
std::optional<JavaValue> DesktopHost::call(const JavaCall& call) {
    if (device.onJavaCall) device.onJavaCall(call);
    if (const auto* method = services->classes[call.className].find(call.method)) return (*method)(call.arguments);
    logLine("The desktop has no " + call.className + "." + call.method);
    return std::nullopt;
}

void DesktopHost::step() {
    if (inBackground) {
        clocks::advance(kStepSeconds);
    } else if (getPrompts().isOpen()) {
        stepPrompt(kStepSeconds);
    } else {
        director().step();
    }
}

// Time spent in the background is dropped here, not saved up. An open prompt always reports a
// change, because its card is animated by age.
bool DesktopHost::advance(double seconds) {
    if (inBackground) return false;
    if (!getPrompts().isOpen()) return director().advance(seconds) > 0;
    stepPrompt(seconds);
    return true;
}

void DesktopHost::stepPrompt(double seconds) {
    // The scene stands still, but the game still hears that the ad has begun.
    director().getInput().cancelTouch();
    runPostedTasks();
    getPrompts().step(static_cast<float>(seconds));
    clocks::advance(seconds);
    drainPool();
}

void DesktopHost::draw() {
    // The card is visited after the scene so that it lies on top.
    display().render([this](Renderer& renderer) {
        if (Node* scene = director().getRunningScene()) scene->visit(renderer, {});
        if (Node* card = getPrompts().getCard()) card->visit(renderer, {});
    });
}

void DesktopHost::touch(TouchPhase phase, Vec2 point) {
    if (inBackground) return;
    getPrompts().isOpen() ? getPrompts().touch(phase, point) : director().getInput().postTouch(phase, point);
}

void DesktopHost::pressBack() {
    if (inBackground) return;
    getPrompts().isOpen() ? getPrompts().pressBack() : director().getInput().postKeyRelease(KeyCode::Back);
}

void DesktopHost::setInBackground(bool background) {
    // A repeated state stops here, so the app hears only of real changes.
    if (std::exchange(inBackground, background) == background) return;
    background ? app->applicationDidEnterBackground() : app->applicationWillEnterForeground();
}

}  // namespace host
