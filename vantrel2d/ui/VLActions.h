#pragma once

#include <functional>
#include <tuple>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// Moves a node to a value on one axis and leaves the other alone. It stacks with other moves.
template <float Vec2::*Axis>
class VLMoveOnAxis : public Action {
public:
    VLMoveOnAxis(float seconds, float value) : Action(seconds), end(value) {}

private:
    void onStart() override;
    void update(float progress) override;

    float end;
    float origin = 0;
    float previous = 0;
    float shift = 0;
};

/// `make<VLMoveX>(seconds, x)`
using VLMoveX = VLMoveOnAxis<&Vec2::x>;
using VLMoveY = VLMoveOnAxis<&Vec2::y>;

/// Calls a function with objects, any of which may be null, and keeps them alive for as long as it lives itself.
template <class... Objects>
class VLCallWithObjects : public InstantAction {
public:
    VLCallWithObjects(std::function<void(Objects*...)> callback, Objects*... arguments)
        : function(std::move(callback)), objects(arguments...) {}

    VLCallWithObjects* clone() const {
        return std::apply([this](const auto&... held) { return make<VLCallWithObjects>(function, held.get()...); },
                          objects);
    }

    void execute() override {
        if (function) std::apply(function, objects);
    }

private:
    std::function<void(Objects*...)> function;
    std::tuple<RefPtr<Objects>...> objects;
};

/// `make<VLCallFuncO>(function, object)`. A lambda that captures a `RefPtr` does the same and keeps the type.
using VLCallFuncO = VLCallWithObjects<Ref>;
using VLCallFuncO2 = VLCallWithObjects<Ref, Ref>;
using VLCallFuncO3 = VLCallWithObjects<Ref, Ref, Ref>;

/// Ready-made scale animations.
struct VLActionCommon {
    /// Swells a little past the scale and settles on it, in 0.4 s.
    static Action* scaleUp(float scale);
    /// Swings above and below the scale and settles on it, in 0.5 s.
    static Action* popUp(float scale);
    /// Stretches and relaxes for ever.
    static Action* buttonStandby();
};

}  // namespace vantrel2d
