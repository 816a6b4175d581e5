// What a cleared candy or special does to its four neighbours.

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/config/CellShapes.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ClearableSprite.h"

namespace game {

namespace {

// Gives the cause that is stamped on the neighbour. Whether the neighbour is hit at all is decided
// with the source's own cause, so a missile is judged as Missile but stamped as NearOther.
ClearCause causeBeside(ClearCause cause) {
    if (cause == ClearCause::Match) return ClearCause::NearMatch;
    return cause == ClearCause::SameColor ? ClearCause::NearSameColor : ClearCause::NearOther;
}

bool feelsClearBeside(const ElementData& neighbour, ClearCause cause) {
    // This flag holds for every cause, so it is tested before the narrower rules.
    if (neighbour.getCanClearByNear()) return true;
    if (cause == ClearCause::SameColor) {
        // Wool reacts to a same-colour clear even without the near-match flag, while a nut does
        // not react even with it. Beside a match or a missile the flag alone decides for both.
        return neighbour.is<WoolData>() || (neighbour.getCanClearByNearMatch() && !neighbour.is<NutData>());
    }
    return (cause == ClearCause::Match || cause == ClearCause::Missile) && neighbour.getCanClearByNearMatch();
}

/// Some obstacles take only certain colours.
bool acceptsCandy(const ElementData& neighbour, const ElementData& candy) {
    const ElementColor color = candy.getElementColor();
    if (const auto* umbrella = elementCast<UmbrellaData>(&neighbour)) return umbrella->canFillWithColor(color);
    if (const auto* lamps = elementCast<LampsData>(&neighbour)) return lamps->getCurrentNeedMatchColor() == color;
    if (neighbour.is<BottleData>() || neighbour.is<GlobeData>()) {
        // A colour below Red is no demand, so such a bottle or globe takes any candy.
        return neighbour.getElementColor() < ElementColor::Red || neighbour.getElementColor() == color;
    }
    return true;
}

}  // namespace

bool CandyLayer::isHitByNearClear(const ElementData& neighbour, const ElementData& source, ClearCause cause) {
    if (!feelsClearBeside(neighbour, cause)) return false;
    if (const auto* compass = elementCast<CompassData>(&neighbour)) {
        // A compass looks at the side the clear comes from, and the candy's colour plays no part.
        return compass->canClearPos(source.getRow(), source.getCol());
    }
    // Only candies have to pass the colour test; specials hit whatever feels the clear.
    return !source.is<CandyData>() || acceptsCandy(neighbour, source);
}

void CandyLayer::checkNearByClear(ClearableSprite* source) {
    ClearableElementData* clearer = source ? source->getClearableElementData() : nullptr;
    // A full-board clear stops here and has no effect on neighbours.
    if (!clearer || clearer->getClearCause() == ClearCause::FullBoard) return;
    const ClearCause cause = causeBeside(clearer->getClearCause());
    const Cell from = clearer->getCell();

    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        const auto [row, col] = stepFrom(from, direction);
        if (!getElementsLayerData()->InCurArea(row, col)) continue;
        if (rules().isNearByClearStopped(from.row, from.col, row, col)) continue;
        // Comes before the element lookup, so it also reaches cells that hold no clearable piece.
        rules().triggerClear(row, col, 0, cause, from.row, from.col);

        auto* data = getElementsLayerData()->getElement<ClearableElementData>(row, col);
        if (!data || !isHitByNearClear(*data, *clearer, clearer->getClearCause())) continue;
        auto* piece = getSprite<ClearableSprite>({row, col});
        // Neighbours from the same clear group are left out, so the members of one match do not
        // hit each other. clearGroup gives them their shared ID before it clears them.
        if (!piece || !isFree(piece) || data->isSameClearGroupID(clearer)) continue;
        // The stamp and the combo are written before the piece is scored and cleared, so both
        // steps find them on the data.
        stampHit(piece, {cause, 0, clearer});
        data->setComboWhenClear(rules().getCombo());
        scorePiece(piece, clearer->getClearDelay());
        piece->clear();
    }
}

}  // namespace game
