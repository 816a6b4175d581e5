/*
 * Turns a compass needle and takes its levels down hit by hit. One table of headings gives both
 * the next direction and the word used in clip names, so the record's direction and level decide
 * what is played. A hit goes to the lock or the wrapper first, and reaches the level only if
 * neither takes it.
 */
#include "game/elements/pieces/CompassSprite.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct Heading {
    Direction direction;
    const char* name;
    Direction next;
};

using enum Direction;
// Each entry's `next` is the following one and the last leads back to the first, so four turns end
// where they began.
constexpr std::array<Heading, 4> kHeadings{
    {{Up, "Up", Right}, {Right, "Right", Down}, {Down, "Down", Left}, {Left, "Left", Up}}};

const Heading* headingOf(const CompassData& compass) {
    const auto found = std::ranges::find(kHeadings, compass.getCompassDirection(), &Heading::direction);
    return found == kHeadings.end() ? nullptr : &*found;
}

}  // namespace

std::string CompassSprite::clipName(const std::string& prefix, bool withLevel) const {
    const Heading* heading = headingOf(*getData());
    if (!heading) return {};
    // For direction Up at level 2, the names are "Up2", "ClearUp" and "RotateUp2".
    return prefix + heading->name + (withLevel ? std::to_string(getData()->getCompassLevel()) : "");
}

void CompassSprite::refreshSprite() {
    showSkeleton(GameAnimation::Compass);
    playClip(getWaitAniName(), false);
    refreshOverlays();
}

void CompassSprite::rotatePointer() {
    // The record turns before the clip is named, so a turn from Up to Right plays the clip named
    // for Right.
    if (const Heading* heading = headingOf(*getData())) getData()->setCompassDirection(heading->next);
    // A hit under way waits for the end of its own clip, and shows the new direction then.
    if (!isPeeling()) playClipThen(getRotateAniName(), [this] { refreshSprite(); });
}

void CompassSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (!peelLock() && !peelWrapper()) {
        const int level = getData()->getCompassLevel();
        if (level > 1) {
            // The status and level must be set before `runWillClear`, since `willClear` reads the
            // status to choose its clip.
            setStatus(ElementStatus::Peeling);
            getData()->setCompassLevel(level - 1);
            runWillClear();
        } else {
            runClear(shrinkAway());
        }
    }
    reportBeginClear();
}

void CompassSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    getData()->setCompassLevel(1);
    stripLayers();
    offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
}

void CompassSprite::willClear() {
    // Worked out before the base call, so the answer does not depend on what that does to the
    // status or flags. The last hit plays no clip here; it just shrinks.
    const bool lostAPoint = isPeeling() && !isLockPeeled && !isWrapperPeeled;
    MoveableSprite::willClear();
    if (lostAPoint) playClipThenRest(getClearAniName());
}

}  // namespace game
