/*
 * Draws a blind as up to two layers of slats inside a clipping node, and shortens it by sliding a
 * layer back past the roller, where the clip cuts it off. The record holds the original and the
 * present lengths; a hit changes it at once, and the picture follows after the clear delay. Slats
 * are made once, for the original lengths, so refresh() can work out a layer's place from the
 * record at any time.
 */
#include "game/elements/covers/LouversSprite.h"

#include "engine/core/Text.h"
#include "game/data/player/ConstantRes.h"
#include "game/ui/DirectionToVec2.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLClipLayer.h"

namespace game {

namespace {

constexpr float kDrawInSeconds = 0.45f;

float tiles(float count) { return ConstantRes::getTileSize() * count; }
float tiles(int count) { return tiles(static_cast<float>(count)); }

/// The pictures are drawn for a blind that hangs down.
float turnFor(LouversType type) {
    switch (type) {
        case LouversType::Up: return 180;
        case LouversType::Left: return 90;
        case LouversType::Right: return -90;
        default: return 0;
    }
}

}  // namespace

Vec2 LouversSprite::outwards() const { return DirectionToVec2::getVec2WithDirection(getData()->getDirection()); }

// For a blind with the outward vector (0, -1) this gives (0.5, 1), the middle of the top edge.
Vec2 LouversSprite::getRollerAnchor() const { return Anchor::Center - outwards() * 0.5f; }

void LouversSprite::refreshSprite() {
    // Once the slats exist, a further call just moves the layers to where the record puts them.
    if (layer1Node) return refresh();
    const LouversData& louvers = *getData();
    const bool upright = outwards().x == 0;
    const float length = tiles(louvers.getLayer1OriginLength());
    setContentSize(upright ? Size{tiles(1), length} : Size{length, tiles(1)});

    auto* clip = addChild(make<VLClipLayer>(upright ? Size{tiles(1) + 1, length} : Size{length, tiles(1) + 1}));
    clip->setCascadeOpacity(true);
    layer1Node = clip->addChild(makeLayer(louvers.getLayer1OriginLength(), false));
    if (louvers.getLayer2OriginLength() > 0)
        layer2Node = clip->addChild(makeLayer(louvers.getLayer2OriginLength(), true));
    Sprite* roller = frameSprite("GameLayer/louvers_start.png");
    addAlong(this, roller, roller->getHeight() / 2);
    refresh();
}

// Distances are measured from the roller end to the centre of the picture, whichever way the blind
// runs.
Sprite* LouversSprite::addAlong(Node* holder, Sprite* picture, float distance, int z) const {
    const Vec2 roller = getRollerAnchor();
    picture->setRotation(turnFor(getData()->getType()));
    return holder->addChildAt(picture, getContentSize().at(roller.x, roller.y) + outwards() * distance, z);
}

Node* LouversSprite::makeLayer(int length, bool upper) const {
    auto* layer = make<Node>();
    layer->setCascadeOpacity(true);
    for (int i = 0; i < length; ++i) {
        // The row picks a pair of frames and the slat alternates within it: even rows use 1 and 2,
        // odd rows 3 and 4.
        Sprite* slat = upper ? frameSprite(format("GameLayer/louvers_2_%d.png", getRow() % 2 * 2 + i % 2 + 1))
                             : SpriteUtil::create("GameLayer/louvers_1.webp");
        slat->setContentSize({tiles(1), tiles(1)});
        addAlong(layer, slat, tiles(i) + tiles(0.5f));
    }
    if (length > 0) {
        Sprite* cap = frameSprite("GameLayer/louvers_end.png");
        addAlong(layer, cap, tiles(length) - cap->getHeight() / 2, 1);
    }
    return layer;
}

void LouversSprite::refresh() {
    const auto drawIn = [this](Node* layer, int cells) {
        if (!layer) return;
        // A move still under way would push the layer beyond the place set here. A layer that
        // began with 3 cells and has 2 left sits one tile back.
        layer->stopAllActions();
        layer->setPosition(outwards() * -tiles(cells));
    };
    const LouversData& louvers = *getData();
    drawIn(layer2Node, louvers.getLayer2OriginLength() - louvers.getLayer2Length());
    drawIn(layer1Node, louvers.getLayer1OriginLength() - louvers.getLayer1Length());
}

bool LouversSprite::takeHit() {
    if (!canClearNow()) return false;
    setIsLock(true);
    if (const auto* clearer = getData()->getClearByElementData())
        getData()->setClearByGroupID(clearer->getClearByGroupID());
    return true;
}

LouversClearResult* LouversSprite::clearLouvers() {
    if (!takeHit()) return nullptr;
    // The length is noted before clear() changes the record, as the comparison afterwards tells
    // which layer to move. If the upper one went from 2 to 1 it slides; if it was already 0, the
    // lower one does.
    const int upperLength = getData()->getLayer2Length();
    LouversClearResult* result = getData()->clear();
    Node* shortened = getData()->getLayer2Length() < upperLength ? layer2Node : layer1Node;
    runAction(sequence(
        delay(getClearDelay()), [this, shortened] { moveNode(shortened); }, delay(kDrawInSeconds), refreshStep(),
        [this] { didClear(); }));
    reportBeginClear();
    return result;
}

void LouversSprite::moveNode(Node* layer) {
    if (layer) layer->runAction(moveBy(kDrawInSeconds, outwards() * -tiles(1)));
}

std::vector<RefPtr<LouversClearResult>> LouversSprite::clearCompletelyByPlane() {
    if (!takeHit()) return {};
    auto results = getData()->clearCompletely();
    // The record is emptied before this fade, which takes the whole sprite, roller included,
    // instead of sliding the layers.
    runAction(sequence(delay(getClearDelay()), fadeOut(kDrawInSeconds), [this] { didClear(); }));
    reportBeginClear();
    return results;
}

}  // namespace game
