#pragma once

#include <vector>

#include "game/data/level/elements/LouversData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A blind over a line of cells. Each hit draws one of its layers in by a cell, under the roller at its anchor.
class LouversSprite : public SpriteKind<LouversSprite, LouversData, ClearableSprite> {
public:
    LouversData* getLouversData() const { return getData(); }

    void refreshSprite() override;
    /// Puts both layers where the record says.
    void refresh();
    /// Where the blind is fixed, as a fraction of its size: the middle of the end that has the roller.
    Vec2 getRollerAnchor() const;

    /// Takes one hit and tells which cell that frees, if any; null when it is refused.
    LouversClearResult* clearLouvers();
    /// Goes at once and tells all the cells that this frees; none when it is refused.
    std::vector<RefPtr<LouversClearResult>> clearCompletelyByPlane();

private:
    /// The unit vector from the anchor to the far end.
    Vec2 outwards() const;
    Sprite* addAlong(Node* holder, Sprite* picture, float distance, int z = 0) const;
    Node* makeLayer(int length, bool upper) const;
    bool takeHit();
    void moveNode(Node* layer);

    Node* layer1Node = nullptr;
    Node* layer2Node = nullptr;
};

}  // namespace game
