#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class ProgressTimer;
}

namespace game {

class GameData;

/// The score, as an arc round the moves dial that grows past three stars and lights them. It is placed at the dial's
/// centre.
class ScoreArc : public Node {
public:
    bool init(GameData* run);
    void update(float dt) override;

    /// From the centre, for star 1, 2 or 3.
    Vec2 getStarOffset(int star) const;
    /// Of the three-star score.
    float getShownPercent() const { return shownScorePercent; }

private:
    void placeEndMark();
    void lightStar(Node* star);

    RefPtr<GameData> gameData;
    ProgressTimer* scoreBar = nullptr;
    Node* scoreEndMark = nullptr;
    std::array<Node*, 3> starsOn{};
    float shownScorePercent = 0;
    int litStars = 0;
};

}  // namespace game
