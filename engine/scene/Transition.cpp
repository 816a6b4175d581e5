/*
 * Carries the switch from one scene to the next. Entering the incoming scene beside the outgoing
 * one comes first, both are then drawn under the transition's own children, and at the end the old
 * scene is retired and the new one handed back.
 */
#include "engine/scene/Transition.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

namespace engine {

void Transition::begin(RefPtr<Scene> previous) {
    outgoing = std::move(previous);
    // A null next scene becomes an empty one, so the later steps need not check incoming.
    if (!incoming) incoming = make<Scene>();
    incoming->enter();
}

RefPtr<Scene> Transition::conclude() {
    if (outgoing) {
        outgoing->exit();
        outgoing->cleanUp();
    }
    exit();
    cleanUp();
    incoming->setVisible(true);
    return incoming;
}

void Transition::revealIncomingScene() {
    incoming->setVisible(true);
    if (outgoing) outgoing->setVisible(false);
}

void Transition::finish() {
    revealIncomingScene();
    director().finishTransition(*this);
}

void Transition::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (outgoing) outgoing->visit(renderer, parentToWorld);
    incoming->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

void FadeTransition::onEnter() {
    // The incoming scene stays hidden until the cover is opaque at half time; a duration of 0.5
    // gives two fades of 0.25.
    getIncomingScene()->setVisible(false);
    const float half = getDuration() / 2;
    addChild(make<ColorLayer>(kTransparent))
        ->runAction(sequence(
            fadeIn(half), [this] { revealIncomingScene(); }, fadeOut(half), [this] { finish(); }));
}

}  // namespace engine
