// What is on the piggy bank's dialog, and where.

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProduct.h"
#include "game/store/PigAlert.h"
#include "game/store/PigLayers.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr char kGreenFace[] = "PigAlert/btn.png";
constexpr char kGreyFace[] = "PigAlert/btn_dark.png";
// showTip() finds the bubble of an earlier tap by this name.
constexpr char kTipName[] = "tip";
constexpr int kHelpZOrder = 100;
/// In layout units, from the middle of the button.
constexpr float kAboveWatchTag = 260;

const PigData* bank() { return DataManager::currentUser()->getPigData(); }

/// Whether the screen is squatter than 9:16, so that the parts have to move together.
bool isWide() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.5625f; }

// Gives active and grey captions the same size and room, so that a button keeps its layout in both
// states.
TextLook captionLook(const LanguageFitNumber& size, bool enabled, float room) {
    return enabled ? TextLook{.size = size, .effect = TextEffect::GreenButton, .fitWidth = room} : greyLook(size, room);
}

Sprite* makeWatchFace(bool enabled) {
    Sprite* face = frameSprite(enabled ? kGreenFace : kGreyFace);
    face->addChildAt(frameSprite(enabled ? "PigAlert/video.png" : "PigAlert/video_dark.png"),
                     mirroredIn(face, px(137, 140)));
    const LanguageFitNumber size = pxByLanguage(100, {{Lang::Russian, 62}, {Lang::German, 85}});
    face->addChildAt(localizedLabel("PigAlert-Shake", captionLook(size, enabled, px(370))),
                     mirroredIn(face, px(425, enabled ? 136 : 140)));
    return face;
}

Sprite* makeOpenFace(bool enabled) {
    Sprite* face = frameSprite(enabled ? kGreenFace : kGreyFace);
    // Caption and price may take 86 per cent of the button's width, which leaves a margin of 7 per
    // cent on either side.
    const float room = 0.86f * face->getWidth();
    IAPProduct* product = IAPManager::sharedInstance()->getProduct(IAPProductID::Pig);
    Node* caption =
        localizedLabel("PigAlert-Open", captionLook(pxByLanguage(100, {{Lang::Russian, 80}}), enabled, room));
    // A product that is not available gives an empty price, and the button is still built.
    Label* price = makePriceLabel(product ? product->getPrice() : "", room, 1.1f);
    if (!enabled) price->setShader(Shader::grey());

    if (currentLanguage() == Lang::Russian) {
        // Russian stacks the caption above the price, so each has the full width to itself; other
        // languages put both in one row.
        face->addChildAt(caption, centeredIn(face, px(178)));
        face->addChildAt(price, centeredIn(face, px(90)));
    } else {
        Node* row = face->addChildAt(makeRow({caption, price}, px(30)), face->getContentCenter() + px(0, 20));
        // The row measures the price without its scale.
        const float overhang = price->getWidth() * std::max(0.f, price->getScaleX() - 1);
        // The overhang is counted once for each side. A row of 700 whose price is 200 wide at
        // scale 1.1 has an overhang of 20; with a room of 680 it gets 680 / 740, about 0.92. A row
        // that fits is never enlarged.
        row->setScale(std::min(1.f, room / (row->getWidth() + 2 * overhang)));
    }
    // The digits of the price font stand higher than letters do.
    price->setPositionY(price->getPositionY() - px(8));
    return face;
}

/// A bubble with a coin and a number in it.
Sprite* makeCoinTag(const char* frame, Vec2 coinPlace, float coinScale, int coins, Vec2 numberPlace, float size) {
    Sprite* tag = frameSprite(frame);
    // addChildAt() returns the child, so the scale applies to the coin alone and not to the
    // bubble.
    tag->addChildAt(frameSprite("PigAlert/coin.png"), coinPlace)->setScale(coinScale);
    tag->addChildAt(numberLabel(coins, {.size = size, .color = kTagInk}), numberPlace);
    return tag;
}

Sprite* makeSaleBadge(int percentOff) {
    Sprite* badge = frameSprite("PigAlert/sale_bg.png");
    // Returns the line so that a caller can still change it, as the single-line form below does
    // with its scale.
    const auto addLine = [badge](const std::string& glyphs, Vec2 place) {
        Node* line = badge->addChildAt(make<VLLabelSpriteFrame>(glyphs, "PigAlert/SaleNum/"), place);
        line->setRotation(14);
        return line;
    };
    // In these glyphs "b" is the per cent sign and "o" the word "off", for which other languages have a minus.
    if (currentLanguage() == Lang::English) {
        // For 30 per cent, English gets "30b" with "o" on a line below, and the others get "-30b"
        // on one line.
        addLine(format("%db", percentOff), px(220, 216));
        addLine("o", px(200, 131));
    } else {
        addLine(format("-%db", percentOff), px(212, 180))->setScale(0.86f);
    }
    return badge;
}

}  // namespace

void PigAlert::initUI() {
    // Everything below hangs on the pig's place. On wide screens message and buttons keep fixed
    // distances from the centre. On others they divide the space under the pig: with a height of
    // 2688 layout units the pig is at 1344 + 225 = 1569, the floor at 1019, the buttons at 509.5
    // and the message at about 815.
    const Vec2 pigPlace = winCenter() + px(0, isWide() ? 337 : 225);
    // The container itself pops in first; showInNode() goes through this list, so it has to be
    // filled before the dialog is shown.
    poppingParts.push_back({containerNode, 0});
    initBank(pigPlace);
    initHead(pigPlace.y);
    const float floorY = pigPlace.y - px(550);
    const float buttonsY = isWide() ? winCenter().y - px(868) : floorY / 2;
    initMessage(isWide() ? winCenter().y - px(500) : 0.8f * floorY, buttonsY);
    initButtons(buttonsY);
}

void PigAlert::initHead(float pigY) {
    const float y = isPadScreen() ? winCenter().y + px(907) : (pigY + px(300) + winSize().height) / 2;
    add(AutoLocalizeSprite::create(kPigTitlePicture), centered(y));
    addButton("close", "PigAlert/btn_close.png", centered(y, px(659)), [this] { closeAction(); });
    // The help layer is a child of the dialog and not of its container, with a z-order that puts
    // it above the dialog's parts.
    addButton("help", "PigAlert/btn_help.png", centered(y, px(-659)),
              [this] { addChild(make<PigHelpLayer>(), kHelpZOrder); });
}

void PigAlert::initBank(Vec2 pigPlace) {
    // An effect may fail to load, and addPopping() then keeps it out of poppingParts, where
    // showInNode() uses each node unchecked. The waits, not the order of these calls, decide what
    // appears first: the base at 0.2, the heap at 0.25, the effects at 0.35.
    addPopping(effects.armature(UIAnimationID::PigExplodeEffect, "Light"), pigPlace, 0.35f);
    initBar(addPopping(frameSprite("PigAlert/pig_bot.png"), pigPlace - px(0, 355), 0.2f));
    addPopping(effects.armature(UIAnimationID::PigExplodeEffect, "Wait"), pigPlace, 0.35f);
    addPopping(makeCoinTag("PigAlert/tig_big.png", px(69, 110), 1, bank()->getSavedCoins(), px(298, 120), px(106)),
               pigPlace + px(40, 370), 0.5f);
    // The badge belongs to a full bank only; it pops in between the pig and the number of coins.
    if (bank()->isFull()) addPopping(makeSaleBadge(bank()->getCurrentSaleOffCount()), pigPlace + px(220, 30), 0.45f);

    Sprite* heap = addPopping(frameSprite("PigAlert/coin_heap.png"), pigPlace - px(0, 230), 0.25f);
    heap->addChildAt(make<VLLabelSpriteFrame>(format("lv%d", bank()->getPigDisplayLevel()), "PigAlert/LvNum/"),
                     px(764, 167));
}

void PigAlert::initBar(Node* base) {
    // Kept as a float so that the divisions below do not drop fractions: 1500 of 3000 coins fill
    // 50 per cent, and a starting number of 500 is a sixth and not 0.
    const float capacity = static_cast<float>(bank()->getMaxCoin());
    if (auto* bar = base->addChildAt(make<ProgressTimer>("PigAlert/progress.png"), centeredIn(base, px(145)))) {
        // The bar grows along its width only, from the side where reading starts.
        bar->setBar(leadingAnchor(), {1, 0});
        bar->setPercentage(100 * bank()->getSavedCoins() / capacity);
    }

    const auto addMarker = [base, capacity](int coins, float y) {
        // Spreads 0 to the full capacity over 955 units. From left to right, 0 coins stand at 126,
        // half the capacity at 603.5 and all of it at 1081; from right to left the count runs down
        // from 1089.
        const float x = byDirection(126, 1089) + readingSign() * 955 * coins / capacity;
        Sprite* coin = base->addChildAt(frameSprite("PigAlert/coin.png"), px(x, y));
        coin->setScale(0.6f);
        coin->addChildAt(numberLabel(coins, {.size = px(86.67f), .outline = {{Color(133, 22, 154), px(8)}}}),
                         centeredIn(coin, px(-30)));
    };
    // Both ends have a fixed height of 193. The marker between them is lowest at half the
    // capacity, at 93, and rises with the distance from there: a quarter of the way along it is at
    // 93 + 25 = 118.
    addMarker(0, 193);
    addMarker(bank()->getMaxCoin(), 193);
    // The bar sags in the middle.
    addMarker(kPigRewardStartNum, 93 + 100 * std::abs(kPigRewardStartNum / capacity - 0.5f));
}

void PigAlert::initMessage(float y, float buttonsY) {
    // It keeps clear of the tag on the watch button, and takes more room where the screen has it.
    const float bottom = buttonsY + px(kAboveWatchTag);
    // The box is as high as it can be while centred on y and clear of the tag, within 185 to 280.
    // With y at 815 and the buttons at 509.5, bottom is 769.5 and the free height 91, so 185 is
    // taken and the centre moves up to 862. On wide screens it comes to 216, and y stays as it is.
    const float height = std::clamp(2 * (y - bottom), px(185), px(280));
    // The full bank is tested first, as one that can also be bought would otherwise get the "buy"
    // text.
    const char* key = bank()->isFull() ? "PigAlert-full" : bank()->canBuy() ? "PigAlert-buy" : "PigAlert-empty";
    const LanguageFitNumber size = pxByLanguage(90, {{Lang::Russian, 70},
                                                     {Lang::Italian, 72},
                                                     {Lang::French, 72},
                                                     {Lang::Portuguese, 72},
                                                     {Lang::German, 70},
                                                     {Lang::Spanish, 72},
                                                     {Lang::SimpleChinese, 80},
                                                     {Lang::TraditionalChinese, 80},
                                                     {Lang::Indonesian, 70}});
    // Kept in a field because showTip() hides the message and brings it back.
    message = addPopping(localizedLabel(key, {.size = size,
                                              .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 21}}),
                                              .fitBox = Size(px(1480), height)}),
                         centered(std::max(y, bottom + height / 2)), 0.3f);
    message->setName("message");
}

// Buttons

void PigAlert::initButtons(float y) {
    const Vec2 watchPlace = centered(y, px(-400));
    const Vec2 openPlace = centered(y, px(400));
    // On this path the watch button, both plates and the countdown label stay null, so
    // checkCanWatchVideo() must not be called for such a bank; init() makes the same test before
    // it does.
    if (!bank()->canBuy()) return initGreyButtons(watchPlace, openPlace);
    initWatch(watchPlace);
    // Button, loading plate and countdown share one place. All three are made here, and the first
    // checkCanWatchVideo() hides two of them.
    initLoading(watchPlace);
    initTimeCool(watchPlace);
    alertMenu->addChildAt(makeButton("buy", makeOpenFace(true), [this] { buyAction(); }), openPlace);
}

void PigAlert::initGreyButtons(Vec2 watchPlace, Vec2 openPlace) {
    // One handler serves both grey buttons. It passes on the place of the tapped one, which sets
    // the height of the bubble and the side of its tail.
    const auto tip = [this](MenuItem* button) { showTip(button->getPosition()); };
    alertMenu->addChildAt(makeButton("watch-grey", makeWatchFace(false), tip), watchPlace);
    alertMenu->addChildAt(makeButton("buy-grey", makeOpenFace(false), tip), openPlace);
}

void PigAlert::initWatch(Vec2 place) {
    Sprite* face = makeWatchFace(true);
    face->addChildAt(
        makeCoinTag("PigAlert/tig_small.png", px(45, 100), 0.84f, kPigCoinNumPerVideo, px(200, 105), px(87)),
        centeredIn(face, px(280)));
    face->addChildAt(AutoLocalizeSprite::create(kPigFreePicture), px(byDirection(610, 48), 59));
    // If no video starts, the state shown was out of date, so the button gives way to the plate
    // that fits now.
    const auto watch = [this] {
        if (!watchVideo()) checkCanWatchVideo();
    };
    watchButton = alertMenu->addChildAt(makeButton("watch", face, watch), place);
}

void PigAlert::initLoading(Vec2 place) {
    TextLook look = greyLook(pxByLanguage(105, {{Lang::Russian, 90},
                                                {Lang::Spanish, 90},
                                                {Lang::Arabic, 90},
                                                {Lang::Portuguese, 67.5f},
                                                {Lang::French, 67.5f},
                                                {Lang::Italian, 67.5f},
                                                {Lang::German, 75}}),
                             px(400));
    look.lineSpacing = px(-12);
    // A sprite and not a menu item, so there is nothing to tap while the video loads.
    loadingPlate = addSprite(kGreyFace, place);
    loadingPlate->setName("loading");
    loadingPlate->addChildAt(
        makeLoadingRow("PigAlert/loading.png", localizedLabel("BuyLivesAlert-loading", look), px(50)),
        loadingPlate->getContentCenter() + px(0, 15));
}

void PigAlert::initTimeCool(Vec2 place) {
    countdownPlate = addSprite(kGreyFace, place);
    countdownPlate->setName("cool-down");
    // Empty until checkCanWatchVideo() writes the remaining time into it.
    countdownLabel =
        countdownPlate->addChildAt(numberLabel("", {.size = px(120), .outline = {{Color(107, 107, 107), px(5)}}}),
                                   countdownPlate->getContentCenter() + px(0, 20));
}

void PigAlert::showTip(Vec2 buttonPlace) {
    // A second tap replaces the bubble, so there is never more than one, and the new one starts
    // its two seconds afresh.
    containerNode->removeChild(containerNode->getChildByName(kTipName));
    Sprite* tip = addSprite("PigAlert/tip_long.png", centered(buttonPlace.y + px(300)));
    tip->setName(kTipName);
    // The bubble is doubled and its text halved, so the words appear at their true size and fitBox
    // can be given as if nothing were scaled.
    tip->setScale(2);
    // Its tail is drawn on the right.
    tip->setFlippedX(buttonPlace.x < tip->getPositionX());
    tip->addChildAt(localizedLabel("PigAlert-empty", {.size = px(72), .color = kTagInk, .fitBox = px(Size(1300, 200))}),
                    centeredIn(tip, px(104)))
        ->setScale(0.5f);
    // The message stands higher than the bubble on tall screens, and the same words would show over its top.
    message->setVisible(false);
    // After 2.5 seconds the message returns. removeSelf() has to come last, because the bubble
    // itself runs this sequence and the message would stay hidden if it left earlier.
    tip->runAction(sequence(delay(2), fadeOut(0.5f), call([this] { message->setVisible(true); }), removeSelf()));
}

}  // namespace game
