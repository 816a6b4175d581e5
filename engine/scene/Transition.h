#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that stands between two others. Both run while it does and input is off; its own children are drawn over
/// them. A subclass starts its effect in `onEnter` and calls `finish` at the end of it.
class Transition : public Scene {
public:
    Transition(float seconds, Scene* next) : duration(seconds), incoming(next) {}

    float getDuration() const { return duration; }
    Scene* getIncomingScene() const { return incoming.get(); }
    /// Null before the transition runs, and when no scene ran before it.
    Scene* getOutgoingScene() const { return outgoing.get(); }

    /// Hides the outgoing scene and shows the incoming one.
    void revealIncomingScene();
    /// Makes the incoming scene the running scene at the end of the step.
    void finish();

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    friend class Director;

    void begin(RefPtr<Scene> previous);
    /// Retires the outgoing scene and the transition itself, and hands over the incoming scene, still running.
    RefPtr<Scene> conclude();

    float duration;
    RefPtr<Scene> incoming;
    RefPtr<Scene> outgoing;
};

/// Fades the running scene to black and the next one out of it: `replaceScene(make<FadeTransition>(0.5f, next))`.
class FadeTransition : public Transition {
public:
    using Transition::Transition;

    void onEnter() override;
};

}  // namespace engine
