/*
 * Small helpers that record how a piece is hit and what it scores. A hit is written into the
 * piece's data, where the later clear can read it, while points go through the rules together with
 * the piece's colour and centre. The helpers that record or score need a piece that is not null.
 */
#include "game/board/Hit.h"

#include "game/board/GameController.h"
#include "game/data/level/elements/ClearableElementData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

std::optional<ClearCause> causeOfFiring(EffectType special) {
    switch (special) {
        case EffectType::RowStripe: return ClearCause::Row;
        case EffectType::ColumnStripe: return ClearCause::Column;
        case EffectType::Bomb: return ClearCause::Bomb;
        case EffectType::Missile: return ClearCause::Missile;
        default: return std::nullopt;
    }
}

void stampHit(ClearableSprite* piece, const Hit& hit) {
    ClearableElementData* data = piece->getClearableElementData();
    data->setClearCause(hit.cause);
    data->setClearDelay(hit.delay);
    data->setClearByElementData(hit.by);
    data->setComboWhenClear(hit.by ? hit.by->getComboWhenClear() : rules().getCombo());
}

void scorePiece(ElementSprite* piece, float delay) {
    scoreAt(piece, rules().getScore(piece->getElementData(), 1, 0), delay);
}

void scoreAt(ElementSprite* piece, int points, float delay) {
    rules().showScore(piece->getElementData()->getElementColor(), points, delay, piece->getWorldCenter());
}

// The null test comes first, so an empty cell simply counts as not free.
bool isFree(const ElementSprite* piece) { return piece && !piece->getIsLock() && piece->getElementData()->isIdle(); }

}  // namespace game
