/*
 * Gives sprite tests a session, the sprite sheets and a board made from a drawing. A test calls
 * show() first and then reaches the records through page() and the sprites through at(); before
 * that, run and layer are null.
 */
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteFrame.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/data/player/LevelData.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/ElementLayer.h"
#include "tests/support/game/DrawnLevel.h"
#include "tools/gametool/session/Session.h"

namespace game {

/// The pieces of a drawn board on a plain layer, with their real art and no board rules.
class SpriteTest : public testing::Test {
protected:
    SpriteTest() {
        session.start();
        for (const char* sheet : {"GameLayer/GameLayer", "GameLayer/GameElement"})
            spriteFrames().addSheet(std::string(sheet) + ".plist");
    }
    // Drops the list of missing assets, so that it does not count against a later test that checks
    // it.
    ~SpriteTest() override { takeMissingAssets(); }

    void show(const std::string& board) {
        // The old layer leaves the scene before the game data behind it is replaced. Sprites
        // fetched from an earlier board must not be used after this.
        if (layer) layer->removeFromParent();
        run = make<GameData>(make<LevelData>(levelOf(board)));
        page().setToCheckpoint(0);
        // The layer is 9 by 9 tiles, however small the drawing is.
        layer = director().getRunningScene()->addChild(
            make<ElementLayer>(page().getElementsLayerData(ElementsLayerType::Candy), Size(9 * tile(), 9 * tile())));
    }
    GamePageData& page() const { return *run->getCurrentGamePageData(); }
    template <class T = MoveableSprite>
    T* at(int row, int col) const {
        return layer->getSprite<T>(row, col);
    }
    static float tile() { return ConstantRes::getTileSize(); }

    gametool::Session session;
    RefPtr<GameData> run;
    // A plain pointer to a child of the running scene.
    ElementLayer* layer = nullptr;
};

}  // namespace game
