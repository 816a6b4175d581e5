/*
 * Builds the rows of the coin store and keeps their prices up to date. init picks a builder by the
 * reuse identifier; the builder calls setBackground first, because parts, menu and price button
 * all hang on that background. While a row is on stage it listens for late prices, and it stops
 * when it leaves. Places are mostly given in layout units from the side where reading starts, so
 * one set of numbers serves both directions.
 */
#include "game/store/ProductTableCell.h"

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPProductCfg.h"
#include "game/platform/PlatformEvents.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/CommonUtil.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/ui/VLMenu.h"

namespace game {
namespace {

// The menu is added before the other parts, so it needs a higher order to stay above them.
constexpr int kMenuZOrder = 100;
/// In layout units.
constexpr float kPriceRoom = 420;

// For pictures without writing only. It sets the flip rather than toggling it, so a second call
// changes nothing, and it returns the picture so that calls can be nested.
Sprite* facingTheReader(Sprite* picture) {
    picture->setFlippedX(isRightToLeft());
    return picture;
}

}  // namespace

bool ProductTableCell::init(IAPProduct* offered, const std::string& identifier) {
    if (!VLTableLayerCell::init(identifier)) return false;
    product = offered;
    // Null when either the product or its configuration is missing. The coin, pack and pig
    // builders use both without a check, so they run only when this is set; the video and toggle
    // rows need neither.
    const IAPProductCfg* goods = product ? product->getProductCfg() : nullptr;
    if (isKind(kVideoRow))
        initWatchVideo();
    else if (isKind(kMoreRow) || isKind(kLessRow))
        initMoreOrLess(isKind(kMoreRow));
    else if (goods && isKind(kCoinRow))
        initCoinItem();
    else if (goods && isKind(kPackRow))
        initPackItem(*goods);
    else if (goods && isKind(kPigRow))
        initPig();
    return true;
}

void ProductTableCell::reload(IAPProduct* offered) {
    product = offered;
    // Only coin rows have an amount label; in other rows just the price changes. With a null
    // product the row keeps the texts it had.
    if (const IAPProductCfg* goods = product ? product->getProductCfg() : nullptr; goods && amountLabel)
        amountLabel->setString(CommonUtil::getCoinNumString(goods->getCoin()));
    updatePriceLabel();
}

float ProductTableCell::getCellHeight() const {
    // This row has no background to measure, so its height is fixed: 390 units while ads are still
    // shown and 240 once they are removed, plus the safe area at the top.
    if (isKind(kFrontRow))
        return px(DataManager::sharedAppInfo()->isAdRemoved() ? 240 : 390) + VLResolutionManager::getSafeTopEdge();
    if (!bgSprite) return 0;
    // Takes off the 20 units that initPig added for the badge, which thus reaches into the gap
    // above the row.
    if (isKind(kPigRow)) return getHeight() - px(20);
    // A pack's background of 645 units counts as 625. As it is also lowered by 10, it stands out
    // by 10 at either end.
    return bgSprite->getHeight() - (isKind(kPackRow) ? px(20) : 0);
}

void ProductTableCell::onEnter() {
    // Once prices are in, the label made by init is already right and there is nothing to wait
    // for.
    if (product && !IAPManager::sharedInstance()->isPricesUpdated())
        listen(this, kIAPCallbackEventUpdateAllPricesCompleted, [this] { updatePriceLabel(); });
    if (!watchItem) return;
    listenToVideos();
    checkCanWatchVideo();
}

void ProductTableCell::onExit() {
    // onEnter listens anew at each entrance, so what it added has to go here.
    stopListening(this);
    stopRefreshWatchVideoTime();
}

// What all rows have

void ProductTableCell::setBackground(Node* background, float lift) {
    // To be called once per row, before anything that uses bgSprite or menu. The row takes the
    // background's height, so the background must have its size by now.
    bgSprite = addChild(background);
    bgSprite->place(Anchor::Center, {winSize().width / 2, bgSprite->getHeight() / 2 + lift});
    bgSprite->setCascadeOpacity(true);
    setContentSize({winSize().width, bgSprite->getHeight()});
    menu = bgSprite->addChild(make<VLMenu>(), kMenuZOrder);
    // At the bottom left corner, so that buttons are placed in the background's own coordinates.
    menu->place(Anchor::BottomLeft, {});
}

// On a background 1533 units wide, an x of 120 stays 120 from the left, or becomes 1413 when
// reading runs from the right.
Vec2 ProductTableCell::placeOf(Vec2 units) const { return mirroredIn(bgSprite, px(units)); }

void ProductTableCell::addPriceButton(float y, float priceLift) {
    // The click reads the product when it happens, so after reload the button sells the new one.
    // Unlike addPart, this method takes its height in converted units, not in layout units.
    auto* button = makeButton("buy", "BuyCoinAlert/btn_price.png", [this] {
        if (buyCallback) buyCallback(product);
    });
    menu->addChildAt(button, mirroredIn(bgSprite, {px(1200), y}));
    Node* face = button->getNormalImage();
    priceLabel = face->addChildAt(makePriceLabel(product->getPrice(), px(kPriceRoom)),
                                  face->getContentCenter() + Vec2{0, priceLift});
}

void ProductTableCell::updatePriceLabel() {
    if (product) setPrice(priceLabel, product->getPrice(), px(kPriceRoom));
}

// The kinds

void ProductTableCell::initCoinItem() {
    setBackground(frameSprite("BuyCoinAlert/item_bg.png"));
    addPart(frameSprite("BuyCoinAlert/itemcoin_bg.png"), {456, 156});
    addPart(frameSprite("BuyCoinAlert/coin_heap.png"), {181, 149});
    amountLabel = addPart(numberLabel("", {.size = px(86), .color = kPlateInk}), {522, 159});
    addPriceButton(bgSprite->getHeight() / 2, px(15));
    // Fills the amount label, which was made empty, so it must come after both labels exist.
    reload(product);
}

void ProductTableCell::initMoreOrLess(bool more) {
    Sprite* face = makeMoreOrLessFace(more, false);
    auto* background = make<Node>();
    // The row has no picture of its own: the node only lends the button's size to setBackground,
    // which takes the row's height from it.
    background->setContentSize(face->getContentSize());
    setBackground(background);
    // Calling a local copy keeps the function alive while it runs, even if the row and its member
    // go meanwhile.
    const auto toggle = [this] {
        // The list is built anew, without this row.
        if (const auto callback = moreLessCallback) callback();
    };
    auto* button = make<ScaleMenuItem>(face, makeMoreOrLessFace(more, true), withClick(toggle));
    button->setName("toggle");
    menu->addChildAt(button, background->getContentCenter());
}

Sprite* ProductTableCell::makeMoreOrLessFace(bool more, bool pressed) {
    Sprite* face = frameSprite("BuyCoinAlert/show_bg.png");
    // The identifier doubles as part of the text key and of the picture's name: "more" gives
    // "BuyCoinAlert-more" and "btn_more.png".
    const std::string word = more ? kMoreRow : kLessRow;
    TextLook look{.size = pxByLanguage(more ? 80 : 90, {{Lang::Russian, 80}}),
                  .effect = pressed ? TextEffect::None : TextEffect::Title,
                  .fitWidth = px(480)};
    if (pressed) {
        look.color = kWhite;
        look.outline = {{Color(121, 27, 218), px(6)}};
        look.shadow = {{Color(122, 44, 224), px(-1, -6)}};
    }
    Node* caption = face->addChild(localizedLabel("BuyCoinAlert-" + word, look));
    Sprite* arrow = face->addChild(frameSprite("BuyCoinAlert/btn_" + word + ".png"));
    if (!caption || !arrow) return face;

    // The caption and the arrow, 96 apart, make a group whose middle stands 30 right of the face's.
    const float captionWidth = caption->getScaledSize().width;
    const float arrowWidth = arrow->getWidth();
    const float middle = face->getHeight() / 2;
    // Left to right, with a face of 1000, a caption of 300 and an arrow of 60 units, the group is
    // 456 wide and starts at 530 - 228 = 302. The caption ends at 602 and the arrow spans 698 to
    // 758. The caption's scaled width is used because fitting may have shrunk it.
    const float x0 = face->getWidth() / 2 + px(30) - (px(96) + arrowWidth + captionWidth) / 2;
    if (isRightToLeft()) {
        arrow->place(Anchor::Center, {x0, middle + px(10)});
        caption->place(Anchor::Right, {x0 + arrowWidth / 2 + px(96) + captionWidth, middle + px(4)});
    } else {
        caption->place(Anchor::Left, {x0, middle + px(10)});
        arrow->place(Anchor::Center, {x0 + captionWidth + px(96) + arrowWidth / 2, middle + px(4)});
    }
    return face;
}

void ProductTableCell::initPig() {
    const PigData* bank = DataManager::currentUser()->getPigData();
    setBackground(facingTheReader(SpriteUtil::create(kPigBackground)));
    // The sale badge stands out above the background.
    setContentSize({getWidth(), bgSprite->getHeight() + px(20)});

    if (auto* pig = addPart(ShineSprite::createWithSpriteFrameName("BuyCoinAlert/pig.png"), {397, 288})) {
        facingTheReader(pig);
        // Only a full bank shines, and only a full one gets the sale badge below.
        if (bank->isFull()) pig->startShine(1.5f, 4.5f, {0.3f, 0.5f, 0.7f}, 170);
    }
    addPart(facingTheReader(frameSprite("BuyCoinAlert/coin_front.png")), {258, 175});
    if (bank->isFull()) addPigSale(bank->getCurrentSaleOffCount());

    const bool russian = currentLanguage() == Lang::Russian;
    const LanguageFitNumber size = pxByLanguage(72, {{Lang::SimpleChinese, 60},
                                                     {Lang::TraditionalChinese, 60},
                                                     {Lang::Italian, 60},
                                                     {Lang::French, 54},
                                                     {Lang::Russian, 54},
                                                     {Lang::German, 54},
                                                     {Lang::Spanish, 66},
                                                     {Lang::Portuguese, 66},
                                                     {Lang::Indonesian, 48},
                                                     {Lang::Thai, 82}});
    addPart(localizedLabel("BuyCoinAlert-pig", {.size = size,
                                                .color = Color(193, 54, 0, 229),
                                                .lineSpacing = pxByLanguage(0, {{Lang::Russian, -8}}),
                                                .fitWidth = px(660)}),
            {1127, russian ? 438.f : 431.f});
    const float amountY = russian ? 315 : 325;
    addPart(frameSprite("BuyCoinAlert/pig_coin.png"), {985, amountY});
    addPart(make<VLLabelSpriteFrame>(std::to_string(bank->getSavedCoins()), "BuyCoinAlert/PigCoin/"), {1162, amountY});

    const auto explain = [this] {
        if (pigHelpCallback) pigHelpCallback();
    };
    menu->addChildAt(makeButton("help", "BuyCoinAlert/btn_details.png", explain), placeOf({116, 101}));
    addPriceButton(px(125), px(10));
}

void ProductTableCell::addPigSale(int percentOff) {
    Sprite* corner = bgSprite->addChild(facingTheReader(frameSprite("BuyCoinAlert/pig_sale_bg.png")));
    // Stands 12 units out over the leading top corner, within the 20 that initPig added to the
    // row's height.
    corner->place(byDirection(Anchor::TopLeft, Anchor::TopRight),
                  mirroredIn(bgSprite, {px(-12), bgSprite->getHeight() + px(12)}));
    // In these glyphs "b" is the per cent sign and "o" the word "off", for which other languages have a minus.
    const std::string glyphs = format(currentLanguage() == Lang::English ? "%dbo" : "-%db", percentOff);
    // For 30 per cent the glyphs are "30bo" in English and "-30b" elsewhere. The tilt changes
    // sides with the corner.
    addPart(make<VLLabelSpriteFrame>(glyphs, "BuyCoinAlert/PigSale/"), {128, 456})->setRotation(-47 * readingSign());
}

}  // namespace game
