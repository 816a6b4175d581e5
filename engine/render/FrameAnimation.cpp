/*
 * Turns an action's progress into the index of a frame for the target sprite, over a duration of
 * frame count times seconds per frame.
 */
#include "engine/render/FrameAnimation.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    // The base is initialised first, so the duration is read before the frames are moved away.
    explicit Animate(FrameAnimation played)
        : Action(static_cast<double>(played.secondsPerFrame) * played.frames.size()), animation(std::move(played)) {}

private:
    void onStart() override {
        // Null for a target of another type; the action then only passes time.
        sprite = dynamic_cast<Sprite*>(getTarget());
        if (sprite) original = sprite->getFrame();
    }

    void update(float progress) override {
        const int count = static_cast<int>(animation.frames.size());
        if (!sprite || count == 0) return;
        // With 4 frames, 0.5 shows index 2; progress 1 would give 4, so it is clamped to 3.
        sprite->setFrame(animation.frames[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
    }

    void onStop() override {
        if (sprite && animation.restoresPicture) sprite->setFrame(original);
    }

    FrameAnimation animation;
    Sprite* sprite = nullptr;
    RefPtr<SpriteFrame> original;
};

}  // namespace

Action* animate(FrameAnimation animation) { return make<Animate>(std::move(animation)); }

std::map<std::string, FrameAnimation>& frameAnimations() { return singleton<std::map<std::string, FrameAnimation>>(); }

}  // namespace engine
