#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/board/BoardEnums.h"
#include "game/board/BoardState.h"
#include "game/config/BoostID.h"
#include "game/config/Direction.h"
#include "game/config/EffectType.h"
#include "game/config/GameKey.h"
#include "game/config/PlayOnItemType.h"
#include "game/config/TilePos.h"
#include "game/data/level/ClearCause.h"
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
    /// Builds the mask for pieces that slide into the current window from outside.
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
    /// Calls a function after a delay, and keeps the move open until then.
    void laterInThisMove(float seconds, std::function<void()> function);

    /// The sprites of that class in the current window, row by row; one that spans cells comes once for each.
    template <class T>
    std::vector<T*> spritesInArea() const {
        std::vector<T*> found;
        getElementsLayerData()->forEachCurCell([&](int row, int col) {
            if (T* sprite = getSprite<T>(row, col)) found.push_back(sprite);
        });
        return found;
    }
    /// The middle of a cell, in the world.
    Vec2 getTileWorldPos(Cell cell) const { return toWorld(getTilePos(cell.row, cell.col)); }

    // The step (CandyLayerStep.cpp, CandyLayerWaits.cpp)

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

    // Swaps (CandyLayerSwap.cpp, SpecialPair.h). `a` is the piece that the player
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

    // Clear patterns (CandyLayerLines.cpp, CandyLayerBlasts.cpp, CandyLayerColorClears.cpp, CandyLayerNearBy.cpp).
    // `clearBy` is the special or obstacle that causes the clear, or null. With `includeSource` the pattern hits its
    // own cell too. It spreads jam when told to, when it starts on jam, or when `clearBy` carries some.

    void clearRowElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    void clearColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    void clearCrossElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                            bool spreadJam);
    /// Three rows, and half a second later three columns.
    void clear3RowColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                              bool spreadJam);
    void clearNxNElements(int row, int col, BoomLevel level, ClearableElementData* clearBy, bool includeSource,
                          bool spreadJam);
    /// The clear with which a missile takes off: four neighbours at level 1, all eight at level 2.
    void clearMissileAroundElements(int row, int col, ClearableElementData* clearBy, int level);
    /// Chooses the targets of a missile and sends it off.
    void clearMissile(ClearableSprite* missile, ClearableElementData* clearBy);
    /// Sets off the stripe or bomb that a missile has carried to a cell.
    void doEffectWhenMissileReached(Cell target, EffectType carried, EffectSprite* missile, bool spreadJam);
    /// Clears the commonest colour of the window.
    void clearSameElements(ClearableSprite* source);
    /// That colour; while jelly is wanted, the commonest among the jellies. With `candyOnly`, only candies that can
    /// become a special count.
    ElementMatchType getClearSameMatchType(bool candyOnly);
    /// One wave of a whole-board clear: the rectangle between a cell and the clearer, each element only once.
    void clearElementsFullScreen(Cell corner, ClearableElementData* clearBy);
    /// Fires a special whose clear is beginning to show.
    void checkCandyEffect(EffectSprite* sprite);
    /// Hits the four neighbours of a cleared candy or special.
    void checkNearByClear(ClearableSprite* source);
    /// Whether a neighbour, by its kind and state, takes a hit from a source that is cleared by that cause.
    static bool isHitByNearClear(const ElementData& neighbour, const ElementData& source, ClearCause cause);
    /// After the delay, nudges the piece in that cell away and back if it is at rest.
    void pushAndBack(int row, int col, const Vec2& offset, float delay);
    /// Whether a sweep ends at this piece.
    static bool checkIfStopRowCol(ElementSprite* sprite);
    /// Whether jam cannot spread into the cell.
    bool checkIfStopJamSpreading(int row, int col);

    // The bonus at the end of a won level (CandyLayerLastBonus.cpp). Each says whether it started anything.

    /// One pass: clears syrup, or turns moves into specials, or fires the specials.
    bool doLastBonus(GameData* run);
    bool clearLeftSryup();
    bool clearLastBonus();
    void addScoreWhenLastBonusSkipped();

    // Showing a move (CandyLayerHintEffects.cpp)

    void addHintEffect();
    void showGuideHint(const GuideStepCfg* step);

    // What follows a clear (CandyLayerCleared.cpp)

    /// Takes a piece that is gone off the board, or gives one that survived its follow-up.
    void elementDidClear(ClearableSprite* sprite);
    /// Lifts a piece into the layer's parent, so that its effect is drawn over the whole board, and puts it back.
    void advanceElementForEffect(ElementSprite* sprite);
    void elementBackFromParent(ElementSprite* sprite);

    // Obstacles that release pieces (CandyLayerReleases.cpp). A released piece belongs to its
    // cell at once, but is locked and holds up the move until its flight reports that it has been reached.

    void giftBoxDidClear(GiftBoxSprite* box);
    /// Sends the box's gift number `index`, counted from 1, to a cell.
    void flyBoxGift(GiftBoxSprite* box, int row, int col, int index);
    void maltoseBoxDidClear(MaltoseBoxSprite* box);
    void umbrellaDidClear(UmbrellaSprite* umbrella);
    void releaseCandyFromCrystal(CrystalSprite* crystal);
    void elementFromGiftboxReached(ElementSprite* sprite);
    void elementFromUmbrellaReached(ElementSprite* sprite);
    void elementFromCrystalReached(CandySprite* candy);
    /// The cells that the puzzle's pieces will fly to: three, or none.
    std::vector<Cell> getPuzzlePieceTargetSprites(PuzzleSprite* puzzle);
    void puzzleFlyPiece(PuzzleSprite* puzzle);
    void elementFromPuzzleReached(ElementSprite* piece);
    /// Sends a piece that takes its last hit back into its puzzle.
    bool collectPuzzlePiece(PuzzlePieceSprite* piece, float delay);

    // Obstacles that link cells, fire or cover (CandyLayerObstacles.cpp, CandyLayerBlasters.cpp)

    void clearLinkedTies(TieSprite* tie);
    const std::vector<RefPtr<TieLineData>>& getAllTieLineDatas() const { return links.tieLineDatas; }
    void tieDidClear(TieSprite* tie);
    void lampsDidClear(LampsSprite* lamps);
    /// Unlaces the piece from its hot-air balloon, which flies away if that was its last lace.
    void checkHABalloonSpriteCanRemoved(ElementSprite* element);
    /// A lace goes without an animation of its own.
    void playHABalloonLineDisAni(HABalloonSprite*, ElementSprite*) {}
    void spreadMatchaFromBottle(int row, int col);
    /// Removes all toasters of the window; while one of them is being hit, waits for the end of that hit.
    void clearAllToaster();
    /// Removes the toasters if no guest wants toast any more.
    void doWhenBreadCollect();
    void hatPowerReleased(HatSprite* hat);
    void addClearingPicnic() { ++pending.clearingPicnicCount; }
    void uncoverTilesWithPicnic(PicnicData* picnic);
    void dynamiteDidClear(DynamiteSprite* dynamite);
    void checkBalloonEffect(BalloonSprite* balloon);
    void doLaserClear(LaserSprite* laser);
    void doVacuumsClear(VacuumsSprite* vacuum);
    void releaseGlobePower(GlobeSprite* globe);
    /// Releases the globe's power if it is charged.
    void checkGlobeEffect(GlobeSprite* globe);

    // Collectors on the board (CandyLayerCollectors.cpp)

    /// These two offer a cleared piece, and say whether it was taken.
    bool planeCharge(ElementSprite* sprite, float delay);
    bool blastCandyCharge(ElementSprite* sprite, float delay);
    void planeTakeOff(PlaneSprite* plane);
    void clearByPlane(int row, int col, float delay, bool spreadJam, PlaneData* plane);
    void blastCandyActivate(BlastCandySprite* blastCandy);

    // Wool (CandyLayerWoolRoll.cpp, CandyLayerWoolLines.cpp)

    /// Rolls a ball on by one cell, or stops it.
    void moveWoolOneTile(WoolSprite* ball);
    /// Draws the line that lies ahead of a ball, or only its first piece.
    void refreshOneWoolLine(WoolSprite* ball, bool onlyFirst);
    void setOneWoolLineLighting(WoolSprite* ball, bool lit);
    /// Removes the piece of line in the cell with that key.
    void deleteOneLine(int key);
    const std::multimap<int, RefPtr<WoolSprite>>& getBlockedWoolSprites() const { return wool.blockedWoolSprites; }
    /// Whether the piece stays however often a ball hits it, so that the ball must not stop on its cell.
    static bool outlastsWool(ElementSprite* piece);

private:
    // Book-keeping that every reaction shares (CandyLayerCells.cpp)

    /// Whether the sprite is still the one that is filed under its cell.
    bool isOnBoard(const ElementSprite* sprite) const;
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
    void queueOpenTiles();
    /// Lets the ball that this cell was stopping roll on.
    void releaseWoolBlockedAt(Cell cell);
    /// Takes the cover's mark off a cell: off its piece, tile, cloud and shrub. True when a piece is back in play.
    bool liftCover(Cell cell);
    /// Lets the refill and the wool into a cell that was hidden or taken, unless it is still covered.
    void reopenCell(Cell cell);

    // Steps of the set-up

    void arrangePieces();
    static bool isOfKind(const ElementSprite* sprite, ElementType kind);
    /// Takes a piece off the layer and adds it back at its z-order, after the others of that z-order.
    void drawAfterItsPeers(ElementSprite* sprite);
    /// Centres a piece that covers several cells over them, and files it under each.
    void spanCells(ElementSprite* sprite);
    void adoptTie(TieSprite* tie);
    Node* addLinkNode();
    void showTargetOnBoard(BlastCandySprite* blastCandy);

    // Steps of the move cycle

    bool isBusy() const;
    template <class Visit>
    bool anyWork(Visit visit) const;
    template <class Visit>
    bool anyObstacleToInput(Visit visit) const;
    bool isAnyPieceBouncing() const;
    void closeMove(GameData& run);
    bool meetsLeaveCondition(const GameData& run);
    /// Finds a hint, shuffling if it must. False when no shuffle helps.
    bool ensureAMove();
    void passIdleTime(float dt);
    void stopHints();

    // Steps of touches and swaps

    /// None while the layer is locked, and outside the window.
    std::optional<Cell> cellUnderTouch(Vec2 worldPoint) const;
    void reachNeighbour(MoveableSprite* neighbour, bool began, bool ended);
    void finishTap(MoveableSprite* sprite);
    void dropSelection();
    void dropStaleSelection();
    void expireDoubleTap();
    void beginSwing();
    void slideInto(MoveableSprite* sprite, Cell cell, bool isFront);
    /// Fires a special, if there is one, with the jam of its cell and of the one that it came from.
    void fireAlone(EffectSprite* special, Cell cameFrom);

    // Steps of matches and clears

    /// The match of resting pieces through this one, marked to be cleared, or null.
    GroupMatchingElements* markMatchThrough(ElementSprite* sprite);
    /// Null is ignored.
    void clearMatch(GroupMatchingElements* match, bool addCombo);
    /// Clears the match through the piece. True when it has one that must wait for a falling member.
    bool clearMatchOnceLanded(ElementSprite* sprite);
    void clearGroup(const GroupMatchingElements& match);
    /// Notes a match of hats alone, and says whether all of them have had one in this move already.
    bool isSpentHatMatch(const GroupMatchingElements& match);
    void fireIfCharged(ClearableSprite* sprite);
    EffectSprite* replaceBySpecial(CandySprite* candy, EffectType type);
    CandySprite* placeHiddenSpecial(EffectType type);
    /// Places the set of specials that many times, as far as there are candies for it.
    void placeSpecials(std::initializer_list<EffectType> set, int count);

    // Steps of falls

    void reopenTiles(float dt);
    void resumeSparedFalls();
    /// Moves every falling piece, and returns those whose path has run out.
    SpriteList<MoveableSprite> advanceFalls(float dt);
    void listFall(MoveableSprite* sprite);
    /// Moves a piece into the node that cuts it off at the board's edge, and back.
    void clip(MoveableSprite* sprite);
    void unclip(MoveableSprite* sprite);
    void hideUnusedClipping();

    // Steps of a ball's way

    std::vector<WoolSprite*> woolsInArea() const;
    /// These two say whether the ball is still on its way.
    bool advanceWool(WoolSprite* ball);
    bool rollPastOccupant(WoolSprite* ball);
    bool tryToCrush(ClearableSprite* piece, WoolSprite* ball);
    void settleWool(WoolSprite* ball);
    void collectWool(WoolSprite* ball);

    // Steps of the reactions

    void elementGone(ClearableSprite* sprite);
    void elementSurvived(ClearableSprite* sprite);
    /// Runs the reaction of a kind that takes itself off the board; false for any other kind.
    bool runOwnReaction(ClearableSprite* sprite);
    void takeOutOfSyrup(ElementSprite* inside, const ClearableElementData& syrup, bool crushed);
    void noticeClearedLace(ElementSprite* sprite);
    void checkMatchNextFrame(ElementSprite* sprite);
    /// Takes one entry of the piece off the list of those that hold up the move.
    void unlistClearing(const ClearableSprite* sprite);
    /// Takes an obstacle off the board, and opens its cells to the refill and to wool.
    void removeObstacle(ElementSprite* sprite, const std::vector<Cell>& cells);
    /// Takes the piece, if any, out of a cell that a released one is going to, and returns it. It stays on screen.
    RefPtr<ElementSprite> makeRoomAt(Cell cell);
    ElementSprite* placeReleased(ElementData* element, const ClearableElementData& releaser);
    void beginFlight(ElementSprite* sprite, ElementStatus status);
    void endFlight(ElementSprite* sprite);
    void outlineHintCell(const HintResult& move, Cell cell);
    /// Sets off a special's effect from the source's cell. A missile spares the match that `missileGroup` was in.
    void fireEffect(ClearableSprite* source, EffectType type, ClearableElementData* missileGroup);
    /// The cells that follow one in a direction, as far as the window goes.
    std::vector<Cell> cellsToEdge(Cell from, Direction direction) const;
    /// Marks the ball as stopped if it cannot roll into the cell.
    bool stopWoolBefore(WoolSprite* ball, Cell cell);
    void rollWoolInto(WoolSprite* ball, Cell cell);
    void crushWithWool(ClearableSprite* piece, WoolSprite* ball);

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
    ElementDataList hatsMatchedThisMove;
    bool isLock = false;
    bool lockedAfterOneExchangesLock = false;
    bool isReparing = false;
    bool isNeedCheck = true;
};

}  // namespace game
