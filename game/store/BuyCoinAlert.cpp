/*
 * Runs the coin store's window: a fixed top bar, a list that scrolls beneath it, a coin counter,
 * and the entrance and exit. init builds the bar before it lists the rows, because listing them
 * shows or hides a banner that hangs on the bar. The counter keeps its own amount, which update
 * moves towards the one in the user data frame by frame, so a purchase or a reward has only to
 * change that data. showInNode and dismiss animate the bar and the rows in view, and each ends
 * with a delayed call, to didShow or didDismiss.
 */
#include "game/store/BuyCoinAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPTypes.h"
#include "game/platform/PlatformEvents.h"
#include "game/store/ProductTableCell.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr char kTopPicture[] = "AlertLayer/Store/top.webp";
constexpr char kTitlePicture[] = "AlertLayer/Store/BuyCoinText/title.webp";
/// In coins a second.
constexpr double kSlowestCount = 200;
constexpr int kSixDigits = 100000;

/// Where a part waits above the window.
Vec2 aboveWindow(const Node* part) {
    // A position refers to the anchor, so adding the anchor's height puts the part's lower edge
    // px(140) above the window, whatever its anchor is. x stays as it is, which makes the move a
    // vertical one.
    return {part->getPositionX(), winSize().height + px(140) + part->getAnchorInPoints().y};
}

}  // namespace

BuyCoinAlert::~BuyCoinAlert() {
    unloadLocalizedPictures({kTitlePicture, ProductTableCell::kBestValuePicture, ProductTableCell::kMostPopularPicture,
                             kPigTitlePicture, kPigHelpWordPicture});
    textures().remove(kTopPicture);
    textures().remove(ProductTableCell::kPigBackground);
    // Goes through all the packs, not just the listed ones, since expanding the list changes which
    // rows there are while the store is open.
    for (const IAPProductID pack : kPackProducts) textures().remove(packPictureFile(packIndex(pack)));
}

bool BuyCoinAlert::init(TAPayScene scene, GameData* level) {
    loadSheets({{"AlertLayer/Store/BuyCoinAlert"}, kTopInfoSheet});
    closeOnTapOutside = false;
    if (!AlertBase::init()) return false;
    payScene = scene;
    gameData = level;
    // The counter starts at the balance, so opening the store does not count up from 0.
    shownCoins = DataManager::currentUser()->getCoin();

    buildTopBar();
    tableLayer = containerNode->addChild(make<VLTableLayer>(winSize(), this), Z::List);
    tableLayer->setMaxBounceDistanceY(px(550));
    listRows();
    scheduleUpdate();
    return true;
}

Node* BuyCoinAlert::getBGNode() { return makeWindowSizedNode(); }

void BuyCoinAlert::buildTopBar() {
    // The picture, the title and the close button are all placed from this height, so a safe edge
    // at the top moves them down together.
    const float top = winSize().height - VLResolutionManager::getSafeTopEdge();
    topBar = add(SpriteUtil::create(kTopPicture), centered(top + px(220)), Z::TopBar);
    topBar->setAnchorPoint(Anchor::Top);
    topBar->setFlippedX(isRightToLeft());
    // Rows that have scrolled under it must not be bought by a finger that misses the close button.
    topBar->listenToTouches([this](const Touch& touch) { return topBar->hitTest(touch.location); });

    titleSprite = add(AutoLocalizeSprite::create(kTitlePicture), centered(top - px(120)), Z::TopBar);
    closeItem = addButton("close", "BuyCoinAlert/btn-close.png", {px(byDirection(1512, 129)), top - px(128)},
                          [this] { closeAction(); });
    coinLabel = topBar->addChildAt(numberLabel("", {.size = px(76), .outline = {{Color(122, 15, 208), px(6)}}}),
                                   mirroredIn(topBar, px(330, 170)));
    showCoins();

    // Order -1 draws the banner behind the bar, with its lower edge hanging out beneath it.
    removeAdBanner = topBar->addChild(frameSprite("BuyCoinAlert/removead_bg.png"), -1);
    removeAdBanner->place(Anchor::Bottom, centeredIn(topBar, px(-140)));
    removeAdBanner->addChildAt(
        localizedLabel("BuyCoinAlert-removeAD",
                       {.size = pxByLanguage(65, {{Lang::Italian, 60}, {Lang::Spanish, 60}, {Lang::Indonesian, 60}}),
                        .color = Color(252, 242, 192),
                        .outline = {{Color(175, 81, 10), px(5)}},
                        .fitWidth = px(1200)}),
        centeredIn(removeAdBanner, px(80)));
}

void BuyCoinAlert::onEnter() {
    AlertBase::onEnter();
    // The window listens itself, rather than leave it to the video's cell, so a video is heard
    // even when that cell has scrolled away.
    listen(this, kAdVideoCallbackEventCompleted, [this] { videoCompletedOffScreen(); });
}

void BuyCoinAlert::onKeyReleased(KeyEvent& event) {
    if (!forwardKey(this, event)) AlertBase::onKeyReleased(event);
}

// The counter

void BuyCoinAlert::update(float dt) {
    const UserData* user = DataManager::currentUser();
    // While the user data shows a temporary amount, the counter follows that one instead of the
    // balance.
    const double gap = (user->getIsShowTemp() ? user->getTempShowCoin() : user->getCoin()) - shownCoins;
    if (gap == 0) return;
    // The pace follows the gap: 3000 coins apart moves 3000 a second, or 50 in a frame of 1/60 s,
    // and slows as the gap closes, down to 200 a second. Clamping the gap to one step keeps the
    // counter from running past the target, upwards or downwards.
    const double step = std::max(std::abs(gap), kSlowestCount) * dt;
    shownCoins += std::clamp(gap, -step, step);
    showCoins();
}

void BuyCoinAlert::showCoins() {
    // The fraction carried between frames is cut off: 99999.7 reads 99999 at full size, and from
    // 100000 on the label shrinks to make room for the sixth digit.
    const int coins = static_cast<int>(shownCoins);
    coinLabel->setString(std::to_string(coins));
    coinLabel->setScale(coins < kSixDigits ? 1 : 0.9f);
}

void BuyCoinAlert::playCoinFlyAni(Node* from) {
    collectCoins(this, worldCenterOf(from), topBar->toWorld(mirroredIn(topBar, px(131, 176))));
}

// Coming and going

std::vector<Node*> BuyCoinAlert::headParts() const { return {titleSprite, closeItem, topBar}; }

void BuyCoinAlert::showInNode(Node* node) {
    if (!beginShow(node)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    fadeShadowIn(0.5f);
    enterNode(node);
    setTag(alertTag());

    for (Node* part : headParts()) {
        // The final place is read before the part is moved up, since it is recorded nowhere else.
        const Vec2 place = part->getPosition();
        part->setPosition(aboveWindow(part));
        part->runAction(easeSineIn(moveTo(0.25f, place)));
    }
    float seconds = 0;
    // Row 0 is the front row and takes no part. The others pop up 0.1 s apart; with rows 1 to 4 in
    // view the last one waits 0.3 s, so didShow comes after 0.7 s.
    for (int row = 1; row < std::ssize(rowIds); ++row) {
        const ProductTableCell* cell = shownCell(row);
        if (!cell) continue;
        const float wait = 0.1f * (row - 1);
        cell->getBGSprite()->setScale(0);
        cell->getBGSprite()->runAction(popAfter(wait));
        cell->getMenu()->setEnabled(false);
        seconds = wait + 0.4f;
    }
    runAction(after(seconds, [this] { didShow(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

void BuyCoinAlert::didShow() {
    AlertBase::didShow();
    // Releases the menus that showInNode locked. A cell that has left the view since then is
    // released by tableLayerCellForRow when it is used again.
    for (int row = 1; row < std::ssize(rowIds); ++row)
        if (const ProductTableCell* cell = shownCell(row)) cell->getMenu()->setEnabled(true);
}

void BuyCoinAlert::dismiss() {
    if (!beginDismiss()) return;
    for (Node* part : headParts()) part->runAction(easeSineIn(moveTo(0.25f, aboveWindow(part))));
    for (int row = 1; row < std::ssize(rowIds); ++row) {
        const ProductTableCell* cell = shownCell(row);
        if (!cell) continue;
        // Swelling and shrinking take 0.4 s together, so the 0.5 s before didDismiss let the rows
        // finish.
        cell->getBGSprite()->runAction(sequence(scaleTo(0.2f, 1.1f), together(fadeOut(0.2f), scaleTo(0.2f, 0.8f))));
        cell->getMenu()->setEnabled(false);
    }
    fadeShadowOut(0.3f);
    runAction(after(0.5f, [this] { didDismiss(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillDismiss);
}

}  // namespace game
