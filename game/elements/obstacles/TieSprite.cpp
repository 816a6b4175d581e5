/*
 * Shows a knot that loses a layer with each hit, and builds the lines to some of the ties that it
 * is linked to. A peeling hit runs as one tagged action, which calls willClear() after the delay
 * and didClear() when the peel is over. clearAllCauseLinkedTie() can therefore stop it halfway and
 * start the final clear in its place. When a clip of the knot completes, clearFinish() puts back
 * the waiting knot for the current level.
 */
#include "game/elements/obstacles/TieSprite.h"

#include <algorithm>
#include <array>
#include <functional>

#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/ui/SpriteUtil.h"

namespace game {

namespace {

/// The links that a tie draws itself. The others are drawn from their far ends.
struct Line {
    // The row and column steps from this tie to the linked one.
    Cell step;
    float rotation;
    float length;
};

// Of two opposite steps, such as {0, 1} and {0, -1}, only one is listed, so each link between
// neighbours is drawn from one end and not twice. Diagonal lines are longer because their cells
// lie farther apart.
constexpr std::array kLines{Line{{0, 1}, 90, 0.65f}, Line{{1, 0}, 0, 0.65f}, Line{{-1, 1}, 45, 1},
                            Line{{-1, -1}, -45, 1}};

GameAnimation knotOfLevel(int level) {
    static constexpr std::array kKnots{GameAnimation::TieClear, GameAnimation::TieClearAll2,
                                       GameAnimation::TieClearAll3, GameAnimation::TieClearAll4,
                                       GameAnimation::TieClearAll5};
    return kKnots[std::clamp<int>(level, 1, kKnots.size()) - 1];
}

constexpr float kPeelSeconds = 0.68f;
constexpr float kLeaveSeconds = 0.1f;

}  // namespace

bool TieSprite::init(TieData* data) {
    if (!SpriteKind::init(data)) return false;
    buildLines();
    return true;
}

void TieSprite::buildLines() {
    for (const RefPtr<TilePos>& link : getData()->getAllLinkedPos()) {
        const Cell step{link->getRow() - getRow(), link->getCol() - getCol()};
        const auto line = std::ranges::find(kLines, step, &Line::step);
        if (line == kLines.end()) continue;
        Sprite* picture = frameSprite("GameElement/tie_line.png");
        picture->setRotation(line->rotation);
        picture->setScaleY(line->length);
        // The midpoint between this knot and the linked cell.
        picture->setPosition((getContentCenter() + cellInContainer(link->getCell())) * 0.5f);
        lineSprites.emplace_back(picture);
    }
}

void TieSprite::refreshSprite() {
    // The old knot goes in every case, but a new one is made only while the tie is idle or
    // peeling, so one on its way out is not drawn again.
    setMainSprite(nullptr);
    if (!isPeeling() && !getData()->isIdle()) return;
    if (Armature* knot = showArmature(knotOfLevel(getData()->getTieLevel()))) {
        knot->setMovementCallback(std::bind_front(&TieSprite::clearFinish, this));
        knot->play("Wait", true);
    }
}

void TieSprite::clearFinish(Armature*, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete) refreshSprite();
}

void TieSprite::clear() {
    if (!beginTieHit()) return;
    if (const int level = getData()->getTieLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setTieLevel(level - 1);
        // Stopping this tag also cancels the didClear() still to come, which would otherwise end a
        // final clear too early.
        runAction(
            sequence(after(getClearDelay(), [this] { willClear(); }), after(kPeelSeconds, [this] { didClear(); })),
            ElementActionTag::TieClear);
    } else {
        runClear(delay(kLeaveSeconds));
    }
    reportBeginClear();
}

bool TieSprite::beginTieHit() {
    if (!canClearNow()) return false;
    setIsLock(true);
    setStatus(ElementStatus::Clearing);
    return true;
}

void TieSprite::clearCompletely() {
    if (!beginTieHit()) return;
    markWhollyCleared();
    runClear(delay(kLeaveSeconds));
    reportBeginClear();
}

// Does not ask canClearNow(), because the tie may be locked by a hit in progress and has to go all
// the same.
void TieSprite::clearAllCauseLinkedTie() {
    setIsLock(true);
    setStatus(ElementStatus::Clearing);
    markWhollyCleared();
    stopActionByTag(ElementActionTag::TieClear);
    // If the old clip completed now, its callback would take the knot away before willClear()
    // could use it.
    if (Armature* knot = getArmature()) knot->setMovementCallback(nullptr);
    reportBeginClear();
    runClear(delay(kLeaveSeconds));
}

void TieSprite::markWhollyCleared() {
    // Kept before the level falls to 1, so that the effect fits the whole knot: a tie cleared at
    // level 4 plays TieClearAll4, while a last single hit plays TieClear.
    levelClearedWhole = getData()->getTieLevel();
    getData()->setTieLevel(1);
}

void TieSprite::willClear() {
    ClearableSprite::willClear();
    SoundManager::playEffect(SoundEffect::TieClear);
    Armature* knot = getArmature();
    if (!knot) return;
    if (isPeeling()) return knot->play("Clear", false);
    knot->stop();
    knot->setVisible(false);
    rules().playAnimation(knotOfLevel(levelClearedWhole.value_or(getData()->getTieLevel())), getWorldCenter());
}

}  // namespace game
