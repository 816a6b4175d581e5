/*
 * Builds the dialog for one booster and, unless it is only an unlock notice, sells a pack of it
 * for coins. init() stores the booster and the mode before it lays anything out, since title,
 * picture, text and button all depend on them. A tap on the buy button leads to buyAction(), which
 * either pushes the coin dialog or swaps coins for boosters in the user data, closes and saves.
 * The level given to setGameData() is used only there, for the coin dialog and for the count of
 * spent coins.
 */
#include "game/store/BuyPropAlert.h"

#include "engine/core/Text.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// Relies on the order of BoostID: values below Hammer count as chosen before a level, Hammer and
// those after it do not. buyAction() picks the pay scene and the coin report by this.
bool isChosenBeforeLevel(BoostID booster) { return booster < BoostID::Hammer; }

std::string named(const char* pattern, BoostID booster) { return format(pattern, static_cast<int>(booster)); }

}  // namespace

BuyPropAlert::BuyPropAlert() = default;
BuyPropAlert::~BuyPropAlert() = default;

bool BuyPropAlert::init(BoostID booster, bool unlockNotice) {
    showCoinItem = true;
    loadSheets({{"AlertLayer/Store/BuyPropAlert"}, kAlertBaseSheet, kTopInfoSheet});
    if (!AlertBase::init()) return false;
    boostID = booster;
    isUnlockNotice = unlockNotice;

    addBooster();
    addTitleLines();
    addCloseButton(mirrored(px(1425, 1640)));
    addLabel(named("ItemDes_%d", boostID),
             {.size = pxByLanguage(
                  80, {{Lang::Spanish, 76}, {Lang::Portuguese, 76}, {Lang::Thai, 95}, {Lang::Indonesian, 75}}),
              .effect = TextEffect::Body,
              .lineSpacing =
                  pxByLanguage(10, {{Lang::SimpleChinese, 40}, {Lang::TraditionalChinese, 5}, {Lang::Russian, 15}}),
              .fitBox = px(Size(1220, 340))},
             centered(px(592)));
    addBuyButton();
    return true;
}

Node* BuyPropAlert::getBGNode() { return makePanel(1.44f); }

void BuyPropAlert::setGameData(GameData* level) { gameData = level; }

void BuyPropAlert::addTitleLines() {
    if (isUnlockNotice) {
        addTitle("BuyPropAlert-unlock", pxByLanguage(110, {{Lang::Thai, 135}}), px(1723));
        return;
    }
    const TextLook look{.size = pxByLanguage(110, {{Lang::Russian, 90},
                                                   {Lang::German, 90},
                                                   {Lang::French, 90},
                                                   {Lang::Italian, 86},
                                                   {Lang::Spanish, 90},
                                                   {Lang::Thai, 135}}),
                        .effect = TextEffect::Title,
                        .lineSpacing = px(-25),
                        .fitWidth = px(880)};
    // In right-to-left languages two boosters have a second name key. The first line then drops
    // from 1723 to 1715 and the second goes above it at 1805.
    const bool twoLines = isRightToLeft() && (boostID == BoostID::RandomSpecials || boostID == BoostID::DoubleMissile);
    addLabel(named("ItemName_%d", boostID), look, centered(px(twoLines ? 1715 : 1723)));
    if (twoLines) addLabel(named("ItemName_%d_2", boostID), look, centered(px(1805)));
}

void BuyPropAlert::addBooster() {
    if (Node* light = add(effects.skeleton(UISpineFileID::BuyBoosterLight, "BuyBoosterLight"), centered(px(1103))))
        light->setScale(1.6f);
    addSprite(named("BuyPropAlert/item_%d.png", boostID), centered(px(1103)));
    // kPackSize is both the number shown here and the number granted in buyAction(). With 3 the
    // label reads "x3", or "3x" from right to left.
    auto* count = add(make<VLLabelSpriteFrame>(format(byDirection("x%d", "%dx"), kPackSize), "BuyPropAlert/PropNum/"),
                      px(byDirection(1057, 529), 1042));
    if (isRightToLeft()) count->setCharacterOffset(px(-20, 0));
}

void BuyPropAlert::addBuyButton() {
    const Vec2 place = centered(px(246));
    if (isUnlockNotice) {
        addButton("ok", Button::BigGreen, "BuyResultAlert-button", px(140), place, [this] { closeAction(); });
        return;
    }
    Node* face = addButton("buy", frameOf(Button::BigGreen), place, [this] { buyAction(); })->getNormalImage();
    face->addChildAt(frameSprite("BuyPropAlert/coin.png"), mirroredIn(face, px(208, 148)));
    face->addChildAt(numberLabel(price(), {.size = px(116), .outline = {{Color(1, 155, 4), px(5)}}}),
                     mirroredIn(face, px(500, 155)));
}

int BuyPropAlert::price() const { return DataManager::currentUser()->getPropData(boostID)->getPrice(); }

void BuyPropAlert::buyAction() {
    UserData* user = DataManager::currentUser();
    const int coins = price();
    const bool beforeLevel = isChosenBeforeLevel(boostID);
    // Nothing has been changed yet when the coins fall short, so the coin dialog can simply take
    // over. Having exactly the price is enough to buy.
    if (user->getCoin() < coins)
        return pushAlert(
            make<BuyCoinAlert>(beforeLevel ? TAPayScene::PreBooster : TAPayScene::GameBooster, gameData.get()));

    // Coins and boosters both change before saveUserData(), so one save writes both sides of the
    // exchange.
    user->useCoin(coins);
    user->getPropData(boostID)->addNumber(kPackSize);
    closeAction();
    DataManager::saveUserData();
    TAManager::coinsChanged(
        make<TAEventCoins>(beforeLevel ? TACoinConsume::PreBooster : TACoinConsume::GameBooster, coins));
    // Either may be absent: without setGameData() there is no level, and a level may have no event
    // to add to.
    if (gameData && gameData->getEvent()) gameData->getEvent()->addUsedCoins(coins);
}

}  // namespace game
