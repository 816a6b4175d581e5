#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/ElementColor.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// Points that rise briefly from where they were scored, in the colour of what scored them. A finished number is
/// kept, hidden, for the next points of its colour, so a long cascade makes no new nodes once it has enough. The
/// glyphs are frames of the level's head-up display sheet.
class FloatingPoints : public Node {
public:
    /// How long a number is seen.
    static constexpr float kSeconds = 0.8f;
    /// More at once are left out: a board that clears itself whole needs no more to be read.
    static constexpr int kMostAtOnce = 40;

    /// At a point of this node. Nothing for points below 1.
    void show(int points, ElementColor color, Vec2 point);
    int getShowingCount() const { return showing; }

    /// The glyph frames of that colour, for instance "GameLayerUI/PointsRed/".
    static std::string glyphsOf(ElementColor color);

private:
    vantrel2d::VLLabelSpriteFrame* take(ElementColor color);

    std::map<ElementColor, std::vector<vantrel2d::VLLabelSpriteFrame*>> idle;
    int showing = 0;
};

}  // namespace game
