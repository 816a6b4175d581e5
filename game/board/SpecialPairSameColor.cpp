/*
 * Carries out the swaps in which at least one piece is a same-colour special. Two of them send a
 * wave over the whole board. With another special, a candy or a balloon, a Volley gathers the
 * affected pieces, lights or converts them one by one and clears them in finish(). A piece is
 * first offered to catches(), except for a partner special, and finish() comes last, because its
 * start time depends on all the pieces taken before.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/board/GameController.h"
#include "game/board/SpecialPair.h"
#include "game/config/ScoreCfg.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/BalloonSprite.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

/// How long the same-colour special winds up, at the least.
constexpr float kWindUp = 1.33f;
constexpr float kWindUpWithCandy = 1.22f;
constexpr float kWaveShowsAt = 1.42f;
// Pixels per second; px() converts it before a distance between tiles is divided by it.
constexpr float kWaveSpeed = 2500;
/// The seconds between the clears of pieces that go off one after the other.
constexpr float kChainSpacing = 0.1f;
constexpr int kPartnerPoints = 20;

/// A same-colour special at work: it shoots at its pieces one by one, and clears them when it has lit them all.
class Volley {
public:
    // lastLit starts at the wind-up, so even a volley of one near piece waits for it: with 1.33
    // the clears begin at 1.53, after the rest of 0.2.
    Volley(CandyLayer& layer, EffectSprite* special, float windUp) : board(layer), same(special), lastLit(windUp) {}

    /// Whether the piece is there to be taken. A falling one is, and stops.
    bool catches(ClearableSprite* piece) const {
        // Tested first, so that a piece which cannot be cleared is not stopped in its fall.
        // Whether the piece is free is asked only after the stop.
        if (!piece->getElementData()->getCanClear()) return false;
        board.elementStopRepairIgnoreAnything(piece->asMoveable(), false);
        return isFree(piece);
    }

    void light(ClearableSprite* piece) {
        // Scheduled before take(), because arrivalAt counts the pieces taken so far. The other way
        // round, the light would come one shot, 0.05 seconds, too late.
        piece->runAction(after(arrivalAt(piece), [piece] { piece->playClearBySameLight(false); }));
        take(piece);
    }

    void convert(CandySprite* candy, EffectType type) {
        // The sprite returned by the conversion is taken, not the candy, so finish() clears the
        // new special.
        take(board.candyToEffectWithAni(candy, type, arrivalAt(candy), CandyToEffectAniType::Flash));
    }

    // With a spacing of 0.1 and an end of 1.53, the third piece is cleared at 1.73; with a spacing
    // of 0 all go together.
    void finish(float spacing) {
        const float end = lastLit + kRestBeforeClear;
        float wait = end;
        for (ClearableSprite* piece : taken) {
            piece->getClearableElementData()->setClearDelay(wait);
            // The points of the far pieces show a moment after those of the near ones.
            scorePiece(piece, kSecondsPerCell * cellsTo(piece));
            piece->clear();
            wait += spacing;
        }
        // The same-colour special goes at the start of the chain, together with the first piece.
        same->getData()->setClearDelay(end);
        same->clear();
        rules().playSameActiveAni(same->getWorldCenter(), end);
    }

private:
    static constexpr float kShotSpacing = 0.05f;
    static constexpr float kSecondsPerPoint = 0.001f;
    static constexpr float kSecondsPerCell = 0.001f;
    static constexpr float kLightingTime = 0.1f;
    static constexpr float kRestBeforeClear = 0.2f;

    float nextShot() const { return kShotSpacing * static_cast<float>(taken.size()); }

    // Holds for the piece about to be taken. The third piece, 300 units away, is shot at 0.1 and
    // reached at 0.1 + 0.3 = 0.4 seconds.
    float arrivalAt(const ElementSprite* piece) const {
        const float distance = board.getTilePos(piece->getCell()).distance(board.getTilePos(same->getCell()));
        return nextShot() + kSecondsPerPoint * distance;
    }

    // Measured in a straight line: 3 rows and 4 columns away make 5 cells, which delays the points
    // by 0.005 seconds.
    float cellsTo(const ElementSprite* piece) const {
        const Cell from = same->getCell(), to = piece->getCell();
        return std::hypot(static_cast<float>(to.row - from.row), static_cast<float>(to.col - from.col));
    }

    void take(ClearableSprite* piece) {
        stampHit(piece, {ClearCause::SameColor, 0.0f, same->getData()});
        piece->getClearableElementData()->setClearByGroupID(ClearableElementData::kNoGroup);
        board.runAction(after(nextShot(), [from = same->getWorldCenter(), to = piece->getWorldCenter()] {
            rules().playSameArrowAnimation(from, to, ElementColor::Red);
        }));
        // The last piece taken need not be the last one lit: a first piece 400 units away is
        // reached at 0.4, a second at 100 units already at 0.15. Hence the maximum, computed
        // before the piece joins the list and raises the shot count.
        lastLit = std::max(lastLit, arrivalAt(piece) + kLightingTime);
        taken.emplace_back(piece);
    }

    CandyLayer& board;
    EffectSprite* same;
    float lastLit;
    SpriteList<ClearableSprite> taken;
};

/// Makes the special the cause of its own clear.
void prime(EffectSprite* same) {
    EffectData* data = same->getData();
    data->setClearByGroupID(ClearableElementData::kNoGroup);
    // In the pairs of two specials, begin() has already raised this count.
    data->setComboWhenClear(rules().getCombo());
    stampHit(same, {ClearCause::SameColor, kWindUp, data});
}

int pointsWith(EffectType partner, const ScoreCfg& scores) {
    switch (partner) {
        case EffectType::RowStripe:
        case EffectType::ColumnStripe: return scores.getSameRowColScore();
        case EffectType::Bomb: return scores.getSameBombScore();
        case EffectType::Missile: return scores.getSameMissileScore();
        case EffectType::SameColor: return scores.getSameSameScore();
        case EffectType::None: break;
    }
    // Reached for None, which the candy pair passes: the plain same-colour score plus 20.
    return scores.getSameScore() + kPartnerPoints;
}

/// A stripe's copies lie either way.
EffectType copyOf(EffectType type) {
    if (type != EffectType::RowStripe && type != EffectType::ColumnStripe) return type;
    // Drawn anew at each call, so one stripe partner turns the candies into a mixture of rows and
    // columns.
    return VLRandom::randomBool() ? EffectType::RowStripe : EffectType::ColumnStripe;
}

}  // namespace

void SpecialPair::fireSameColors() {
    begin();
    spend(a);
    spend(b);
    // Nothing may move the unseen partner out of the wave's way: it goes with the first.
    auto* same = spriteCast<EffectSprite>(a);
    prime(same);
    same->clear();
    stampHit(b, {ClearCause::FullBoard, kWindUp, same->getData()});
    scorePiece(b, kWindUp);
    b->clear();
    // The kind is passed outright, since spend() has already set both effects to None.
    scoreAt(a, pointsWith(EffectType::SameColor, scores));

    board.getElementsLayerData()->forEachCurCell([&](int row, int col) {
        // The wave starts at `a` after the wind-up: its own cell is due at 1.33 seconds, a cell
        // px(1250) away at 1.33 + 0.5 = 1.83.
        const float arrival = kWindUp + board.getTilePos(row, col).distance(same->getPosition()) / px(kWaveSpeed);
        rules().triggerClear(row, col, arrival, ClearCause::SameColor, row, col);
        board.laterInThisMove(arrival, [=, layer = &board, source = RefPtr(same->getData())] {
            layer->clearElementsFullScreen({row, col}, source);
        });
    });

    const Vec2 center = a->getWorldCenter().lerp(b->getWorldCenter(), 0.5f);
    SoundManager::playEffect(SoundEffect::SpecialSwap);
    rules().playSpineAnimation(GameAnimation::BombMix1, center);
    board.runAction(after(kWaveShowsAt, [center] {
        SoundManager::playEffect(SoundEffect::ClearRow);
        rules().playSpineAnimation(GameAnimation::BombWave, center);
    }));
}

void SpecialPair::fireSameColorWith(EffectSprite* same, EffectSprite* partner) {
    begin();
    // Only the same-colour special is spent. The partner keeps its effect, which is still needed
    // for the score and for every copy made in the loop.
    spend(same);
    prime(same);
    const ElementMatchType color = board.getClearSameMatchType(true);
    scoreAt(a, pointsWith(partner->getEffectType(), scores));

    Volley volley(board, same, kWindUp);
    for (ClearableSprite* piece : board.spritesInArea<ClearableSprite>()) {
        auto* candy = spriteCast<CandySprite>(piece);
        if (piece == partner) {
            volley.light(partner);
        } else if (candy && candy->getData()->elementMatched(color) && !candy->getData()->isJelly()) {
            // The colour is tested before catches() is called, because catches() stops a falling
            // piece.
            if (volley.catches(candy)) volley.convert(candy, copyOf(partner->getEffectType()));
        }
    }
    volley.finish(kChainSpacing);
}

void SpecialPair::fireSameColorWith(EffectSprite* same, CandySprite* candy) {
    shareJam();
    spend(same);
    // Looks for the match while the candy still stands on the board, before the volley clears it.
    keepEarnedSpecial(candy);
    scoreAt(a, pointsWith(EffectType::None, scores));

    Volley volley(board, same, kWindUpWithCandy);
    for (CandySprite* piece : board.spritesInArea<CandySprite>()) {
        if (piece->getData()->elementMatched(candy->getData()->getMatchType()) && volley.catches(piece)) {
            volley.light(piece);
        }
    }
    volley.finish(0.0f);
}

void SpecialPair::fireSameColorWith(EffectSprite* same, BalloonSprite* balloon) {
    shareJam();
    spend(same);
    prime(same);
    keepEarnedSpecial(balloon);

    // Without a wind-up the shots alone set the time: a single balloon 200 units away is lit by
    // 0.3 and cleared at 0.5 seconds.
    Volley volley(board, same, 0.0f);
    for (BalloonSprite* piece : board.spritesInArea<BalloonSprite>()) {
        if (volley.catches(piece)) volley.light(piece);
    }
    volley.finish(kChainSpacing);
}

void SpecialPair::keepEarnedSpecial(MoveableSprite* piece) {
    const GroupMatchingElements* match =
        CandyMatchingUtil::checkNormalMatching(board.getElementsLayerData(), piece->getElementData(), false, false);
    // Without a match the piece keeps the setting it had.
    if (match) piece->getClearableElementData()->setWillEffectType(match->getWillSetCandyEffect());
}

}  // namespace game
