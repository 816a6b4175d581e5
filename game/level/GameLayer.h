#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/BoostID.h"
#include "game/config/EffectType.h"
#include "game/config/ElementColor.h"
#include "game/config/GamePagePos.h"
#include "game/config/GuideID.h"
#include "game/config/RoleType.h"
#include "game/elements/GameAnimation.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace vantrel2d {
class VLAlertBase;
class VLClipLayer;
class VLEvent;
class VLLabelSpriteFrame;
}  // namespace vantrel2d

namespace game {

class BlastCandySprite;
class BoardSprite;
class BoosterEffectLayer;
class CandyLayer;
class FloatingPoints;
class CandySprite;
class CrystalSprite;
class ElementSprite;
class GameBottomLayer;
class GameData;
class GamePageLayer;
class GuideLayer;
class IceStickData;
class IceStickSprite;
class IAPProduct;
class PauseLayer;
class PicnicSprite;
class PlaneSprite;
class PuzzleSprite;
class RoleData;
class RoleSprite;
class RolesLayer;
class ScoreArc;
class SilverInfoNode;
class SkipHint;
class TargetBanner;
enum class TALevelEndStatus;

/// The z-orders of the level scene's own children.
enum class LevelZ {
    ShopWall = 0,
    Guests = 1,
    CounterFront = 2,
    CounterTop = 3,
    OnCounter = 4,
    Dim = 5,
    Board = 6,
    Hud = 8,
    BonusArrow = 9,
    Effects = 10,
    Points = 11,
    TopShadow = 17,
    Overlay = 18,
    AboveOverlay = 19,
    BoosterEffects = 2001,
};

/// The screen on which one run of a level is played: the shop, its guests, the board pages and the head-up display.
/// It leads the run from the target banner to the end dialog, and is the only receiver of touches on the board.
class GameLayer : public Layer {
public:
    GameLayer();
    ~GameLayer() override;

    /// A scene with a new layer as its only child.
    static Scene* scene(GameData* run);
    bool init(GameData* run);
    void loadResource();
    void unloadResource();
    /// Lets go of the rules. With `unload`, the level's pictures are freed together with the scene.
    void exitGame(bool unload);

    GameData* getGameData() const { return gameData.get(); }
    RolesLayer* getRoleLayer() const { return roleLayer; }
    /// Holds every board effect, at the scale of the board.
    Node* getEffectLayer() const { return effectLayer; }
    /// Whether the player may move: play runs, moves are left, and no win, fail or pan is pending.
    bool isBoardOpen() const;

    // Pages (GameLayerPages.cpp)

    /// Null when the run's current page has no layer.
    GamePageLayer* getPlayingPage() const;
    CandyLayer* getPlayingCandyLayer() const;
    Vec2 getGamePagesPos(GamePagePos place) const;
    /// False when there is no such page. Play starts again when an animated move arrives.
    bool moveToGamePage(int page, bool animated);

    // From the target banner to the first move (GameLayerOpening.cpp)

    void prepareGame();
    void showTargetAlert();
    void dismissTargetAlert();
    void gamePageLayerPreviewFinished(GamePageLayer* page);
    void doBoosterEffects();
    void boosterEffectLayerDidEffectFinish();
    void prepareGameFinished();

    // Tutorials (GameLayerGuide.cpp)

    void startGuide(GuideID id);
    void endGuide();
    void nextGuide();
    /// Hides the overlay and holds back touches until the next step.
    void hideGuideAndLock();
    /// The next step is due as soon as nothing flies.
    void setWillNextGuide() { willNextGuide = true; }
    void showGuideRole(int index);
    void endShowGuideRole(int index);
    GuideLayer* getGuideLayer() const { return guideLayer; }
    bool getIsGuide() const { return isGuide; }
    bool getIsGuideLock() const { return isGuideLock; }

    // The head-up display and the guests (GameLayerHud.cpp)

    void update(float dt) override;
    /// The centre of star 1, 2 or 3 on the score arc.
    Vec2 getStarPos(int star) const;
    void refreshInfoNodes();
    /// The guests' bubbles and the score arc keep themselves up to date, so these two have nothing to do.
    void refreshTargetSprite() {}
    /// Floats the points up from a point of the world, in the colour of what scored them, after the delay.
    void showScore(int points, ElementColor color, Vec2 worldPosition, float delay = 0);
    /// Sends a guest whose order is complete away after the delay, and calls the next one.
    void checkRoleWhenCollected(RoleData* role, float delay);
    void refreshGuestNumLabel();
    /// Praises the run's combo; the argument is not looked at.
    void showTextEffect(int combo);
    void showNomatches(bool willShuffle);

    // The end of the run (GameLayerEnding.cpp)

    void showOutOfMoves();
    void playOn(bool byVideo);
    void playOnNew(int videosWatched);
    /// The player has turned the offer of more moves down.
    void declinePlayOn();
    void beginWaitLevelCompete();
    void skipLastBonus();
    void showCollectPigCoin();
    void showWinAlert();
    void showFailAlert();
    void showExitAlert();
    /// The player has confirmed leaving after the first move, which fails the level.
    void giveUp();
    /// Leaves for home, and gives back the life and the boosters.
    void exitWithNoMoved();
    /// Whether everything has been played and only the win or the fail dialog is left.
    bool hasEnded() const { return ended; }

    // Touches, boosters and the back key (GameLayerInput.cpp)

    void enableTouch() { listenToTouches(); }
    void disableTouch() { stopListeningToTouches(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void onKeyReleased(KeyEvent& event) override;
    void settingsAction();
    /// The booster that waits for a cell, or None.
    BoostID getItemInUse() const { return itemInUse; }
    void showBuyItem(BoostID booster);
    void hideItemUse();
    void refreshPropNum();

    // Purchases and interstitials (GameLayerCommerce.cpp)

    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void showBuySuccess(VLEvent* event);
    void showBuyFail(VLEvent* event);

    // Short effects, which remove themselves (GameLayerEffects.cpp). From here on, positions are world points.

    /// Plays an armature or a burst of particles. Some effects take their look from the sprite that they belong to.
    void playAnimation(GameAnimation id, Vec2 position, ElementSprite* sprite = nullptr);
    void playSpineAnimation(GameAnimation id, Vec2 position, ElementSprite* sprite = nullptr);
    void playCollectIceStickShakeAnimation(GameAnimation id, Vec2 position, IceStickSprite* stick);
    void playCollectToyShakeAnimation(Vec2 position, float delay);
    void playUmbrellaClearAni(Vec2 position);
    void playPlaneTakeOffAni(PlaneSprite* plane);
    void playBoardClearAni(BoardSprite* board);

    // Beams and missiles (GameLayerSpecials.cpp)

    /// The counts are the cells that the beam covers on each side before it is stopped; below 1 it runs on.
    void playClearRowColAnimation(bool isRow, Vec2 position, int countBefore, int countAfter, float delay = 0);
    /// A random loop from one point of the effect layer to another; its duration is the flight time.
    static Action* getMissileFlyTrack(Vec2 from, Vec2 to);
    /// Returns when the missile will land, the delay included.
    float playMissileAni(EffectType carried, Vec2 from, Vec2 to, float delay);
    void playDoubleMissileAni();
    void playSameArrowAni(Vec2 from, Vec2 to, ElementColor color);
    /// Shows a same-colour special at work for that long.
    void playSameActiveAni(Vec2 position, float seconds);
    /// Shoots a spare move at a point of this layer; returns when it will hit, the delay included.
    float playLeftStepArrowAnimation(Vec2 target, float delay);
    void flyLeftStepArrow(Vec2 target);

    // Pieces on their way to a cell (GameLayerReleases.cpp). The candy layer is always told of their arrival.

    void playElementFromGiftBoxAni(Vec2 from, ElementSprite* released, ElementSprite* replaced);
    void playElementFromUmbrellaAni(Vec2 from, ElementSprite* released, ElementSprite* replaced);
    void playElementFromCrystalAni(CrystalSprite* crystal, CandySprite* candy);
    void playElementFromPuzzleAni(Vec2 from, int slot, ElementSprite* released, ElementSprite* replaced);

    // Flights to the guests, whose bubbles count an item when it arrives (GameLayerDeliveries.cpp)

    void playCollectAni(const std::string& frame, Vec2 from, RoleData* role, float delay);
    void playCollectShrubAnimation(const std::string& frame, Vec2 from, RoleData* role, float delay);
    void playCollectIceStickAni(IceStickData* stick, Vec2 from, RoleData* role, float delay);
    void playCollectBreadAni(Vec2 from, RoleData* role, float delay);
    /// Nothing flies: the guest counts the jam after the delay.
    void playCollectJamAni(RoleData* role, float delay);
    bool hasCollectFlights() const { return !collectFlights.empty(); }

    // Flights into collectors (GameLayerCollectors.cpp). They return their time without the delay, or 0 if none starts.

    float playPlaneCollectAni(ElementSprite* sprite, PlaneSprite* plane, float delay);
    float playBlastCandyCollectAni(ElementSprite* sprite, BlastCandySprite* blastCandy, float delay);
    float playPicnicCollectAni(ElementSprite* sprite, PicnicSprite* picnic, float delay);
    float playPuzzleCollectAni(ElementSprite* sprite, PuzzleSprite* puzzle, float delay);
    void playCollectSilverAni(Vec2 from, float delay);

    // The counter (GameLayerCounter.cpp)

    /// Puts a drink in front of the guest at that place, and takes it away.
    void playBottleEnterAni(int place, RoleType type);
    void playGetBottleAni(int place);
    void checkAndPlayGirlBusyAni();
    /// The shop girl, if there is one, throws an ice cream to a child of this layer.
    void playIcecreamFlyAni(Node* receiver);

private:
    void buildShop();
    void buildGuests();
    void buildBoosterBar();
    void buildHud();
    void buildPauseMenu();
    /// The upper edge of the lower background.
    float getCounterLine() const;

    void createGamePages();
    int getStartPage() const;
    /// The end of the chain of pages, on which the level opens.
    int getLastPage() const;
    /// Where `pagesNode` stands while that page fills the board area.
    Vec2 offsetToCentre(const Node& page) const;
    void showOnlyPlayingPage();
    void showAllPages();
    void showPlayingMask();

    void showBuyResult();
    void previewCurrentGamePageCheckpoints();
    void updateForGamePagePreviewMove(float dt);
    void hurryPreview();

    void bindGuide();
    void releaseGuideLock();
    bool isOverlayLocked() const;

    void showMoves(int moves);
    void updateMovesLabelWhenPlayOn(float dt);

    void resumeAfterPlayOn();
    void waitLevelComplete();
    void showLevelComplete();
    void dismissOpenDialog();
    void reportLevelEnd(TALevelEndStatus status) const;

    // The way to each dialog and to the next screen (GameLayerDialogs.cpp)

    void askConsent(const std::function<void()>& then);
    void showPurchaseResult(bool success, IAPProduct* product, int quantity, const std::function<void()>& then = {});
    /// Whether the open dialog is a shop, which shows the results of purchases itself.
    bool isShopOpen() const;
    void offerBooster(BoostID booster);
    void offerMoreMoves();
    /// Also called, with no answer yet, when the offer gives way to the coin store.
    void outOfMovesAlertDismissed(VLAlertBase* dialog);
    /// Gives what the older offer sells for coins after so many play-ons.
    void grantOlderOffer(int playOnCount);
    void askToLeave(const std::function<void()>& leave);
    void openWinDialog();
    void openFailDialog();
    void goHome();

    void selectItem(BoostID booster);
    bool strikeWithItem(Vec2 point);
    void putItemAway(bool acted);

    /// Where the guest's order is to be flown; null if it is off stage, or still walking in and has counted it at once.
    RoleSprite* receiverOf(RoleSprite* guest);
    RoleSprite* spriteOf(const RoleData* role) const;
    void flyIntoBubble(const std::string& frame, Vec2 from, RoleSprite* guest, float delay, float scale);
    float flyIntoCollector(const std::string& frame, Vec2 from, const Node& collector, float delay);
    /// Shows the node after the delay and sends it on its way, as one of `collectFlights`.
    void startCollectFlight(Node* flier, float delay, Action* way);
    float flySpark(Vec2 from, ElementSprite* goal, Action* arrival);

    RefPtr<GameData> gameData;
    bool unloadOnRelease = false;
    bool ended = false;

    Sprite* lowerBackground = nullptr;
    Sprite* tableSprite = nullptr;
    Node* dimLayer = nullptr;
    RolesLayer* roleLayer = nullptr;
    VLLabelSpriteFrame* guestNumLabel = nullptr;
    /// What stands on the counter in front of each guest.
    std::array<Sprite*, 3> bottles{};

    std::map<int, GamePageLayer*> pageLayers;
    VLClipLayer* boardClip = nullptr;
    Node* pagesNode = nullptr;
    float boardScale = 1;
    float boardCentreY = 0;
    /// Of one page, before scaling.
    float boardHeight = 0;

    Node* effectLayer = nullptr;
    FloatingPoints* floatingPoints = nullptr;
    /// The end of the level and the next tutorial step wait until this is empty.
    std::vector<RefPtr<Node>> collectFlights;
    bool textEffectShowing = false;

    TargetBanner* targetBanner = nullptr;
    bool targetBannerShown = false;
    bool targetBannerDismissible = false;
    bool previewing = false;
    float previewSpeed = 0;
    int previewTargetPage = 0;
    BoosterEffectLayer* boosterEffectLayer = nullptr;

    VLLabelSpriteFrame* movesLabel = nullptr;
    bool movesLabelCounting = false;
    float shownMoves = 0;
    ScoreArc* scoreArc = nullptr;
    /// Null once the level has been won before.
    SilverInfoNode* silverInfoNode = nullptr;
    GameBottomLayer* bottomLayer = nullptr;
    BoostID itemInUse = BoostID::None;
    PauseLayer* pauseLayer = nullptr;
    SkipHint* skipHint = nullptr;

    GuideLayer* guideLayer = nullptr;
    /// The guest lifted above the tutorial's dimming, or -1.
    int guideRoleIndex = -1;
    bool willNextGuide = false;
    bool isGuide = false;
    bool isGuideLock = false;
};

}  // namespace game
