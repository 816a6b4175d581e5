// Pieces that an obstacle sends to a cell. The board stands still until it hears of their arrival, so it hears of it
// even when there is nothing to show.

#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/elements/CandySprite.h"
#include "game/elements/obstacles/CrystalSprite.h"
#include "game/level/EffectStage.h"
#include "game/level/GameLayer.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Shows a piece on its way from an obstacle to its cell and tells the playing board when it lands.
// Each play method makes one arrival action, and either the flying effect runs it at its end or,
// if the effect cannot be made, the scene runs it directly. The action must go to only one of the
// two, so that the board hears once. A piece already in the cell is faded out in time with the
// flight.
constexpr char kSpark[] = "GameLayer/GameAnimations/UmbrellaAni/MissileEffect_Lizi2.plist";

// One template serves all obstacles, with the board's method passed in as a pointer. The RefPtr
// keeps the piece alive until then. The board is looked up on arrival, not now, and if there is
// none the report is dropped.
template <class Piece>
Action* reportArrival(GameLayer* scene, void (CandyLayer::*report)(Piece*), Piece* piece) {
    return call([scene, report, piece = RefPtr(piece)] {
        if (CandyLayer* candies = scene->getPlayingCandyLayer()) (candies->*report)(piece);
    });
}

Action* fadeAwayAfter(float seconds) { return sequence(delay(seconds), fadeOut(0.15f)); }

/// The piece whose cell is taken fades just as the new one lands.
void makeWay(ElementSprite* replaced, float landing) {
    // For a landing at 0.7 s the fade runs from 0.6 s to 0.75 s; for a landing at 0 it starts at
    // once.
    if (replaced) replaced->runAction(sequence(fadeAwayAfter(std::max(landing - 0.1f, 0.f)), removeSelf()));
}

}  // namespace

void GameLayer::playElementFromGiftBoxAni(Vec2 from, ElementSprite* released, ElementSprite* replaced) {
    if (!released) return;
    const EffectStage stage(effectLayer);
    Action* arrival = reportArrival(this, &CandyLayer::elementFromGiftboxReached, released);
    // A copy does the flying, while the released piece itself marks the goal.
    ElementSprite* mirror = stage.add(released->createAMirrorSprite(), from);
    if (!mirror) {
        runAction(arrival);
        makeWay(replaced, 0);
        return;
    }
    const Vec2 goal = stage.centerOf(*released);
    // A distance of px(215) takes 0.5 s. Short hops are held at 0.4 s and long ones at 0.7 s.
    const float seconds = std::clamp(mirror->getPosition().distance(goal) / px(430), 0.4f, 0.7f);
    mirror->setScale(0.3f);
    mirror->runAction(
        sequence(together(easeIn(jumpTo(seconds, goal, px(600)), 1.2f), scaleTo(seconds, 1)), arrival, removeSelf()));
    makeWay(replaced, seconds);
}

void GameLayer::playElementFromUmbrellaAni(Vec2 from, ElementSprite* released, ElementSprite* replaced) {
    if (!released) return;
    // flySpark() returns the time of the landing, or 0 without a spark, and the old piece then
    // fades immediately.
    makeWay(replaced, flySpark(from, released, reportArrival(this, &CandyLayer::elementFromUmbrellaReached, released)));
}

void GameLayer::playElementFromCrystalAni(CrystalSprite* crystal, CandySprite* candy) {
    if (!crystal || !candy) return;
    flySpark(crystal->getWorldCenter(), candy, reportArrival(this, &CandyLayer::elementFromCrystalReached, candy));
}

// Takes charge of the arrival and runs it once on either path. The result is the length of the
// flight in seconds.
float GameLayer::flySpark(Vec2 from, ElementSprite* goal, Action* arrival) {
    const EffectStage stage(effectLayer);
    ParticleSystem* spark = stage.particles(kSpark, from);
    if (!spark) {
        runAction(arrival);
        return 0;
    }
    Action* track = getMissileFlyTrack(spark->getPosition(), stage.centerOf(*goal));
    const float seconds = track->getDuration();
    // The piece's place is read when the spark lands, so the flash appears where the piece is by
    // then.
    const auto flash = [this, goal = RefPtr(goal)] {
        playAnimation(GameAnimation::UmbrellaArrived, goal->getWorldCenter());
    };
    // The spark swells and shrinks in two halves that together last as long as the track, and it
    // burns out only after the board has been told.
    spark->runAction(sequence(together(track, sequence(scaleTo(seconds / 2, 1.5f), scaleTo(seconds / 2, 1))), flash,
                              arrival, burnOut(spark)));
    return seconds;
}

void GameLayer::playElementFromPuzzleAni(Vec2 from, int slot, ElementSprite* released, ElementSprite* replaced) {
    if (!released) return;
    const EffectStage stage(effectLayer);
    Action* arrival = reportArrival(this, &CandyLayer::elementFromPuzzleReached, released);
    if (SkeletonAnimation* slice = stage.skeleton(GameAnimation::PuzzlePiece, from)) {
        // The slot picks the clip by name: slot 3 plays "Clear3".
        slice->setAnimation("Clear" + std::to_string(slot), false);
        // The board is told after 0.33 + 0.5 + 0.8 = 1.63 s, long after a replaced piece has faded
        // at 0.75 s.
        slice->runAction(sequence(delay(0.33f), easeSineOut(moveTo(0.5f, stage.centerOf(*released))), delay(0.8f),
                                  arrival, removeSelf()));
    } else {
        runAction(arrival);
    }
    if (!replaced) return;
    // One that is being cleared meanwhile leaves by itself.
    replaced->runAction(sequence(fadeAwayAfter(0.6f), [replaced] {
        if (replaced->getElementData()->isIdle()) replaced->removeFromParent();
    }));
}

}  // namespace game
