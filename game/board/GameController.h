#pragma once

#include "engine/core/Geometry.h"
#include "game/board/BoardFwd.h"
#include "game/config/Direction.h"
#include "game/config/EffectType.h"
#include "game/config/ElementColor.h"
#include "game/config/ElementType.h"
#include "game/config/ElementsLayerType.h"
#include "game/config/GameKey.h"
#include "game/data/level/ClearCause.h"

namespace game {

/// The door through which layers, sprites and dialogs reach the running level, and the rules that span layers.
///
/// Everything is about the page that is being played. Without a run or a level scene, commands are ignored and
/// queries answer false, 0 or null.
class GameController {
public:
    static GameController* sharedInstance();

    // The running level (GameController.cpp)

    GameLayer* getCurrentGamelayer() const { return currentGamelayer; }
    void setCurrentGamelayer(GameLayer* scene) { currentGamelayer = scene; }
    GameData* getCurrentGameData() const { return currentGameData.get(); }
    void setCurrentGameData(GameData* run);
    /// Starts play: after the opening, and again after each pan to another page or checkpoint.
    void startGame();
    void exitGame(bool unloadResources);

    GamePageData* getPlayingPageData() const;
    GamePageLayer* getPlayingPage() const;
    CandyLayer* getPlayingCandyLayer() const;
    CloudLayer* getCloudLayer() const;
    ShrubLayer* getShrubLayer() const;

    bool isDoubleButterfly() const;
    bool showDoubleMissile() const;
    int getCombo() const;
    void addCombo();
    /// What clearing the element is worth.
    int getScore(ElementData* element, int groupSize, int combo) const;
    /// Whether a guest on stage wants the element.
    bool ifCurrentTarget(const ElementData* element) const;
    RoleSprite* getFirstRoleSpriteCollectButter() const;
    /// Whether the layers above and below the pieces have nothing left to clear.
    bool getAllLayerFinishClear() const;
    bool getAllLayerFinishConvey() const;
    int getClearingLouvers() const;
    bool getIsGuide() const;
    void setWillNextGuide();
    void refreshClearableBoardEnd();

    // Cells (GameControllerCells.cpp). `rightEdge` matters to boards only: it picks those between columns.

    /// The middle of a cell, in the space of the page's layers.
    Vec2 getTilePos(int row, int col) const;
    TilesLayerData* getTileLayerData() const;
    TileData* getTileData(int row, int col) const;
    ElementsLayerData* getElementsLayerData(ElementType type, bool rightEdge = false) const;
    ElementData* getElementData(int row, int col, ElementType type, bool rightEdge = false) const;
    ElementData* getElementData(int row, int col, ElementsLayerType layer) const;
    void setElementData(int row, int col, ElementData* element);
    void removeElementData(int row, int col, ElementType type, bool rightEdge = false);

    bool isNearTile(int row1, int col1, int row2, int col2) const;
    /// Whether boards, or a tie across a diagonal, block the step between two neighbouring cells.
    bool isBoarded(int row1, int col1, int row2, int col2) const;
    /// Whether a board keeps a clear in one cell from hitting its neighbour.
    bool isNearByClearStopped(int row1, int col1, int row2, int col2) const;
    bool isJamed(int row, int col) const;
    bool hasIce(int row, int col) const;
    bool hasMaltose(int row, int col) const;
    bool hasButter(int row, int col) const;
    bool isClouded(int row, int col) const;
    bool hasIceStick(int row, int col) const;
    bool canBeJamed(int row, int col) const;

    // Refills (GameControllerRefill.cpp)

    /// The piece that enters the board at a cell. It is not stored yet.
    ElementData* createNewElementDataIn(int row, int col);
    /// The tile whose piece moves into this one, or null when none can.
    TileData* getRepairFromTileData(const TileData* tile) const;
    ElementColor randomCandyColor() const;
    /// Whether the page holds as many drinks as are still wanted.
    bool isDrinkEnough() const;

    // Clears that reach other layers (GameControllerClear.cpp)

    /// Hits the cover and the boards of a cell for a clear that comes from another; true when a cover took the hit.
    bool triggerClear(int row, int col, float delay, ClearCause cause, int fromRow, int fromCol);
    /// What a piece's clear does to the jam, ice and boards of its cell.
    void clearInOtherLayerWhenCandyClear(ElementSprite* sprite);
    void addJamDirectly(int row, int col, float delay, bool verticalAni);
    /// Hits the ice, butter or maltose under a cell.
    void clearIce(int row, int col, float delay);
    /// Sprays maltose around the box whose top left cell this is.
    void addMaltoseFromBox(int row, int col, float delay);
    bool clearCloud(int row, int col, float delay, bool completely, bool uncoverNow);
    bool clearShrub(int row, int col, float delay, bool completely);
    void uncoverShrub(int row, int col);
    /// A plane flies through the cell, and hits the louvres and cotton there.
    void clearLouverInPath(int row, int col, float delay, Direction direction);
    void uncoverPicnic(PicnicData* picnic, float delay);
    void checkAndSpreadButter();
    void spreadButterFromBottle(int row, int col);

    // A move from start to end (GameControllerMove.cpp, GameControllerCollect.cpp)

    void oneElementWillSwap();
    /// Spends a move.
    void oneElementSwapped();
    /// Hands a cleared piece to the first that wants it: cloth, plane, blast candy, puzzle, guest. True for a guest.
    bool checkElementCanBeCollected(ElementSprite* sprite, float delay);
    /// Adds the points at once. The scene shows only the total, so the colour, the delay and the place go unused.
    void showScore(ElementColor color, int points, float delay, Vec2 position);
    /// The board has settled: takes the win, the fail, the move onwards or the next step of the closing bonus.
    void repairAndClearFinished();
    /// Whether a checkpoint or a page follows the current window, and the level is not won yet.
    bool hasSomewhereToGo() const;
    /// Starts the next step of the closing bonus, or records the win when none is left.
    void beginLastBonus();
    /// Ends the run because no shuffle gave a move.
    void failedCauseNoMatch();
    void conveyElements();
    void elementLayerFinishConvey(ElementLayer* layer);
    void checkIceStickCanCollect();

    // Effects that the scene draws (GameControllerEffects.cpp). Positions are in the world. A float is a flight's
    // time, and a bool says whether the flight was started.

    float missileCleared(ClearableSprite* source, int row, int col, EffectType carried, float delay);
    void playSameArrowAnimation(Vec2 from, Vec2 to, ElementColor color);
    float playLeftStepArrowAnimation(Vec2 position, float delay);
    void playSameActiveAni(Vec2 position, float delay);
    void playUmbrellaClearAni(Vec2 position);
    void playPlaneTakeOffAni(PlaneSprite* plane);
    float playPlaneCollectAni(ElementSprite* sprite, PlaneSprite* plane, float delay);
    float playPuzzleCollectAni(ElementSprite* sprite, PuzzleSprite* puzzle, float delay);
    float playBlastCandyCollectAni(ElementSprite* sprite, BlastCandySprite* blastCandy, float delay);
    void playSpineAnimation(GameAnimation animation, Vec2 position, ElementSprite* sprite = nullptr);
    void playAnimation(GameAnimation animation, Vec2 position, ElementSprite* sprite = nullptr);
    /// Takes a VLArray of the animation's number and a VLVec2; anything else is ignored.
    void playAnimationWithRef(Ref* request);
    /// The counts are the cells before the beam stops on each side; -1 lets it run to the edge.
    void playClearRowColAnimation(bool isRow, Vec2 position, int countBefore, int countAfter, float delay);
    void playPortalAnimation(int row, int col);
    void playBoardClearAni(BoardSprite* board);
    bool playElementFromGiftBoxAni(Vec2 from, ElementSprite* released, ElementSprite* replaced);
    bool playElementFromUmbrellaAni(Vec2 from, ElementSprite* released, ElementSprite* replaced);
    bool playElementFromCrystalAni(CrystalSprite* crystal, CandySprite* candy);
    bool playElementFromPuzzleAni(Vec2 from, int slot, ElementSprite* released, ElementSprite* replaced);
    void shakeTheTiles(int level, float delay);
    void showWind();
    void playDoubleMissileAni();
    /// Tells the player that no move is left.
    void showNomatches(bool willShuffle);

private:
    bool isRunning() const { return currentGameData && currentGamelayer; }
    /// The level scene, while there is a run as well.
    GameLayer* scene() const { return currentGameData ? currentGamelayer : nullptr; }
    /// The guest on stage with the lowest position who wants the element, or null.
    RoleData* firstGuestWanting(const ElementData* element) const;
    RoleSprite* spriteOfGuest(const RoleData* guest) const;
    /// Starts the piece's flight, and returns when the guest will be done with it.
    float flyToGuest(ElementSprite* sprite, RoleData* guest, float delay, float collectDelay);
    /// Whether the cell has a tile, and not one of a belt.
    bool holdsSpreads(int row, int col) const;
    void completeLevel();
    void runOutOfMoves();
    void moveOnwards(CandyLayer& board);

    GameLayer* currentGamelayer = nullptr;
    RefPtr<GameData> currentGameData;
};

/// Short for `*GameController::sharedInstance()`.
inline GameController& rules() { return *GameController::sharedInstance(); }

}  // namespace game
