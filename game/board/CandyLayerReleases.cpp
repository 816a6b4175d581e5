// Obstacles that give pieces back to the board: gift boxes, umbrellas, crystals and puzzles.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/config/CellShapes.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/CandySprite.h"
#include "game/elements/ElementSpriteCreator.h"
#include "game/elements/obstacles/CrystalSprite.h"
#include "game/elements/obstacles/PuzzlePieceSprite.h"
#include "game/elements/obstacles/PuzzleSprite.h"
#include "game/elements/pieces/GiftBoxSprite.h"
#include "game/elements/pieces/UmbrellaSprite.h"

namespace game {

namespace {

// Used both for the number of pieces sent out and for the number of cells that releaseCandidates
// tries to offer.
constexpr std::size_t kReleasedAtOnce = 4;
constexpr std::size_t kPuzzlePieces = 3;
constexpr int kGiftWrappers = 2;

/// The plain candy that rests in a cell, or null.
CandyData* freeCandyAt(CandyLayer& board, Cell cell) {
    ElementSprite* sprite = board.getElementSprite(cell);
    auto* candy = sprite ? elementCast<CandyData>(sprite->getElementData()) : nullptr;
    // Cells that are empty, hold something else, or hold a candy that is busy or may not be
    // shuffled all give null.
    return candy && isFree(sprite) && candy->canBeShuffled() ? candy : nullptr;
}

template <class Test>
std::vector<Cell> cellsInArea(CandyLayer& board, Test fits) {
    std::vector<Cell> cells;
    board.getElementsLayerData()->forEachCurCell([&](int row, int col) {
        if (fits(Cell{row, col})) cells.push_back({row, col});
    });
    return cells;
}

template <class Test>
std::vector<Cell> cellsAmong(const TilePosList& list, Test fits) {
    std::vector<Cell> cells;
    for (const TilePos* pos : list) {
        // A cell listed twice is taken once, so that two pieces are not sent to the same place.
        if (fits(pos->getCell()) && !containsCell(cells, pos->getCell())) cells.push_back(pos->getCell());
    }
    return cells;
}

// The reserve is a copy from which cells are drawn at random, so none is drawn twice. If it runs
// out first, the result stays shorter than wanted.
void topUp(std::vector<Cell>& cells, std::size_t wanted, std::vector<Cell> reserve) {
    while (cells.size() < wanted && !reserve.empty()) cells.push_back(rng::take(reserve));
}

/// The fitting cells among an obstacle's own targets, made up to four from the rest of the window.
template <class Test>
std::vector<Cell> releaseCandidates(CandyLayer& board, const TilePosList& targets, Test fits) {
    // All fitting targets are returned, even more than four, and the caller draws from them. With
    // two fitting targets, up to two others come from the window.
    std::vector<Cell> cells = cellsAmong(targets, fits);
    topUp(cells, kReleasedAtOnce,
          cellsInArea(board, [&](Cell cell) { return fits(cell) && !containsCell(cells, cell); }));
    return cells;
}

/// The box's gift of that number, or else a wrapped jelly.
ElementData* giftOf(const GiftBoxData& box, int index) {
    const ElementDataList& inside = box.getAllElementsInside();
    // Numbers start at 1. A box with two things inside gives a wrapped jelly for 4 and 3, and its
    // own contents for 2 and 1.
    if (index >= 1 && index <= std::ssize(inside)) {
        ElementData* gift = inside[index - 1];
        // A candy stored without a colour gets a random one on release.
        if (gift->is<CandyData>() && gift->getElementColor() == ElementColor::Unset) {
            gift->setElementColor(rules().randomCandyColor());
        }
        return gift;
    }
    auto* jelly = elementCast<CandyData>(ElementDataCreator::sharedInstance()->createElementData(ElementType::Candy));
    jelly->setWrapperLevel(kGiftWrappers);
    jelly->setElementColor(rules().randomCandyColor());
    jelly->setEffectType(CandyEffect::Jelly);
    return jelly;
}

}  // namespace

// Empties a cell for a released piece and hands back the old sprite, or null. The reference keeps
// that sprite alive, but it is still on its parent, so the caller or the animation has to take it
// off.
RefPtr<ElementSprite> CandyLayer::makeRoomAt(Cell cell) {
    const RefPtr replaced(getElementSprite(cell));
    // A piece that loses its cell must not be tried again for a match.
    std::erase(recheckSprites, replaced.get());
    // The cell is about to be taken, so the refill must not send a piece there.
    refill.emptyTiles.erase(GameKey::getKey(cell));
    vacateCell(cell);
    return replaced;
}

// The element must already carry its cell, as the sprite is entered on the board by it. Both
// callers set it first.
ElementSprite* CandyLayer::placeReleased(ElementData* element, const ClearableElementData& releaser) {
    // A whole-board clear that opened the obstacle spares what comes out of it.
    if (auto* clearable = elementCast<ClearableElementData>(element)) {
        clearable->setClearByFullScreenElementDatas(releaser.getClearByFullScreenElementDatas());
    }
    ElementSprite* sprite = ElementSpriteCreator::createElementSprite(element);
    addPiece(sprite);
    occupyCell(sprite);
    return sprite;
}

// Locks the piece and lists it as in flight until endFlight undoes this. A clearable piece is also
// listed among the clearing sprites.
void CandyLayer::beginFlight(ElementSprite* sprite, ElementStatus status) {
    sprite->setStatus(status);
    sprite->setIsLock(true);
    pending.piecesInFlight.emplace_back(sprite);
    if (auto* clearable = spriteCast<ClearableSprite>(sprite)) clearingSprites.emplace_back(clearable);
    setIsNeedCheck();
}

void CandyLayer::endFlight(ElementSprite* sprite) {
    // The lists may hold the last references, and the sprite is still needed after it is taken off
    // them.
    const RefPtr alive(sprite);
    sprite->setVisible(true);
    sprite->unlock();
    sprite->setStatus(ElementStatus::Idle);
    // Without an animation the piece was not put in flight, so there is no entry to take back.
    if (std::erase(pending.piecesInFlight, sprite) > 0) unlistClearing(spriteCast<ClearableSprite>(sprite));
    // Comes last, since the piece has to be idle and unlocked to take part in a match.
    checkMatchWhileEndMoveAndChange(sprite);
}

void CandyLayer::giftBoxDidClear(GiftBoxSprite* box) {
    const auto* data = box ? box->getData() : nullptr;
    if (!data) return;
    // The box's own cells count as free, because the box is on its way out.
    std::vector<Cell> candidates = releaseCandidates(*this, data->getAllTargetAreas(), [&](Cell cell) {
        return freeCandyAt(*this, cell) || data->isOccupyTile(cell.row, cell.col);
    });

    // The data belongs to the box and is read until the end of the method, so the box must outlive
    // its removal from the parent.
    const RefPtr alive(box);
    box->removeFromParent();
    // The cells are vacated before any gift is placed; otherwise makeRoomAt would find the box
    // itself as the piece to replace.
    for (const Cell cell : data->getOccupiedTiles()) vacateCell(cell);
    // Counts down from 4 to 1, the numbers giftOf expects. With fewer candidates the low numbers
    // are dropped, and each draw uses up its cell.
    for (int index = kReleasedAtOnce; index > 0 && !candidates.empty(); --index) {
        const Cell cell = rng::take(candidates);
        flyBoxGift(box, cell.row, cell.col, index);
    }
    for (const Cell cell : data->getOccupiedTiles()) {
        // Cells of the box that received a gift are filled already; only the others are left to
        // the refill.
        if (!getElementSprite(cell)) queueCell(cell);
        releaseWoolBlockedAt(cell);
    }
    beginToRepair();
}

void CandyLayer::flyBoxGift(GiftBoxSprite* box, int row, int col, int index) {
    const auto* data = box ? box->getData() : nullptr;
    if (!data) return;
    // The old piece is held and its cell emptied before the gift is placed there.
    const RefPtr replaced = makeRoomAt({row, col});
    ElementData* element = giftOf(*data, index);
    element->setCell({row, col});
    ElementSprite* gift = placeReleased(element, *data);

    // If no animation is played, nothing will report the arrival, so the old piece is removed and
    // the gift lands at once.
    if (!rules().playElementFromGiftBoxAni(toWorld(box->getPosition()), gift, replaced)) {
        if (replaced) replaced->removeFromParent();
        return elementFromGiftboxReached(gift);
    }
    // The gift already holds its cell but stays hidden until endFlight shows it.
    gift->setVisible(false);
    beginFlight(gift, ElementStatus::Clearing);
}

void CandyLayer::elementFromGiftboxReached(ElementSprite* sprite) {
    if (sprite) endFlight(sprite);
}

void CandyLayer::umbrellaDidClear(UmbrellaSprite* umbrella) {
    if (!umbrella) return;
    const RefPtr alive(umbrella);
    const Cell home = umbrella->getCell();
    const auto candies = cellsInArea(*this, [this](Cell cell) { return freeCandyAt(*this, cell) != nullptr; });
    // Without a free candy, the missile takes the umbrella's own cell.
    const Cell target = candies.empty() ? home : rng::pick(candies);

    auto* special =
        elementCast<EffectData>(ElementDataCreator::sharedInstance()->createElementData(ElementType::Effect));
    special->setEffectType(EffectType::Missile);
    special->setCell(target);
    // At home there is nothing to replace but the umbrella, which removeObstacle takes off below.
    const RefPtr<ElementSprite> replaced = target == home ? nullptr : makeRoomAt(target);
    ElementSprite* missile = placeReleased(special, *umbrella->getClearableElementData());
    missile->setZOrder(BoardZ::Piece);

    if (rules().playElementFromUmbrellaAni(toWorld(umbrella->getPosition()), missile, replaced)) {
        missile->setVisible(false);
        beginFlight(missile, ElementStatus::Clearing);
    } else {
        if (replaced) replaced->removeFromParent();
        elementFromUmbrellaReached(missile);
    }
    // If the missile went home, the list must be empty, or vacating the cell would take the
    // missile off the board.
    removeObstacle(umbrella, target == home ? std::vector<Cell>() : std::vector{home});
}

void CandyLayer::elementFromUmbrellaReached(ElementSprite* sprite) {
    if (!sprite) return;
    // Made transparent before endFlight makes it visible, so it fades in without a flash.
    sprite->setOpacity(0);
    sprite->runAction(fadeIn(0.1f));
    endFlight(sprite);
}

void CandyLayer::releaseCandyFromCrystal(CrystalSprite* crystal) {
    const auto* data = crystal ? crystal->getData() : nullptr;
    if (!data) return;
    // Leaves out candies the crystal would not alter. A red crystal without an effect skips red
    // candies, while one with an effect takes them too.
    const auto wouldChange = [&](Cell cell) {
        const CandyData* candy = freeCandyAt(*this, cell);
        return candy &&
               (data->getEffectType() != CandyEffect::None || candy->getElementColor() != data->getElementColor());
    };
    std::vector<Cell> candidates = releaseCandidates(*this, data->getAllTargetAreas(), wouldChange);

    for (std::size_t sent = 0; sent < kReleasedAtOnce && !candidates.empty(); ++sent) {
        auto* sprite = getSprite<CandySprite>(rng::take(candidates));
        CandyData* candy = sprite->getData();
        // The data changes at once, but the look is refreshed only when elementFromCrystalReached
        // runs.
        candy->setElementColor(data->getElementColor());
        candy->setEffectType(data->getEffectType());
        if (rules().playElementFromCrystalAni(crystal, sprite)) {
            // The candy keeps its cell and sprite, so unlike the gifts it replaces nothing.
            beginFlight(sprite, ElementStatus::Peeling);
        } else {
            elementFromCrystalReached(sprite);
        }
    }
}

void CandyLayer::elementFromCrystalReached(CandySprite* candy) {
    if (!candy) return;
    // Now the new colour and effect are shown, before endFlight checks for a match.
    candy->refreshSprite();
    endFlight(candy);
}

std::vector<Cell> CandyLayer::getPuzzlePieceTargetSprites(PuzzleSprite* puzzle) {
    const auto* data = puzzle ? puzzle->getData() : nullptr;
    if (!data) return {};
    // A clearing candy counts as well, since its cell will be free soon, unless another puzzle
    // piece already waits for it.
    const auto holdsCandy = [this](Cell cell) {
        if (!getElementsLayerData()->InCurArea(cell.row, cell.col)) return false;
        // A gift on its way has the status of a clearing candy, but will never leave its cell.
        ElementSprite* candy = getSprite<CandySprite>(cell);
        return freeCandyAt(*this, cell) ||
               (candy && candy->getStatus() == ElementStatus::Clearing &&
                !pending.waitingPuzzlePieces.contains(GameKey::getKey(cell)) &&
                std::ranges::count(pending.piecesInFlight, candy, &RefPtr<ElementSprite>::get) == 0);
    };
    const auto isOpenAndEmpty = [this](Cell cell) {
        const TileData* tile = rules().getTileData(cell.row, cell.col);
        return !getElementSprite(cell) && tile && !tile->isHole() && !tile->getIsCovered() && !tile->getIsShrubed();
    };

    std::vector<Cell> candies = cellsAmong(data->getTargetAreas(), holdsCandy);
    // If the puzzle's own areas offer fewer than three candies, they are dropped as a source and
    // the whole window is searched instead.
    if (candies.size() < kPuzzlePieces) candies = cellsInArea(*this, holdsCandy);
    std::vector<Cell> targets;
    if (candies.size() >= kPuzzlePieces) {
        topUp(targets, kPuzzlePieces, candies);
    } else {
        // All candies found are used, and open empty cells make up the rest: two candies need one
        // empty cell.
        targets = candies;
        topUp(targets, kPuzzlePieces, cellsInArea(*this, isOpenAndEmpty));
    }
    // The puzzle sends three pieces or none.
    return targets.size() == kPuzzlePieces ? targets : std::vector<Cell>();
}

void CandyLayer::puzzleFlyPiece(PuzzleSprite* puzzle) {
    int slot = 0;
    // A null puzzle gives an empty list, so the loop body can use the puzzle without a test.
    for (const Cell cell : getPuzzlePieceTargetSprites(puzzle)) {
        ++slot;
        const RefPtr replaced(getElementSprite(cell));
        auto* data = make<PuzzlePieceData>(cell.row, cell.col, puzzle->getData());
        auto* piece = make<PuzzlePieceSprite>(data);
        addPiece(piece);
        // While a candy is still clearing it keeps the cell, and the piece is stored under that
        // cell's key without occupying it. In the other cases the piece takes the cell at once.
        const bool waits = replaced && replaced->getStatus() == ElementStatus::Clearing;
        if (waits) {
            pending.waitingPuzzlePieces[GameKey::getKey(cell)] = piece;
        } else {
            makeRoomAt(cell);
            occupyCell(piece);
        }
        // Slots run from 1 to 3, and the same number picks the starting point of the flight.
        piece->beginToWait(slot);

        if (rules().playElementFromPuzzleAni(puzzle->getPuzzlePiecePosInWorld(slot), slot, piece, replaced)) {
            piece->setVisible(false);
            beginFlight(piece, ElementStatus::Peeling);
        } else {
            // A candy that is still clearing is left alone, since its own clear is running.
            if (replaced && !waits) replaced->removeFromParent();
            elementFromPuzzleReached(piece);
        }
    }
}

void CandyLayer::elementFromPuzzleReached(ElementSprite* piece) {
    if (piece) endFlight(piece);
}

// Returns true only if a puzzle took the piece. Pieces without a puzzle, or at level 2 and above,
// are refused.
bool CandyLayer::collectPuzzlePiece(PuzzlePieceSprite* piece, float delay) {
    const auto* data = piece ? piece->getData() : nullptr;
    if (!data || !data->getFromPuzzle() || data->getPieceLevel() >= 2) return false;
    // The puzzle is looked up by its cell, so one that has left the board gives false.
    auto* puzzle = getSprite<PuzzleSprite>(data->getFromPuzzle()->getCell());
    if (!puzzle) return false;
    // The animation is started first, because its result is added to the delay. A delay of 0.5 and
    // a result of 0.25 let the puzzle count the piece after 0.75.
    puzzle->collectPiece(delay + rules().playPuzzleCollectAni(piece, puzzle, delay));
    return true;
}

}  // namespace game
