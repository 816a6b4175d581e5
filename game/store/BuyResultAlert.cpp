/*
 * Shows how a purchase ended and, on success, lets the goods fly to the counters. init() derives
 * the product ID and the counter flags, builds the layout, then puts the counters back to their
 * values before the purchase. closeAction() starts the flight, has the counters released after 0.8
 * seconds and closes after 1.35; a failed purchase closes at once. holdsCounters ties the two ends
 * together, so that a hold is released once, by the timer or by onExit(), whichever comes first.
 */
#include "game/store/BuyResultAlert.h"

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/level/GameLayer.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPProductCfg.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/MainCounters.h"
#include "game/ui/ShineSprite.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

/// Where round a pack's picture a sparkle may light up, in layout units.
struct SparkleArea {
    float left = -300, right = 300, bottom = -300, top = 300;

    Vec2 anyPoint() const {
        // The bounds are scaled first and then cut to whole numbers towards zero, so a scaled
        // bound of -63.5 becomes -63.
        const auto between = [](float low, float high) {
            return VLRandom::randomIntBetween(static_cast<int>(px(low)), static_cast<int>(px(high)));
        };
        // x is drawn in a statement of its own, which fixes the order of the two random draws; as
        // two arguments of one call their order would be unspecified.
        const int x = between(left, right);
        return Vec2(x, between(bottom, top));
    }
};

// The sparkle areas are measured from the picture's centre, whose height is y. firstSparkle
// belongs to the sparkle with the longest wait and otherSparkles to the remaining two. An area
// that is left out is the default square, 600 by 600.
struct PackLook {
    float y;
    SparkleArea firstSparkle{};
    SparkleArea otherSparkles{};
};

// Looked up by packIndex(), so the entries must keep its order. The lookup uses at(), which throws
// for an index past the last entry.
constexpr std::array kPackLooks{
    PackLook{797, {-60, 225, 10, 200}, {-60, 225, 10, 200}},
    PackLook{797, {-200, 200, -127, 155}, {-200, 200, -127, 155}},
    PackLook{840},
    PackLook{830},
    PackLook{860, {-200, 200, -127, 85}},
    PackLook{870},
};

bool isCoinProduct(IAPProductID id) { return std::ranges::find(kCoinProducts, id) != kCoinProducts.end(); }

// Works by exclusion: a product that is not named here counts as bringing lives and gets the lives
// counter. A new product without lives has to be added to the test.
bool bringsLives(IAPProductID id) { return !isCoinProduct(id) && id != IAPProductID::Pack1 && id != IAPProductID::Pig; }

Sprite* makeSparkle(Vec2 middle, SparkleArea area, float wait) {
    Sprite* sparkle = frameSprite("BuyResultAlert/bling.png");
    // It starts invisible because it has no place until the first wait is over, and each round
    // moves it while it is faded out. A round lasts the wait plus 1.4 seconds, so waits of 1.4,
    // 2.8 and 4.2 give rounds of 2.8, 4.2 and 5.6. The first appearances therefore follow one
    // another, while later ones overlap.
    sparkle->setOpacity(0);
    sparkle->runAction(repeatForever(rotateBy(3, 180)));
    sparkle->runAction(repeatForever(
        delay(wait), [=] { sparkle->setPosition(middle + area.anyPoint()); }, fadeIn(0.7f), fadeOut(0.7f)));
    return sparkle;
}

/// The counter swells as the first of the flight arrives.
void bump(Node* counter) {
    // The present scale is read first so that the counter returns to its own size: 0.8 swells to
    // 0.96 and goes back to 0.8.
    const float size = counter->getScale();
    counter->runAction(sequence(delay(0.85f), scaleTo(0.2f, 1.2f * size), scaleTo(0.2f, size)));
}

}  // namespace

BuyResultAlert::BuyResultAlert() = default;
BuyResultAlert::~BuyResultAlert() = default;

bool BuyResultAlert::init(bool succeeded, IAPProduct* bought, int count) {
    success = succeeded;
    product = bought;
    // A missing product gives None here, and holdCountersBeforePurchase() then leaves the counters
    // alone.
    productID = product ? product->getID() : IAPProductID::None;
    quantity = count;
    loadSheets({{"AlertLayer/Store/BuyResultAlert"}, kAlertBaseSheet, kTopInfoSheet});
    showCoinItem = success && productID != IAPProductID::UnlimitedLives;
    showLiveItem = success && bringsLives(productID);
    closeOnTapOutside = false;
    if (!AlertBase::init()) return false;
    initUI();
    if (success) holdCountersBeforePurchase();
    return true;
}

Node* BuyResultAlert::getBGNode() { return makePanel(1.12f); }

// Layout

void BuyResultAlert::initUI() {
    if (success) {
        addTitle("BuyResultAlert-wintitle", pxByLanguage(110, {{Lang::French, 95}, {Lang::Thai, 125}}), px(1310));
        Node* light =
            add(effects.armature(UIAnimationID::PurchaseSuccessEffect, "PurchaseSuccessEffect"), centered(px(807)));
        if (light && (productID == IAPProductID::Pack1 || productID == IAPProductID::Pack2)) light->setScale(0.85f);
    } else {
        addTitle("BuyResultAlert-failtitle",
                 pxByLanguage(94, {{Lang::French, 95},
                                   {Lang::German, 100},
                                   {Lang::Portuguese, 80},
                                   {Lang::Arabic, 110},
                                   {Lang::Thai, 100},
                                   {Lang::Indonesian, 84}}),
                 px(1310));
    }
    addCloseButton(mirrored(px(1425, 1227)));
    if (isPackProduct(productID))
        addPackPicture();
    else
        addProductPicture();
    addVerdict();

    Sprite* face = makeButtonFace(Button::Green, "BuyResultAlert-button", pxByLanguage(104, {{Lang::Thai, 120}}));
    alertMenu->addChildAt(makeButton(
                              "ok", face, [this] { closeAction(); }, true),
                          centered(px(230)));
}

void BuyResultAlert::addProductPicture() {
    const bool coins = isCoinProduct(productID);
    const char* frame = coins                                       ? "BuyResultAlert/coins.png"
                        : productID == IAPProductID::UnlimitedLives ? "BuyResultAlert/life.png"
                        : productID == IAPProductID::Pig            ? "BuyResultAlert/pig.png"
                                                                    : nullptr;
    // With no frame, productPicture stays null and playCollectAni() starts the flight from the
    // container instead.
    if (!frame) return;
    productPicture = add(ShineSprite::createWithSpriteFrameName(frame), centered(px(817)));
    // The amount appears only for coins that were really bought, and covers the whole purchase:
    // 1000 coins with a quantity of 3 read "3000".
    if (const IAPProductCfg* goods = product->getProductCfg(); goods && coins && success)
        add(make<VLLabelSpriteFrame>(std::to_string(goods->getCoin() * quantity), "BuyResultAlert/"),
            centered(px(659)));
}

void BuyResultAlert::addPackPicture() {
    const PackLook& look = kPackLooks.at(packIndex(productID));
    const Vec2 middle = centered(px(look.y));
    productPicture = add(makePackPicture(packIndex(productID)), middle);
    // Multiplies the scale that the picture already has instead of replacing it, so 0.9 becomes
    // 0.99.
    productPicture->setScale(1.1f * productPicture->getScale());
    containerNode->addChild(makeSparkle(middle, look.firstSparkle, 4.2f));
    for (const float wait : {2.8f, 1.4f}) containerNode->addChild(makeSparkle(middle, look.otherSparkles, wait));
}

void BuyResultAlert::addVerdict() {
    addSprite("BuyResultAlert/text_bg.png", centered(px(470)))->setScale(2);
    const LanguageFitNumber size =
        success ? pxByLanguage(60, {{Lang::Thai, 70}, {Lang::Indonesian, 66}})
                : pxByLanguage(56, {{Lang::Italian, 52}, {Lang::Thai, 70}, {Lang::Indonesian, 52}});
    Node* text = localizedLabel(success ? "BuyResultAlert-wincontent" : "BuyResultAlert-failcontent",
                                {.size = size,
                                 .effect = TextEffect::PurpleText,
                                 .lineSpacing = pxByLanguage(0, {{Lang::Russian, -6}}),
                                 .fitWidth = px(1050)});
    // Mark and text are centred as one row, so the pair stays in the middle however long the
    // translation is.
    Node* mark = frameSprite(success ? "BuyResultAlert/gou.png" : "BuyResultAlert/cha.png");
    add(makeRow({mark, text}, px(20)), centered(px(473)));
}

// The counters

void BuyResultAlert::holdCountersBeforePurchase() {
    const IAPProductCfg* goods = product ? product->getProductCfg() : nullptr;
    if (!goods) return;
    holdsCounters = true;
    holdCountersBefore(goods->getCoin() * quantity, goods->getLife() * quantity);
    // The end of the unlimited time already includes the goods, so the shown end is moved back by
    // all of them: with 3600 per item and a quantity of 2, by 7200.
    if (UserData* user = DataManager::currentUser(); user->checkIfUnlimitedLife())
        user->setTempLifeEndUnlimitedTime(user->getTempLifeEndUnlimitedTime() - goods->getUnlimitedLife() * quantity);
    // Redraws the counters at once, so that the held values are what the player sees first.
    if (coinItem) coinItem->updateCoin();
    if (liveItem) liveItem->update(0);
}

void BuyResultAlert::releaseHeldCounters() {
    // Reads and clears the flag in one step, so a second call does nothing.
    if (std::exchange(holdsCounters, false)) releaseCounters();
}

void BuyResultAlert::onExit() {
    AlertBase::onExit();
    // Covers a dialog that is removed before the 0.8 second timer has run; otherwise the counters
    // would stay held.
    releaseHeldCounters();
}

// Closing

void BuyResultAlert::closeAction() {
    SoundManager::playButtonEffect();
    // The dialog stays up for another 1.35 seconds after a successful purchase, and a second tap
    // in that time would start the flight again.
    alertMenu->setEnabled(false);
    if (!success) return close();
    playCollectAni();
    // Long enough for the whole show: the swelling in bump() ends at 0.85 + 0.2 + 0.2 = 1.25
    // seconds.
    runAction(after(1.35f, [this] { close(); }));
}

void BuyResultAlert::playCollectAni() {
    const Vec2 start = worldCenterOf(productPicture ? productPicture : containerNode);
    if (coinItem) {
        flyCoins(this, start, coinItem->getWorldCoinIconPosition());
        bump(coinItem);
    }
    if (liveItem) {
        flyIcon(this, "TopInfoNode/heart.png", start, liveItem->getWorldLiveIconPosition(), 0.06f);
        bump(liveItem);
    }
    // The real values come back just before the counters begin to swell at 0.85 seconds. Only a
    // GameLayer as parent has booster numbers to refresh.
    runAction(after(0.8f, [this] {
        if (auto* level = dynamic_cast<GameLayer*>(getParent())) level->refreshPropNum();
        releaseHeldCounters();
    }));
}

void BuyResultAlert::close() {
    // If dialog A opened the shop and the shop opened this one, closing leads back to A. With no
    // dialog behind the shop this one is dismissed, and with no shop at all it keeps its own
    // callback.
    VLAlertBase* shop = getParentAlert();
    if (shop && shop->getParentAlert()) return popToGrandParentAlert();
    // The shop does not come back, so whoever waits for its end must hear of this one's.
    if (shop) didDismissCallback = std::exchange(shop->didDismissCallback, {});
    dismiss();
}

}  // namespace game
