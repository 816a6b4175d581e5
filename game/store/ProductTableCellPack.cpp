// The row of a pack: its coins, its other goods on short plates, its picture and its price.

#include <array>

#include "engine/core/Text.h"
#include "engine/render/NineSlice.h"
#include "game/data/player/Calendar.h"
#include "game/platform/IAPProductCfg.h"
#include "game/store/ProductTableCell.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "game/ui/CommonUtil.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

// Indexed by packIndex, so the order must match it. The names complete the text keys of the
// titles.
constexpr std::array kPackNames{"startpack", "propack", "megapack", "superpack", "masterpack", "legendarypack"};
/// More goods than these need the taller background.
constexpr std::size_t kGoodsInTwoLines = 4;

struct Goods {
    std::string icon;
    std::string amount;
};

std::vector<Goods> goodsBesideCoins(const IAPProductCfg& pack) {
    std::vector<Goods> goods;
    if (pack.getUnlimitedLife() > 0)
        goods.push_back({"BuyCoinAlert/icon_heart.png", format("%dh", pack.getUnlimitedLife() / kSecondsPerHour)});
    for (const auto& [booster, count] : pack.getAllProps())
        if (count > 0)
            goods.push_back({format("BuyCoinAlert/prop_%d.png", static_cast<int>(booster)), std::to_string(count)});
    return goods;
}

}  // namespace

void ProductTableCell::initPackItem(const IAPProductCfg& pack) {
    const int index = packIndex(pack.getID());
    const bool starter = pack.getID() == IAPProductID::Pack1;
    const std::vector<Goods> goods = goodsBesideCoins(pack);
    // The height in layout units, from which the plates, picture and title are measured downwards,
    // so both sizes share one layout. Four goods fill two lines; a fifth needs a third line and
    // the 142 units more.
    const float top = goods.size() > kGoodsInTwoLines ? 787 : 645;

    auto* background = make<NineSlice>();
    background->setPicture(starter ? "BuyCoinAlert/pack_bg2.png" : "BuyCoinAlert/pack_bg1.png");
    // Only this small patch in the middle stretches, so the corners keep their shape at either
    // height.
    background->setCapInsets(px(Rect(145, 360, 5, 5)));
    background->setContentSize(px(Size(1533, top)));
    setBackground(background, px(-10));

    const std::string plates = starter ? "BuyCoinAlert/bg_start_" : "BuyCoinAlert/bg_";
    const Vec2 origin(120, top - 215);
    addPackPlate(plates + "long.png", "BuyCoinAlert/icon_coin.png", origin,
                 numberLabel(CommonUtil::getCoinNumString(pack.getCoin()), {.size = px(77), .color = kPlateInk}), 344);
    for (int k = 0; const auto& [icon, amount] : goods) {
        Node* count = numberLabel(amount, {.size = px(70), .color = kPlateInk});
        count->setAnchorPoint(leadingAnchor());
        // Two plates to a line, below that of the coins. With four goods the origin is at 430, and
        // the last, k = 3, goes to x 470 and y 430 - 296 = 134. With six it is at 572, and k = 5
        // goes to y 128, about as far from the bottom.
        addPackPlate(plates + "short.png", icon, origin + Vec2(350 * (k % 2), -148 * (1 + k / 2)), count, 143);
        ++k;
    }

    addPart(makePackPicture(index), {1117, top - 393})->setFlippedX(isRightToLeft());
    if (pack.getIsBestValue()) addPart(AutoLocalizeSprite::create(kBestValuePicture), {1457, top - 102});
    if (pack.getIsPopular()) addPart(AutoLocalizeSprite::create(kMostPopularPicture), {1457, top - 102});
    addPackTitle(index);
    addPriceButton(px(155), px(10));
}

void ProductTableCell::addPackPlate(const std::string& frame, const std::string& icon, Vec2 place, Node* text,
                                    float textX) {
    Sprite* plate = addPart(frameSprite(frame), place);
    // The place thus means the plate's leading edge, and plates of different lengths line up. The
    // icon and the text are placed inside the plate, not on the row.
    plate->setAnchorPoint(leadingAnchor());
    plate->addChildAt(frameSprite(icon), mirroredIn(plate, px(42, 72)));
    plate->addChildAt(text, mirroredIn(plate, px(textX, 75)));
}

void ProductTableCell::addPackTitle(int index) {
    TextLook look{.size = px(80), .effect = TextEffect::Title, .fitWidth = px(1050)};
    float depth =
        pxByLanguage(70, {{Lang::SimpleChinese, 73}, {Lang::TraditionalChinese, 73}, {Lang::Arabic, 76}}).floatValue();
    // The first pack has its own colours instead of the title effect's, and stands 5 units higher:
    // 65 below the top instead of 70 in most languages.
    if (index == 0) {
        look.color = kWhite.withAlpha(229);
        look.outline = {Color(224, 90, 0), px(6)};
        depth -= px(5);
    }
    // at() throws for an index outside the list, so a pack without a name here cannot be shown.
    bgSprite->addChildAt(localizedLabel(std::string("BuyCoinAlert-") + kPackNames.at(index), look),
                         centeredIn(bgSprite, bgSprite->getHeight() - depth));
}

}  // namespace game
