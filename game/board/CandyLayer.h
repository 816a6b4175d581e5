#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/board/BoardEnums.h"
#include "game/board/BoardState.h"
#include "game/config/BoostID.h"
#include "game/config/EffectType.h"
#include "game/config/GameKey.h"
#include "game/config/PlayOnItemType.h"
#include "game/config/TilePos.h"
#include "game/data/level/ElementMatchType.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/elements/ElementLayer.h"

namespace game {

/// The seconds within which a second tap fires a special.
inline constexpr double kEffectDoubleClickTime = 2.0;

/// The main layer of a page, and the move cycle that runs on it.
///
/// Whatever changes the board lists or counts what it leaves in flight, and asks for a check. The per-frame step closes
/// the move, once, in the first frame in which nothing is left. See docs/board.md.
class CandyLayer : public ElementLayer {
public:
    // Set-up (CandyLayer.cpp)

    bool init(ElementsLayerData* data, Size size);
    void reinitLayer() override;
    static BoardZ getElementZOrder(ElementSprite* sprite);
    /// Builds the mask for pieces that slide in from outside the board, once.
    void refreshClippingNodeForNewElement();
    void refreshHABalloonLineSprite();
    void refreshWoolLine();

    /// A locked layer takes no touch.
    bool getIsLock() const { return isLock; }
    void setIsLock(bool value) { isLock = value; }
    /// Set when a swap starts during a touch; the scene clears it when that touch ends.
    bool getLockedAfterOneExchangesLock() const { return lockedAfterOneExchangesLock; }
    void setLockedAfterOneExchangesLock(bool value) { lockedAfterOneExchangesLock = value; }
    bool getIsReparing() const { return isReparing; }
    void setIsReparing(bool value) { isReparing = value; }
    /// Asks for the move to be closed once the board has settled.
    void setIsNeedCheck() { isNeedCheck = true; }

    /// The sprite of a cell if it is a T, or null.
    template <class T>
    T* spriteAt(Cell cell) {
        return dynamic_cast<T*>(getElementSprite(cell.row, cell.col));
    }
    /// The sprites of that class in the current window, row by row; one that spans cells comes once for each.
    template <class T>
    std::vector<T*> spritesInArea() {
        std::vector<T*> found;
        getElementsLayerData()->forEachCurCell([&](int row, int col) {
            if (T* sprite = spriteAt<T>({row, col})) found.push_back(sprite);
        });
        return found;
    }
    /// The middle of a cell, in the world.
    Vec2 getTileWorldPos(Cell cell) const { return toWorld(getTilePos(cell.row, cell.col)); }

    // The step (CandyLayerStep.cpp)

    void update(float dt) override;
    /// Whether the last move is closed, nothing is under way and a touch would be heard.
    bool isAtRestAndTakingInput() const;
    /// What keeps it from that, in words; empty exactly when nothing does.
    std::vector<std::string> listWaits() const;
    /// These three start what is charged, and say whether there was any.
    bool releaseHatPower();
    bool checkAllPlane();
    bool checkAllBlastCandy();
    void rotateCompass();
    void resetToyBox();
    /// Whether there are drinks, and none of them can fall further inside the window.
    bool checkDrinkAllReachEdge();
    /// Collects a drink that stands on an exit.
    void collectDrink(DrinkSprite* drink);

    // Touches and hammers (CandyLayerTouch.cpp, CandyLayerHammer.cpp). A touch that moves has neither flag.

    void didTouchIn(Vec2 worldPoint, bool began, bool ended);
    void didSelectElement(MoveableSprite* sprite, bool began, bool ended);
    /// A touch on a cell without a piece.
    void didSelectElement(int row, int col);
    void doubleClickOnEffect(EffectSprite* sprite);
    void unselectCurrentElement();
    /// True when the booster was used.
    bool didTouchInWithItem(Vec2 worldPoint, BoostID booster);
    bool doItemHammer(int row, int col);
    bool doItemCrossHammer(int row, int col);

    // Swaps (CandyLayerSwap.cpp, CandyLayerPairs.cpp, CandyLayerColorPairs.cpp). `a` is the piece that the player
    // moved.

    void exchangeElements(MoveableSprite* a, MoveableSprite* b);
    /// Moves a piece into an empty neighbouring cell.
    void exchangeElements(MoveableSprite* sprite, int row, int col);
    void exchangeElementsForData(MoveableSprite* a, MoveableSprite* b);
    void exchangeElementsForAni(MoveableSprite* a, MoveableSprite* b);
    void didExchangeElements(const SwapGroup& group);
    void didExchangeSingleElement(MoveableSprite* sprite);
    void exchangeElementsBack(MoveableSprite* a, MoveableSprite* b);
    void exchangeElementsBack(MoveableSprite* sprite, int row, int col);
    void didExchangeElementsBack(const SwapGroup& group);
    void didExchangeSingleElementBack(MoveableSprite* sprite);
    /// What every move sets off at once: wool, hats, toy boxes, butter and compasses.
    void doActionAfterSwapImmediately();
    void clearSingleEffect(EffectSprite* sprite);
    void resetHatCanCharge();
    /// Fires the two pieces together if they form a special pair, and says whether they did.
    bool checkSpecialExchange(MoveableSprite* a, MoveableSprite* b);

    // Matches (CandyLayerMatch.cpp)

    void clearElements(ElementMatchingQueue* queue, bool addCombo);
    /// A piece has landed or changed: clears its match now, or once its other members have landed.
    void checkMatchWhileEndMoveAndChange(ElementSprite* sprite);
    void handleClear(float dt);
    /// Examines the whole window: collects drinks, clears the matches that stand and queues the empty cells.
    void checkMatchAndRepair();

    // Refill (CandyLayerRefill.cpp, CandyLayerFall.cpp)

    /// Queues a tile for refill, unless it is closed.
    void addTileDataToEmptyVector(TileData* tile);
    void beginToRepair() { isReparing = true; }
    void endRepair() { isReparing = false; }
    void checkEmptyTiles();
    void handleRepair(float dt);
    /// Fills one empty tile if it can. True when only a piece from the side could, and that was not allowed.
    bool checkAndRepairOneTile(TileData* tile, bool allowSide);
    void createNewElement(int row, int col);
    void moveElementSpriteTo(MoveableSprite* sprite, int row, int col);
    /// Pauses a falling piece so that a clear can take it. Null and pieces that do not fall are ignored.
    void elementStopRepairIgnoreAnything(MoveableSprite* sprite, bool onlyNearCell);
    void elementResumeRepair(MoveableSprite* sprite);
    void forbiddenTileTemporary(int row, int col, float seconds);

    // Covers that have gone, and belts (CandyLayerCovers.cpp, CandyLayerBelts.cpp)

    void uncoveredTiles(Cell cell);
    void uncloudedTiles(Cell cell);
    void unshrubedTiles(Cell cell);
    bool conveyElements(TilesLayerData* tiles) override;
    void finishConvey(ElementSprite* sprite) override;
    void allConveyFinished();

    // Hint and shuffle (CandyLayerShuffle.cpp)

    /// Takes the hint off the board and searches a new one.
    void checkHint();
    void showHint();
    void stopHint();
    void stopGuideHint();
    /// One attempt, on the colours of the model alone: exchanges them, or draws new ones.
    void shuffle(bool recolor);
    void showShuffleEffect();

    // Specials that are placed, not matched (CandyLayerBoosters.cpp)

    /// Replaces the candy by the special that it is marked for. The candy's sprite is the caller's to remove.
    EffectSprite* candyToEffect(CandySprite* candy);
    EffectSprite* candyToEffectWithAni(CandySprite* candy, EffectType type, float delay, CandyToEffectAniType style);
    SpriteList<CandySprite> getCanBoosterCandys();
    /// These three place a hidden special, and return the candy that it replaces.
    SpriteList<CandySprite> boosterEffectLayerRandomSpecialCakes();
    CandySprite* boosterEffectLayerRandomSuperCake();
    CandySprite* boosterEffectLayerPreEffect();
    void boosterEffectLayerDoubleMissile();
    void showEffectSpriteAfterBoosterAniEnd(CandySprite* candy);
    void placePlayOnItem(ItemType type, int count);
    void placeNewPlayOnItem(PlayOnItemType type, int count);

    // Wool on its way (CandyLayerWoolStep.cpp)

    /// Starts every ball that has been hit; true when one started.
    bool moveWool(bool resetEdge);
    void handleWoolRoll(float dt);
    bool checkWoolAllReachEdge();

    // What the sprites report (CandyLayerCallbacks.cpp)

    void moveableSpriteExchangeDone(MoveableSprite* sprite);
    void newElementFinishEnter(MoveableSprite* sprite);
    void elementBeginPortal(MoveableSprite* sprite, MoveableSprite* mirror);
    void elementEndPortal(MoveableSprite* sprite, MoveableSprite* mirror);
    void clearableSpriteBeginClear(ClearableSprite* sprite);
    void clearableSpriteWillClear(ClearableSprite* sprite);
    void clearableSpriteDidClear(ClearableSprite* sprite);

    // Clear patterns

    void clearRowElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    void clearColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    void clearCrossElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                            bool spreadJam);
    void clear3RowColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                              bool spreadJam);
    void clearNxNElements(int row, int col, BoomLevel level, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    void clearMissileAroundElements(int row, int col, ClearableElementData* clearBy, int level);
    void doEffectWhenMissileReached(Cell target, EffectType carried, EffectSprite* missile, bool spreadJam);
    /// Clears the rectangle between a cell and the clearer.
    void clearElementsFullScreen(Cell corner, ClearableElementData* clearBy);
    ElementMatchType getClearSameMatchType(bool candyOnly);
    bool checkIfStopJamSpreading(int row, int col);
    void checkCandyEffect(EffectSprite* sprite);
    void checkNearByClear(ClearableSprite* source);

    // The closing bonus, and the pictures of hints

    bool doLastBonus(GameData* run);
    bool clearLeftSryup();
    void addScoreWhenLastBonusSkipped();
    void addHintEffect();
    void showGuideHint(const GuideStepCfg* step);

    // What obstacles do when they are hit or gone

    void elementDidClear(ClearableSprite* sprite);
    void advanceElementForEffect(ElementSprite* sprite);
    void elementFromGiftboxReached(ElementSprite* sprite);
    void elementFromUmbrellaReached(ElementSprite* sprite);
    void elementFromCrystalReached(CandySprite* candy);
    void elementFromPuzzleReached(ElementSprite* piece);
    void releaseCandyFromCrystal(CrystalSprite* crystal);
    void clearLinkedTies(TieSprite* tie);
    const std::vector<RefPtr<TieLineData>>& getAllTieLineDatas() const { return links.tieLineDatas; }
    void checkBalloonEffect(BalloonSprite* balloon);
    void doLaserClear(LaserSprite* laser);
    void doVacuumsClear(VacuumsSprite* vacuum);
    void moveWoolOneTile(WoolSprite* ball);
    void refreshOneWoolLine(WoolSprite* ball, bool onlyFirst);
    void setOneWoolLineLighting(WoolSprite* ball, bool lit);
    const std::map<int, RefPtr<WoolSprite>>& getBlockedWoolSprites() const { return wool.blockedWoolSprites; }
    bool planeCharge(ElementSprite* sprite, float delay);
    void planeTakeOff(PlaneSprite* plane);
    bool blastCandyCharge(ElementSprite* sprite, float delay);
    void blastCandyActivate(BlastCandySprite* blastCandy);
    void releaseGlobePower(GlobeSprite* globe);
    void puzzleFlyPiece(PuzzleSprite* puzzle);
    bool collectPuzzlePiece(PuzzlePieceSprite* piece, float delay);
    void hatPowerReleased(HatSprite* hat);
    void addClearingPicnic() { ++pending.clearingPicnicCount; }
    void uncoverTilesWithPicnic(PicnicData* picnic);

private:
    // Book-keeping that every reaction shares (CandyLayerCells.cpp)

    /// Makes the sprite report its swaps, portal passages and clears to this layer.
    void bindCallbacks(ElementSprite* sprite);
    /// Binds the sprite, and adds it to the layer at its own cell and z-order. It is not filed under the cell.
    void addPiece(ElementSprite* sprite);
    /// Files the sprite and its element under their own cell.
    void occupyCell(ElementSprite* sprite);
    /// Forgets the sprite and the element of a cell. The sprite stays on screen.
    void vacateCell(Cell cell);
    /// Queues the cell for refill, and starts the refill.
    void queueCell(Cell cell);
    /// Queues the tile if it is empty, in the window, and neither a hole nor covered.
    void queueIfOpen(TileData* tile);
    /// Lets the ball that this cell was stopping roll on.
    void releaseWoolBlockedAt(Cell cell);
    /// Takes the cover's mark off a cell: off its piece, tile, cloud and shrub. True when a piece is back in play.
    bool liftCover(Cell cell);

    SelectionState selection;
    SwapState swaps;
    RefillState refill;
    HintState hint;
    WoolState wool;
    LinkState links;
    PendingState pending;
    /// Pieces whose clear has begun and not ended, and released pieces in flight.
    SpriteList<ClearableSprite> clearingSprites;
    /// Pieces whose match waits for a member that is still falling.
    SpriteList<ElementSprite> recheckSprites;
    bool isLock = false;
    bool lockedAfterOneExchangesLock = false;
    bool isReparing = false;
    bool isNeedCheck = true;
};

}  // namespace game
