/*
 * Redraws a dashed line along its path on each update, with a phase that moves the dashes. The
 * phase becomes a distance into the first dash and gap, and drawSegment hands that distance on
 * from segment to segment, so the pattern runs unbroken round corners.
 */
#include "game/ui/DashLine.h"

#include <algorithm>
#include <cmath>

namespace game {

bool DashLine::init(float thickness, float dashLength, float gapLength, float runSpeed) {
    setLineWidth(thickness);
    length = dashLength;
    stipple = gapLength;
    speed = runSpeed;
    return true;
}

bool DashLine::init(Vec2 from, Vec2 to, float thickness, float dashLength, float gapLength, float runSpeed) {
    path = {from, to};
    return init(thickness, dashLength, gapLength, runSpeed);
}

void DashLine::update(float dt) {
    phase += speed * dt;
    // Keeps the phase from 0 up to 100 for negative speeds too: -25 becomes 75.
    phase -= 100 * std::floor(phase / 100);
    if (path.size() < 2 || length + stipple <= 0) return;

    clear();
    float intoPeriod = (length + stipple) * phase / 100;
    // Stops at a repeated point, since drawSegment divides by the distance.
    for (std::size_t i = 1; i < path.size() && path[i] != path[i - 1]; ++i)
        intoPeriod = drawSegment(path[i - 1], path[i], intoPeriod);
}

float DashLine::drawSegment(Vec2 from, Vec2 to, float intoPeriod) {
    const float period = length + stipple;
    const float distance = from.distance(to);
    const Vec2 way = (to - from) / distance;
    // Starts before the segment, so that a dash begun earlier is finished here. With dash 6, gap
    // 4, 7.5 into the period and a distance of 24, it draws 2.5 to 8.5, 12.5 to 18.5 and 22.5 to
    // 24. It returns 1.5, and the next segment draws the remaining 4.5 of the cut dash.
    for (float dash = -intoPeriod; dash < distance; dash += period) {
        const float start = std::max(dash, 0.f);
        const float end = std::min(dash + length, distance);
        if (end > start) addLine(from + way * start, from + way * end);
    }
    return std::fmod(intoPeriod + distance, period);
}

}  // namespace game
