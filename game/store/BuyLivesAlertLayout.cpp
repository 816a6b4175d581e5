// What is on the lives shop, and where.

#include <algorithm>

#include "engine/core/Text.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProduct.h"
#include "game/store/BuyLivesAlert.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr char kGreenFace[] = "BuyLivesAlert/btn_buy.png";
constexpr char kGreyFace[] = "BuyLivesAlert/btn_dark.png";
constexpr Color kGreenEdge(1, 155, 4);
// Edges the text on grey faces, both on disabled buttons and on the plates that stand in for the
// watch button.
constexpr Color kGreyEdge(110, 110, 110);
constexpr float kPriceScale = 0.88f;

// Looked up at each use instead of being kept; updatePriceLabel is prepared for null.
IAPProduct* unlimitedLives() { return IAPManager::sharedInstance()->getProduct(IAPProductID::UnlimitedLives); }

// One look for the full line and both countdowns, which take turns in the same place.
TextLook statusLook() { return {.size = px(70), .effect = TextEffect::Body, .fitWidth = px(860)}; }

// Coin and price have the same places on both faces, so turning grey changes only pictures and
// outline. The price is the constant that refillAction charges, so the two cannot drift apart.
Node* makeRefillFace(bool enabled) {
    Sprite* face = frameSprite(enabled ? kGreenFace : kGreyFace);
    face->addChildAt(frameSprite(enabled ? "BuyLivesAlert/coin.png" : "BuyLivesAlert/coin_dark.png"),
                     mirroredIn(face, px(113, 97)));
    face->addChildAt(numberLabel(BuyLivesAlert::kRefillPrice,
                                 {.size = px(80), .outline = {{enabled ? kGreenEdge : kGreyEdge, px(4)}}}),
                     mirroredIn(face, px(261, 101)));
    return face;
}

Node* makeWatchFace(bool enabled) {
    // Languages with longer words start smaller, Russian at 42 against the usual 66, and the width
    // is limited for all of them.
    TextLook look{.size = pxByLanguage(66, {{Lang::Russian, 42}, {Lang::German, 44}, {Lang::French, 52}}),
                  .effect = TextEffect::GreenButton,
                  .fitWidth = px(235)};
    // The grey face keeps the look of the green one except for its outline.
    if (!enabled) look.outline = {kGreyEdge, px(4)};
    Sprite* face = frameSprite(enabled ? kGreenFace : kGreyFace);
    face->addChildAt(localizedLabel("BuyLivesAlert-watch", look), mirroredIn(face, px(292, 96)));
    face->addChildAt(frameSprite(enabled ? "BuyLivesAlert/video.png" : "BuyLivesAlert/video_dark.png"),
                     mirroredIn(face, px(108, 91)));
    return face;
}

/// A button that turns grey when it is disabled.
ScaleMenuItem* makeOfferButton(const std::string& name, Node* (*makeFace)(bool enabled), MenuCallback action) {
    // Both faces are made here, one for each state, so refreshLives and checkCanWatchVideo have
    // only to call setEnabled to change the look.
    auto* button = make<ScaleMenuItem>(makeFace(true), nullptr, makeFace(false), withClick(std::move(action)));
    button->setName(name);
    return button;
}

}  // namespace

// The lower panel goes with the 271 units that heightOf takes off when there is no video row;
// change one and the other must follow.
Node* BuyLivesAlert::getBGNode() { return makePanel(videoRowHidden ? 1.23f : 1.44f); }

// Heights are written for three rows. Without the video row everything moves down by 271, so the
// title at 1723 stands at 1452.
float BuyLivesAlert::heightOf(float units) const { return px(videoRowHidden ? units - 271 : units); }

void BuyLivesAlert::initUI() {
    addLabel("BuyLivesAlert-lives",
             {.size = pxByLanguage(
                  130, {{Lang::Russian, 110}, {Lang::German, 90}, {Lang::French, 110}, {Lang::Indonesian, 110}}),
              .effect = TextEffect::Title,
              .lineSpacing = pxByLanguage(0, {{Lang::Russian, -35}}),
              .fitWidth = px(880)},
             centered(heightOf(1723)));
    addCloseButton(mirrored({px(1425), heightOf(1640)}));
    initHeart();
    initStatus();
    initRefillItem();
    initBuyUI();
    // Without this call the watch button, its plates and the cool-down label stay null, which is
    // why checkCanWatchVideo returns early when the row is hidden.
    if (!videoRowHidden) initWatchItem();
}

void BuyLivesAlert::initHeart() {
    const Vec2 middle = centered(heightOf(1330));
    // Added from back to front: the animation and the particles lie behind the heart, and the
    // number in front of it.
    heartAnimation = add(effects.skeleton(UISpineFileID::Lives, "LivesAni"), middle);
    heartParticles = add(effects.particles(UIAnimationParticle::Lives), middle);
    addSprite("BuyLivesAlert/heart.png", middle);
    livesNumber = add(make<VLLabelSpriteFrame>("0", "BuyLivesAlert/HeartNum/"), centered(heightOf(1355)));
    // Stands exactly where the number does, since refreshLives shows one or the other.
    unlimitedPicture = addSprite("BuyLivesAlert/unlimited.png", livesNumber->getPosition());
}

void BuyLivesAlert::initStatus() {
    fullText = addLabel("BuyLivesAlert-full", statusLook(), centered(heightOf(1053)));
    TextLook nextLifeLook = statusLook();
    nextLifeLook.lineSpacing = pxByLanguage(0, {{Lang::Russian, -10}});
    // The sample has the five characters that minutesText writes, two digits on each side of a
    // separator, so the row is laid out at the width it will need.
    nextLife = addCountdown("BuyLivesAlert-nextlife", nextLifeLook, "BuyLivesAlert/TimeNum/", "00m00");
    unlimited = addCountdown("BuyLivesAlert-unlimitedfor", statusLook(), "BuyLivesAlert/UnlimitNum/", "00m00m00");
}

BuyLivesAlert::Countdown BuyLivesAlert::addCountdown(const std::string& key, const TextLook& look,
                                                     const std::string& glyphs, const std::string& sample) {
    auto* time = make<VLLabelSpriteFrame>(sample, glyphs);
    // Label and time are centred as one row. Both pointers are returned because refreshLives shows
    // or hides the row but writes only to the time.
    return {add(makeRow({localizedLabel(key, look), time}, px(20)), centered(heightOf(1053))), time};
}

// The three offers

Vec2 BuyLivesAlert::addOffer(int row, const std::string& key, const LanguageFitNumber& size, float chineseSpacing) {
    // Rows stand 282 units apart, counted from 0 at the top: 820, 538 and 256. Without the video
    // row the first two move to 549 and 267. The pictures are numbered from 1, so row 0 uses
    // icon_1.
    const float y = heightOf(820 - 282 * row);
    addSprite("BuyLivesAlert/item_bg.png", centered(y))->setScale(2);
    addSprite(format("BuyLivesAlert/icon_%d.png", row + 1), mirrored({px(234), y - px(10)}));
    // Anchored at its leading edge, the text starts beside the icon and grows away from it in
    // either direction of reading.
    addLabel(key,
             {.size = size,
              .effect = TextEffect::Body,
              .align = HAlign::Left,
              .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, chineseSpacing}}),
              .fitWidth = px(550)},
             mirrored({px(368), y}))
        ->setAnchorPoint(leadingAnchor());
    return mirrored({px(1160), y - px(6)});
}

void BuyLivesAlert::initRefillItem() {
    const LanguageFitNumber size =
        pxByLanguage(70, {{Lang::SimpleChinese, 66}, {Lang::TraditionalChinese, 66}, {Lang::Arabic, 74}});
    const Vec2 place = addOffer(0, "BuyLivesAlert-refill", size, 0);
    refillButton = alertMenu->addChildAt(makeOfferButton("refill", makeRefillFace, [this] { refillAction(); }), place);
}

void BuyLivesAlert::initBuyUI() {
    const LanguageFitNumber size = pxByLanguage(70, {{Lang::SimpleChinese, 66},
                                                     {Lang::TraditionalChinese, 66},
                                                     {Lang::Arabic, 74},
                                                     {Lang::Russian, 60},
                                                     {Lang::German, 60}});
    const Vec2 place = addOffer(1, "BuyLivesAlert-unlimitedlives", size, 10);
    // The price hangs on the button's own face, so it moves and scales with the button. It is
    // empty until onEnter calls updatePriceLabel.
    Node* face = addButton("buy", kGreenFace, place, [this] { purchase(unlimitedLives()); })->getNormalImage();
    priceLabel = face->addChildAt(makePriceLabel("", face->getWidth()), face->getContentCenter() + px(0, 10));
}

void BuyLivesAlert::updatePriceLabel() {
    // Without a product or a price a fixed text stands in, so the button is not left blank.
    // onEnter has this called again when the prices arrive.
    const std::string price = unlimitedLives() ? unlimitedLives()->getPrice() : "";
    setPrice(priceLabel, price.empty() ? "$ 1.99" : price, px(360), kPriceScale);
}

void BuyLivesAlert::initWatchItem() {
    const LanguageFitNumber size = pxByLanguage(66, {{Lang::SimpleChinese, 62},
                                                     {Lang::TraditionalChinese, 62},
                                                     {Lang::Russian, 54},
                                                     {Lang::Spanish, 62},
                                                     {Lang::German, 51},
                                                     {Lang::French, 57},
                                                     {Lang::Arabic, 70},
                                                     {Lang::Italian, 54},
                                                     {Lang::Indonesian, 51}});
    const Vec2 place = addOffer(2, "BuyLivesAlert-video", size, 10);
    const auto watch = [this] {
        // When watchVideo reports false, the row is checked again, so that an ad that is no longer
        // cached gives way to the loading plate.
        if (!watchVideo()) checkCanWatchVideo();
    };
    watchButton = alertMenu->addChildAt(makeOfferButton("watch", makeWatchFace, watch), place);
    // As a child of the button, the reminder disappears along with it; checkCanWatchVideo hides it
    // as well while the button is grey.
    videoReminder = watchButton->addChildAt(effects.armature(UIAnimationID::LivesVideoReminder, "1"),
                                            mirroredIn(watchButton, px(419, 157)));
    // The plates take the button's place, and checkCanWatchVideo shows one of the three at a time.
    addWatchPlates(place);
}

void BuyLivesAlert::addWatchPlates(Vec2 place) {
    std::string loading = uiText("BuyLivesAlert-loading");
    // Turns the first line break into a space, so a text of two lines fits on one line beside the
    // loading picture; a text without a break stays as it is.
    if (const auto lineEnd = std::ranges::find(loading, '\n'); lineEnd != loading.end()) *lineEnd = ' ';
    // Made from the text itself rather than from its key, which would bring the line break back.
    Node* text = plainLabel(
        loading, {.size = pxByLanguage(
                      60, {{Lang::German, 46}, {Lang::French, 48}, {Lang::Italian, 48}, {Lang::Portuguese, 50}}),
                  .outline = {{kGreyEdge, px(5)}},
                  .fitWidth = px(270)});
    // Both plates are plain sprites outside the menu, so unlike the button they have no click
    // action.
    loadingPlate = addSprite(kGreyFace, place);
    loadingPlate->setName("loading");
    loadingPlate->addChildAt(makeLoadingRow("BuyLivesAlert/loading.png", text, px(20)),
                             loadingPlate->getContentCenter() + px(0, 14));

    coolDownPlate = addSprite(kGreyFace, place - px(4, 0));
    coolDownPlate->setName("cool-down");
    // The clock stands 15 right of its mirrored place, in either direction of reading.
    coolDownPlate->addChildAt(frameSprite("BuyLivesAlert/clock.png"),
                              mirroredIn(coolDownPlate, px(80, 92)) + px(15, 0));
    // Empty until checkCanWatchVideo writes the remaining time, which it does before its timer
    // starts.
    coolDownLabel = coolDownPlate->addChildAt(numberLabel("", {.size = px(60), .outline = {{kGreyEdge, px(4)}}}),
                                              mirroredIn(coolDownPlate, px(292, 96)));
}

}  // namespace game
