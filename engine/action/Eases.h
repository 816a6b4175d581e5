#pragma once

#include <functional>

// An ease replays an action, or a whole combination, at an uneven pace. It takes as long and ends exactly at the end.

namespace engine {

class Action;

/// Any pace: the curve takes the share of the time gone to the share of the action done.
Action* ease(Action* action, std::function<float(float)> curve);

/// Powers of the time t: t^rate, t^(1/rate), and t^rate mirrored about the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);

Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);

/// Backs up before setting off, or overshoots before settling.
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);

Action* easeBounceOut(Action* action);
/// Swings about the end; the period is a share of the duration.
Action* easeElasticOut(Action* action, float period = 0.3f);

}  // namespace engine
