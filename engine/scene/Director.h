#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Scene;
class Transition;

/// The game advances in steps of this many seconds, whatever the monitor does.
inline constexpr float kStepSeconds = 1.0f / 60;

/// Runs one scene at a time, step by step. A host posts input, calls `advance` or `step`, and then `draw`.
class Director {
public:
    Director();
    ~Director();

    Input& getInput() { return input; }
    Scheduler& getScheduler() { return scheduler; }

    /// Makes a scene, or a transition to one, the running scene at the end of the step. It starts the first scene too.
    void replaceScene(Scene* scene);
    /// During a transition this is the transition. Null before the first scene.
    Scene* getRunningScene() const { return runningScene.get(); }
    /// True from the request for another scene until that scene has taken over. Input is off meanwhile.
    bool isChangingScene() const;

    /// One step: queued host callbacks and input, actions, updates, timers, a change of scene, the autorelease pool.
    /// A virtual clock moves on by one step as well.
    void step();
    /// Takes as many steps as are due after so much real time, a few at most, and returns how many. None while paused.
    int advance(double seconds);
    std::uint64_t getStepCount() const { return stepCount; }

    /// Stops and restarts `advance`, for an app in the background. Pausing cancels a touch in progress.
    void pause();
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// Draws the running scene on the display; nothing happens without graphics.
    void draw();

    /// Asks the host to close the game.
    void requestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }

    /// Takes the scenes off the stage and drops all actions and timers. Call it before `destroySingletons`, while the
    /// services that exit hooks and destructors use are still there.
    void shutDown();

private:
    friend class Transition;

    void finishTransition(Transition& transition);
    void switchScene();

    Scheduler scheduler;
    Input input;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    std::uint64_t stepCount = 0;
    double owedSeconds = 0;
    bool paused = false;
    bool quitRequested = false;
};

Director& director();

/// The size of the screen in points, and its middle.
Size winSize();
Vec2 winCenter();

}  // namespace engine
