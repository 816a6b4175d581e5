#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

/// After a stall the game drops the lost time rather than racing through it.
constexpr int kMaxCatchUpSteps = 4;
/// A 60 Hz monitor's frames come a hair early or late. Without this slack they would alternate between no step and two.
constexpr double kStepSlack = 0.1 * kStepSeconds;

}  // namespace

Director::Director() = default;

Director::~Director() = default;

void Director::replaceScene(Scene* scene) {
    if (scene && scene != runningScene.get()) nextScene = scene;
}

void Director::finishTransition(Transition& transition) {
    // A scene that was asked for in the meantime wins.
    if (!nextScene && runningScene.get() == &transition) nextScene = transition.getIncomingScene();
}

bool Director::isChangingScene() const { return nextScene || dynamic_cast<Transition*>(runningScene.get()); }

void Director::step() {
    clocks::advance(kStepSeconds);
    runPostedTasks();
    while (input.hasQueued()) input.deliverNext(isChangingScene() ? nullptr : runningScene.get());
    scheduler.step(kStepSeconds);
    if (nextScene) switchScene();
    drainPool();
    ++stepCount;
}

int Director::advance(double seconds) {
    if (paused) return 0;
    owedSeconds = std::min<double>(owedSeconds + seconds, kMaxCatchUpSteps * kStepSeconds);
    int steps = 0;
    for (; owedSeconds >= kStepSeconds - kStepSlack && !paused; ++steps) {
        owedSeconds -= kStepSeconds;
        step();
    }
    // Small errors fade instead of adding up to a skipped or doubled step.
    if (std::abs(owedSeconds) < kStepSlack) owedSeconds *= 0.9;
    return steps;
}

void Director::pause() {
    paused = true;
    input.cancelTouch();
}

void Director::draw() {
    display().render([this](Renderer& renderer) {
        if (runningScene) runningScene->visit(renderer, Affine{});
    });
}

void Director::switchScene() {
    input.cancelTouch();
    const RefPtr<Scene> next = std::exchange(nextScene, nullptr);
    // Held to the end, so that the old scene dies only after the new one has taken what it needs from the caches.
    const RefPtr<Scene> retired = runningScene;

    RefPtr<Scene> previous = retired;
    if (auto* ending = dynamic_cast<Transition*>(retired.get())) previous = ending->conclude();

    if (auto* transition = dynamic_cast<Transition*>(next.get())) {
        runningScene = next;
        transition->begin(previous);
    } else if (previous && previous != next) {
        previous->exit();
        previous->cleanUp();
    }
    runningScene = next;
    if (!next) return;
    next->enter();
    next->finishEntering();
}

void Director::shutDown() {
    nextScene = nullptr;
    switchScene();
    nextScene = nullptr;
    scheduler.clear();
    drainPool();
}

Director& director() { return singleton<Director>(); }

Size winSize() { return display().getDesignSize(); }

Vec2 winCenter() { return winSize().center(); }

}  // namespace engine
