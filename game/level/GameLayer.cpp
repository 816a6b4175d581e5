// Building the level scene.

#include "game/level/GameLayer.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ParallelLoading.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/LevelData.h"
#include "game/dialogs/level/PauseLayer.h"
#include "game/level/FloatingPoints.h"
#include "game/level/GameBottomLayer.h"
#include "game/level/GameResManager.h"
#include "game/level/LevelBanners.h"
#include "game/level/LevelLayout.h"
#include "game/level/RolesLayer.h"
#include "game/level/ScoreArc.h"
#include "game/level/SilverInfoNode.h"
#include "game/ui/Layout.h"
#include "game/ui/ScaleMenuItem.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLLocalizedFile.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

Sprite* addPicture(Node* parent, const std::string& name, Vec2 anchor, Vec2 point, LevelZ z) {
    Sprite* picture = parent->addChild(frameSprite("GameLayerUI/" + name + ".png"), z);
    picture->place(anchor, point);
    return picture;
}

Sprite* addBackground(Node* parent, const char* file, LevelZ z) {
    Sprite* picture = parent->addChild(SpriteUtil::create(file), z);
    picture->setScale(backgroundScale());
    return picture;
}

/// The centre of the moves dial, which hangs in the top corner where reading starts.
Vec2 dialCentre() {
    const float top = winSize().height - std::min(VLResolutionManager::getSafeTopEdge(), px(100));
    // The offset from the corner grows with the HUD scale, as the dial does.
    return mirroredIn(winSize().width, Vec2(0, top) + px(63, -70) * hudScale());
}

}  // namespace

GameLayer::GameLayer() = default;

// The controller may already point to the layer of a newer run, whose init has registered it, so
// only this layer's own entry is cleared. Unloading needs gameData, which is still held here;
// after an init refused for a null run, unloadOnRelease is still false unless exitGame was called.
GameLayer::~GameLayer() {
    auto* controller = existingSingleton<GameController>();
    if (controller && controller->getCurrentGamelayer() == this) controller->setCurrentGamelayer(nullptr);
    if (unloadOnRelease && existingSingleton<GameResManager>()) unloadResource();
}

Scene* GameLayer::scene(GameData* run) { return make<Scene>(make<GameLayer>(run)); }

bool GameLayer::init(GameData* run) {
    // Refused before anything is registered, since the steps below use the run without a check.
    if (!run) return false;
    // Stays in scope until init returns, so it spans the building of the scene as well as
    // loadResource.
    const ParallelLoading pictures;
    gameData = run;
    // Needs gameData for the level's configuration, and comes before the builders, which make
    // their sprites from the loaded frames.
    loadResource();
    rules().setCurrentGameData(run);
    rules().setCurrentGamelayer(this);

    // The shop comes first because the guests are placed by getCounterLine, which reads the lower
    // background made here.
    buildShop();
    buildGuests();
    // Its z-order puts it over the shop and the guests but under the board and the HUD. It starts
    // hidden.
    dimLayer = addChild(make<ColorLayer>(kBlack.withAlpha(180)), LevelZ::Dim);
    dimLayer->setVisible(false);
    buildBoosterBar();
    buildHud();

    // The run's current page is the start page, while the view is put, without animation, on the
    // last page of the chain.
    run->setCurrentPage(getStartPage());
    run->setGameStatus(GameStatus::Preparing);
    createGamePages();
    moveToGamePage(getLastPage(), false);
    effectLayer = addChild(make<Node>(), LevelZ::Effects);
    // boardScale is read once for the effects and once for the points, so a later change to it
    // does not reach these nodes by itself.
    effectLayer->setScale(boardScale);
    floatingPoints = addChild(make<FloatingPoints>(), LevelZ::Points);
    floatingPoints->setScale(boardScale);

    buildPauseMenu();
    skipHint = addChild(make<SkipHint>(), LevelZ::Hud);
    // Updates, touches and keys are switched on only after the building is done.
    scheduleUpdate();
    enableTouch();
    listenToKeys();
    SoundManager::playGameBGM();
    return true;
}

void GameLayer::loadResource() {
    GameResManager::sharedInstance()->loadBasicResource();
    GameResManager::sharedInstance()->loadSpecificResource(gameData->getLevelCfg());
}

void GameLayer::unloadResource() { GameResManager::sharedInstance()->unloadAllResource(gameData->getLevelCfg()); }

// Only notes whether to unload; the destructor does it, because the scene's sprites may still be
// on show. As the registration is cleared here, the destructor then finds nothing of its own to
// clear.
void GameLayer::exitGame(bool unload) {
    unloadOnRelease = unload;
    rules().setCurrentGameData(nullptr);
    rules().setCurrentGamelayer(nullptr);
}

bool GameLayer::isBoardOpen() const { return gameData->isBoardOpen(); }

// Usable only once buildShop has made and placed the lower background, whose pointer is null
// before that.
float GameLayer::getCounterLine() const {
    return lowerBackground->getPositionY() + lowerBackground->getScaledSize().height / 2;
}

void GameLayer::buildShop() {
    const auto [width, height] = winSize();
    const float middle = width / 2;
    Sprite* wall = addBackground(this, "GameLayer/BG/GameBg1.webp", LevelZ::ShopWall);
    lowerBackground = addBackground(this, "GameLayer/BG/GameBg2.webp", LevelZ::CounterFront);

    // The two pictures are stacked about the middle of the screen, and then lowered if the guests need more room.
    const float wallHeight = wall->getScaledSize().height;
    const float frontHeight = lowerBackground->getScaledSize().height;
    // The top edge of the front picture when the stack is centred. With a height of 2000, a wall
    // of 1400 and a front of 1000, the seam lies at 800.
    const float seam = (height + frontHeight - wallHeight) / 2;
    // The guests need px(698) above the seam. If there is only px(600), both pictures are lowered
    // by px(98); with px(698) or more, drop is 0.
    const float drop = std::max(0.f, px(698) - (height - seam));
    // The first value centres the wall in the space above the seam, less the drop. The second is
    // the lowest centre at which the wall still reaches the top of the screen; its px(5) makes up
    // for the px(5) taken off in the next step.
    const float wallY = std::max((seam + height) / 2 - drop, height - wallHeight / 2 + px(5));
    wall->setPosition(middle, wallY - px(5));
    // The front goes up by px(5) and the wall down by px(5), so that they overlap at the seam.
    lowerBackground->setPosition(middle, seam - drop - frontHeight / 2 + px(5));

    addPicture(this, "floor", Anchor::Bottom, {middle, px(isSquatScreen() ? -105 : -45)}, LevelZ::CounterTop);
    if (isTallScreen()) addPicture(this, "shadow", Anchor::Top, {middle, height}, LevelZ::TopShadow);
    // The table, the wall shadow, the vending and the flower are all measured from this height, so
    // they follow the backgrounds when these are lowered.
    const float tableY = getCounterLine() + px(8);
    tableSprite = addPicture(this, "table", Anchor::Center, {middle, tableY}, LevelZ::CounterTop);
    addPicture(this, "top_bg_shadow", Anchor::Center, {middle, tableY + px(148)}, LevelZ::ShopWall);
    addPicture(this, "vending", Anchor::BottomLeft, {px(-87), tableY + px(21)}, LevelZ::CounterTop);
    addPicture(this, "flower", Anchor::BottomLeft, {px(1345), tableY + px(23)}, LevelZ::CounterTop);
}

void GameLayer::buildGuests() {
    const Vec2 counterEnd(winSize().width - VLResolutionManager::getSafeRightEdge(), getCounterLine());
    const Vec2 offset = isSquatScreen() ? px(-203, 108) : px(-195, 123);
    Sprite* box = addPicture(this, "customer_bg", Anchor::Center, counterEnd + offset, LevelZ::OnCounter);
    box->setScale(isSquatScreen() ? 0.8f : 1);
    // Guests not yet called: 5 in all with 3 current gives 2. The sizes are signed, so the
    // difference cannot wrap around to a huge number. At 0 the box is hidden, but its label is
    // still made for later refreshes.
    const auto waiting = std::ssize(gameData->getAllRoles()) - std::ssize(gameData->getCurrentRoleDatas());
    box->setVisible(waiting > 0);
    guestNumLabel =
        box->addChildAt(make<VLLabelSpriteFrame>(std::to_string(waiting), "GameLayerUI/CustomerNum/"), px(169, 76));
    guestNumLabel->setName("guestsToCome");

    roleLayer = addChildAt(make<RolesLayer>(gameData.get()), {0, getCounterLine()}, LevelZ::Guests);
    // Both callbacks are set before the first guest is called in, so its drink can be put on the
    // counter.
    roleLayer->getBottleCallback = [this](int place) { playGetBottleAni(place); };
    roleLayer->bottleEnterCallback = [this](int place, RoleType type) { playBottleEnterAni(place, type); };
    roleLayer->firstGuestEnter(0.5f);
}

void GameLayer::buildBoosterBar() {
    bottomLayer = addChild(make<GameBottomLayer>(gameData.get()), LevelZ::Hud);
    bottomLayer->place(Anchor::Bottom, {winCenter().x, 0});
    bottomLayer->setScale(isSquatScreen() ? 0.78f : 1);
    bottomLayer->selectItemCallback = [this](BoostID booster) { selectItem(booster); };
    bottomLayer->buyItemCallback = [this](BoostID booster) { showBuyItem(booster); };
    // Must follow the two assignments above, as this call is what hands them to the buttons.
    bottomLayer->reloadItemMenu();
}

void GameLayer::buildHud() {
    Sprite* dial = addPicture(this, "move_bg", Anchor::Center, dialCentre(), LevelZ::Hud);
    dial->setScale(hudScale());
    dial->setFlippedX(isRightToLeft());
    const std::string caption = VLLocalizedFile::sharedInstance()->getLocalizedFile("GameLayerUI/move.png", false);
    // Each pair of x values for the caption and the number adds up to 502, so the two directions
    // mirror each other about 251 on the dial.
    dial->addChildAt(frameSprite(caption), px(byDirection(296, 206), 285));
    movesLabel =
        dial->addChildAt(make<VLLabelSpriteFrame>(std::to_string(gameData->getMoves()), "GameLayerUI/MoveNum/"),
                         px(byDirection(290, 212), 186));
    movesLabel->setName("moves");
    scoreArc = addChildAt(make<ScoreArc>(gameData.get()), dialCentre(), LevelZ::Hud);

    // For a level that already has stars the method ends here and silverInfoNode stays null.
    // Anything meant for every level has to be built above this line.
    if (gameData->getLevelData()->getLevelStars() > 0) return;
    silverInfoNode = addChild(make<SilverInfoNode>(), LevelZ::Hud);
    silverInfoNode->setScale(hudScale());
    // Half the node's own height above the dial's lower edge, which lines up the two bottoms.
    const float y = dial->getBoundingBox().minY() + silverInfoNode->getScaledSize().height / 2;
    silverInfoNode->setPosition(mirroredIn(this, {getWidth() - px(177), y}));
}

void GameLayer::buildPauseMenu() {
    constexpr char kGear[] = "PauseAlert/btn_settings.png";
    pauseLayer = addChildAt(make<PauseLayer>(), getContentCenter(), LevelZ::Hud);
    pauseLayer->exitCallback = [this] { showExitAlert(); };
    auto* button = make<ScaleMenuItem>(frameSprite(kGear), frameSprite(kGear), [this] { settingsAction(); });
    button->setName("pause");
    // PauseLayer supplies the button's position, so a change to the place belongs there.
    addChild(make<Menu>(), LevelZ::Hud)->addChildAt(button, PauseLayer::getSettingItemLocation());
}

}  // namespace game
