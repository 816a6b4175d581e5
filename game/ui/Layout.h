#pragma once

#include "engine/scene/Node.h"
#include "game/ui/LanguageFitNumber.h"
#include "vantrel2d/service/VLLanguageFit.h"
#include "vantrel2d/service/VLResValues.h"

// Where things go. Everything here takes and gives points; `px` makes them from the units of the 1620-wide layout.

namespace game {

Lang currentLanguage();
/// Simplified or traditional.
bool isChinese();
/// Whether layouts are mirrored, as they are for Arabic.
bool isRightToLeft();

/// The first value, or the second in a mirrored layout.
template <class T>
T byDirection(T leftToRight, T rightToLeft) {
    return isRightToLeft() ? rightToLeft : leftToRight;
}
/// 1, or -1 in a mirrored layout.
inline float readingSign() { return byDirection(1.f, -1.f); }

/// A point whose x counts from the side of a box on which reading starts.
inline Vec2 mirroredIn(float width, Vec2 point) { return {byDirection(point.x, width - point.x), point.y}; }
inline Vec2 mirroredIn(const Node* box, Vec2 point) { return mirroredIn(box->getWidth(), point); }
/// A point at a height in a box, whose x counts from the middle in the direction of reading.
inline Vec2 centeredIn(const Node* box, float y, float x = 0) { return {box->getWidth() / 2 + readingSign() * x, y}; }
/// The anchors on the sides where reading starts and ends.
inline Vec2 leadingAnchor() { return byDirection(Anchor::Left, Anchor::Right); }
inline Vec2 trailingAnchor() { return byDirection(Anchor::Right, Anchor::Left); }

/// How far from the middle of a row its item with that index (from 0) stands.
constexpr float offsetInRow(int index, int count, float pitch) { return pitch * (index - (count - 1) / 2.f); }

/// How far the row of counters moves up beside a tall cut-out in the screen.
float riseIntoCutOut();
/// The scale of a picture that is baked once for all definitions: 1.5 at 1080.
float backgroundScale();
/// Scales a node so that it covers this size, whatever its shape.
void stretchTo(Node* node, Size size);

}  // namespace game
