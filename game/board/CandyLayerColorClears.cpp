// The clears that reach across the window: a whole colour, or everything.

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "game/board/CandyLayer.h"
#include "game/board/ClearPattern.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/data/level/elements/BlasterData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/GlobeSprite.h"

namespace game {

namespace {

// Spacing between the starts of two arrows, not between their arrivals.
constexpr float kSecondsBetweenArrows = 0.05f;
// An arrow covers 1000 points in a second.
constexpr float kArrowSecondsPerPoint = 0.001f;
constexpr float kLightLead = 0.1f;
constexpr float kHoldAfterLastLight = 0.2f;
constexpr float kGlobeWindUp = 0.4f;

/// Counts pieces by colour.
class ColorTally {
public:
    // The enum value is the index and the array ends at Purple, so a type that colorOf gives a
    // colour must not lie beyond Purple. Pieces without a colour are dropped here, so callers need
    // not filter them.
    void add(ElementMatchType type) {
        if (colorOf(type) != ElementColor::Unset) ++counts[static_cast<std::size_t>(type)];
    }
    bool isEmpty() const { return countOf(commonest()) == 0; }
    // A tie goes to the colour listed first: with four Green and four Red the answer is Green. An
    // empty tally gives Blue, so ask isEmpty first where that matters.
    ElementMatchType commonest() const {
        using enum ElementMatchType;
        return std::ranges::max({Blue, Green, Yellow, White, Purple, Red}, {},
                                [this](ElementMatchType type) { return countOf(type); });
    }

private:
    int countOf(ElementMatchType type) const { return counts[static_cast<std::size_t>(type)]; }

    std::array<int, static_cast<std::size_t>(ElementMatchType::Purple) + 1> counts{};
};

bool canTakeAHit(ClearableSprite* piece) { return isFree(piece) && piece->getElementData()->getCanClear(); }

/// Sends an arrow to a piece and lights it; returns when it is lit.
float lightUp(CandyLayer& board, ClearableSprite* source, ClearableSprite* target, float start) {
    // The time is reckoned between tile centres, while the arrow is drawn between the sprites' own
    // positions, read now and not when the arrow starts. For 300 points and a start of 0 the arrow
    // takes 0.3 s and the result is 0.4 s.
    const Vec2 from = board.getTilePos(source->getCell());
    const float distance = from.distance(board.getTilePos(target->getCell()));
    const float lit = start + distance * kArrowSecondsPerPoint + kLightLead;

    // The light begins as the arrow arrives; the lead is the time it has before the piece counts
    // as lit.
    target->runAction(after(lit - kLightLead, [target] { target->playClearBySameLight(false); }));
    board.runAction(
        after(start, [from = board.toWorld(source->getPosition()), to = board.toWorld(target->getPosition())] {
            rules().playSameArrowAnimation(from, to, ElementColor::Red);
        }));
    return lit;
}

/// Lights the free pieces of a colour one after the other, and clears them together; returns when.
float clearColor(CandyLayer& board, ClearableSprite* source, ElementMatchType type, float windUp) {
    SpriteList<ClearableSprite> targets;
    float lastLit = 0;
    for (ClearableSprite* piece : board.spritesInArea<ClearableSprite>()) {
        const ElementData* element = piece->getElementData();
        // Hats are passed over even when they match the colour.
        if (!canTakeAHit(piece) || element->getElementType() == ElementType::Hat || !element->elementMatched(type)) {
            continue;
        }
        // The list's size before the append is the piece's index, so the third target starts 0.1 s
        // after the wind-up. A near target may be lit before a far one that started earlier, hence
        // the maximum and not the last value.
        lastLit = std::max(lastLit, lightUp(board, source, piece, windUp + targets.size() * kSecondsBetweenArrows));
        targets.emplace_back(piece);
    }

    // Known only when all arrows are laid out, which is why the strikes need a second loop. With
    // no target it is 0.2 s, whatever the wind-up.
    const float moment = lastLit + kHoldAfterLastLight;
    for (ClearableSprite* target : targets) {
        // Takes the piece out of any clear group before the strike.
        target->getClearableElementData()->setClearByGroupID(ClearableElementData::kNoGroup);
        strike(target, {ClearCause::SameColor, moment, source->getClearableElementData()}, moment);
    }
    return moment;
}

void clearInWave(CandyLayer& board, Cell cell, ClearableElementData* clearBy) {
    auto* data = board.getElementsLayerData()->getElement<ClearableElementData>(cell.row, cell.col);
    // A piece that this source has already struck is left alone, so overlapping waves hit it once.
    if (!data || data->isClearByFullScreenElementData(clearBy) || !data->getCanClear()) return;
    auto* piece = board.getSprite<ClearableSprite>(cell);
    if (!piece) return;
    // A falling piece is halted wherever it is, even between two cells, before isFree is asked.
    // One that moves and shares the source's clear group is not halted.
    if (data->getElementStatus() == ElementStatus::Moving && !data->isSameClearGroupID(clearBy)) {
        board.elementStopRepairIgnoreAnything(piece->asMoveable(), false);
    }
    if (!isFree(piece)) return;
    // Marked only when the strike is certain, so a piece turned away above can still be hit by a
    // later wave of the same source.
    data->addClearByFullScreenElementData(clearBy);
    strike(piece, {ClearCause::FullBoard, 0, clearBy}, 0);
}

}  // namespace

// Finds the colour to clear by counting the pieces that could be hit now. With candyOnly, only
// candies that can take an effect count.
ElementMatchType CandyLayer::getClearSameMatchType(bool candyOnly) {
    ColorTally all;
    ColorTally jellies;
    for (ClearableSprite* piece : spritesInArea<ClearableSprite>()) {
        const ElementData* element = piece->getElementData();
        const auto* candy = elementCast<CandyData>(element);
        if (!canTakeAHit(piece) || element->isWrapped()) continue;
        if (candyOnly && !(candy && candy->canPlacedEffect())) continue;
        all.add(element->getMatchType());
        if (candy && candy->isJelly()) jellies.add(element->getMatchType());
    }
    const GameData* run = rules().getCurrentGameData();
    const bool wantsJelly = run && run->getCurrentTargetItem(TargetCollectType::Jelly);
    // Jellies are counted in both tallies. With nine Blue of which two are jellies, and five Red
    // of which three are, a level that wants jelly gets Red and another gets Blue. Where no jelly
    // was counted, the full tally decides.
    return (wantsJelly && !jellies.isEmpty() ? jellies : all).commonest();
}

void CandyLayer::clearSameElements(ClearableSprite* source) {
    if (!source) return;
    // The colour is chosen before any arrow is sent, and the returned moment times the source's
    // own show below.
    const float moment = clearColor(*this, source, getClearSameMatchType(false), 0);
    // A special is hidden and an animation at its place stands in for it until the targets are
    // struck. Other sources stay as they are.
    if (auto* special = spriteCast<EffectSprite>(source)) {
        special->setSameEffectHoldTime(moment);
        special->setVisible(false);
        rules().playSameActiveAni(toWorld(special->getPosition()), moment);
    }
}

void CandyLayer::releaseGlobePower(GlobeSprite* globe) {
    if (!globe) return;
    // The globe clears its own colour, however few pieces have it, and not the commonest one.
    const ElementMatchType color = matchTypeOf(globe->getElementData()->getElementColor());
    globe->setReleasePowerTime(clearColor(*this, globe, color, kGlobeWindUp));
}

void CandyLayer::checkGlobeEffect(GlobeSprite* globe) {
    const auto* data = globe ? globe->getData() : nullptr;
    if (data && data->getReleasePower()) releaseGlobePower(globe);
}

void CandyLayer::clearElementsFullScreen(Cell corner, ClearableElementData* clearBy) {
    if (!clearBy) return;
    const Cell origin = clearBy->getCell();
    // The walk goes from the corner towards the source. For a source at row 4, column 4 and a
    // corner at row 0, column 8, rows run 0 to 4 and columns 8 to 4.
    const int down = origin.row < corner.row ? -1 : 1;
    const int right = origin.col < corner.col ? -1 : 1;
    // The end is one step past the source, so its row and column are included. Waves from two
    // corners may share them; the mark in clearInWave keeps that to one strike.
    for (int row = corner.row; row != origin.row + down; row += down) {
        for (int col = corner.col; col != origin.col + right; col += right) clearInWave(*this, {row, col}, clearBy);
    }
}

}  // namespace game
