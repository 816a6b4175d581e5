/*
 * Draws a picnic cloth from one piece per cell, with a cart on top that shows the wanted element
 * and the number still missing. The first refreshSprite() builds both, the cloth first because the
 * cart is centred on it; later calls update the number. collect() changes the record at once but
 * delays the picture until the element lands, and runUncoverAni() plays the exit and ends with the
 * sprite removing itself.
 */
#include "game/elements/covers/PicnicSprite.h"

#include <algorithm>

#include "engine/action/Eases.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/elements/SpanningCfgs.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {

namespace {

// The wanted element lies between the back and the front of the cart, so it looks as if it were
// inside.
enum class CartZ { Target = 1, Front = 2, Count = 3, Sparks = 10 };

constexpr Vec2 kTargetOnCart{88, 121};
constexpr const char* kSparks = "GameLayer/GameAnimations/Particle/CollectEffect/CollectEffect_Lizi1.plist";

struct ClothPiece {
    const char* name;
    float rotation = 0;
};

/// The pieces of a cloth that is one cell wide or high, and of a larger one: first, middle and last along each side.
constexpr ClothPiece kStrip[3]{{"picnic_left"}, {"picnic_mid"}, {"picnic_right"}};
constexpr ClothPiece kSheet[3][3]{
    {{"picnic_top_left"}, {"picnic_top"}, {"picnic_top_right"}},
    {{"picnic_top", -90}, {"picnic_center"}, {"picnic_top", 90}},
    {{"picnic_bot_left"}, {"picnic_top", 180}, {"picnic_bot_right"}},
};

ClothPiece clothPiece(int column, int row, int width, int height) {
    // The first index wins over the last, and a count of 2 has no middle: indexes 0 and 1 give 0
    // and 2. A single cell is handled apart, since it would otherwise get just a left end.
    const auto third = [](int index, int count) { return index == 0 ? 0 : index == count - 1 ? 2 : 1; };
    if (width == 1 && height == 1) return {"picnic"};
    if (width == 1) return {kStrip[third(row, height)].name, 90};
    if (height == 1) return kStrip[third(column, width)];
    return kSheet[third(row, height)][third(column, width)];
}

Vec2 tiles(int across, int up) {
    return Vec2{static_cast<float>(across), static_cast<float>(up)} * ConstantRes::getTileSize();
}

}  // namespace

int PicnicSprite::stillWanted() const {
    // The count stops at zero even if the record holds more than was asked for.
    return std::max(0, getData()->getTargetNum() - getData()->getTargetCollectNum());
}

void PicnicSprite::refreshSprite() {
    if (!mainSprite) buildCloth();
    if (!cart) return buildCart();
    countLabel->setString(std::to_string(stillWanted()));
    countBackground->setVisible(stillWanted() > 0);
}

Sprite* PicnicSprite::createPicnicPieceSprite(int column, int row) const {
    const auto [name, turn] = clothPiece(column, row, getData()->getPicnicWidth(), getData()->getPicnicHeight());
    Sprite* piece = frameSprite(std::string("Picnic/") + name + ".png");
    piece->setContentSize(getContentSize());
    piece->setRotation(turn);
    return piece;
}

void PicnicSprite::buildCloth() {
    const int width = getData()->getPicnicWidth();
    const int height = getData()->getPicnicHeight();
    const Vec2 extent = tiles(width, height);
    setMainSprite(make<Node>());
    mainSprite->setContentSize({extent.x, extent.y});
    // The sprite's own cell is the top left one, so the cloth's lower edge lies height - 1 tiles
    // below it: a height of 3 gives -2.
    mainSprite->place(Anchor::BottomLeft, tiles(0, 1 - height));
    mainSprite->setCascadeOpacity(true);
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row)
            mainSprite->addChildAt(createPicnicPieceSprite(column, row),
                                   tiles(column, height - 1 - row) + getContentCenter());
    }
}

void PicnicSprite::buildCart() {
    const Vec2 clothCentre = mainSprite->getPosition() + mainSprite->getContentCenter();
    // The cart goes into the container and not into the cloth, so that the two can move and fade
    // separately at the end.
    cart = container->addChildAt(frameSprite("Picnic/cart_back.png"), clothCentre + px(20, 0));
    cart->setCascadeOpacity(true);
    cart->addChildAt(frameSprite("Picnic/cart_front.png"), cart->getContentCenter(), CartZ::Front);

    const PicnicTargetType type = getData()->getTargetType();
    targetSprite = cart->addChildAt(frameSprite(PicnicCfg::getTargetFrameName(type)), px(kTargetOnCart), CartZ::Target);
    if (type != PicnicTargetType::Nut) targetSprite->setScale(0.9f);
    if (type != PicnicTargetType::Chocolate && type != PicnicTargetType::Lamps) targetSprite->setRotation(-7);

    countBackground = cart->addChildAt(frameSprite("Picnic/picnic_num_bg.png"), px(18, 50), CartZ::Count);
    countLabel =
        countBackground->addChildAt(make<VLLabelSpriteFrame>(std::to_string(stillWanted()), "Picnic/PicnicNum/"),
                                    countBackground->getContentCenter());
}

void PicnicSprite::collect(ElementSprite* element, float landing) {
    if (!element || !getData()->collect(element->getElementData())) return;
    // The number is read at landing time. If 5 are wanted and two are counted before the first
    // lands, the label goes straight to 3.
    runAction(after(landing, [this] {
        cheer();
        refreshSprite();
    }));
}

void PicnicSprite::cheer() {
    // The jump is made of relative moves, so a second one on top would lift the picture higher.
    // Elements that land during a jump cause neither a new jump nor sparks.
    if (targetSprite->hasAction(ElementActionTag::PicnicCollect)) return;
    if (auto* sparks = make<ParticleSystem>(GameAnimationCache::sharedInstance()->getCachedParticleData(kSparks))) {
        sparks->setRemoveWhenFinished(true);
        cart->addChildAt(sparks, px(kTargetOnCart), CartZ::Sparks);
    }
    targetSprite->runAction(sequence(easeSineOut(moveBy(0.2f, px(0, 30))), easeSineIn(moveBy(0.2f, px(0, -30)))),
                            ElementActionTag::PicnicCollect);
}

void PicnicSprite::runUncoverAni(float start) {
    // The label is a child of this background and vanishes with it.
    countBackground->runAction(sequence(delay(start), hideSelf()));
    cart->runAction(
        sequence(delay(start), easeSineOut(moveBy(0.2f, px(50, 0))), easeSineOut(moveBy(0.2f, px(-220, 0)))));
    cart->runAction(sequence(delay(start + 0.2f), rotateBy(0.05f, 8)));
    cart->runAction(sequence(delay(start + 0.3f), fadeOut(0.1f)));
    mainSprite->runAction(sequence(delay(start + 0.1f), together(fadeOut(0.15f), scaleTo(0.15f, 1.1f))));
    // The cart's roll and fade both end 0.4 seconds after the start, and the cloth is gone by
    // 0.25, so removing the sprite any earlier would cut them short.
    runAction(sequence(delay(start + 0.4f), removeSelf()));
}

}  // namespace game
