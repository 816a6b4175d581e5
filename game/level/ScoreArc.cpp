/*
 * Draws the score as an arc that chases the run's score percentage, with three stars placed along
 * the same circle. init builds the bar, the end mark and an unlit and a hidden lit picture for
 * each star; after that update drives everything by polling the run. The bar and the end mark
 * share shownScorePercent, so they must be changed together.
 */
#include "game/level/ScoreArc.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/level/LevelLayout.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

constexpr float kPercentPerSecond = 50;
/// The arc is a part of a ring, whose beginning lies off the screen. In degrees from twelve o'clock:
constexpr float kArcStart = 149;
// At 100 percent the arc ends at 149 + 141 = 290 degrees. The timer takes percent of a full
// circle, so the bar then stands at 290 / 3.6, about 80.6.
constexpr float kArcSweep = 141;

Vec2 onCircle(float radius, float degrees) { return Vec2(px(radius) * hudScale(), 0).rotated(toRadians(degrees)); }

}  // namespace

bool ScoreArc::init(GameData* run) {
    gameData = run;
    scoreBar = addChild(make<ProgressTimer>("GameLayer/scorebar.pvr.z"));
    if (scoreBar) {
        scoreBar->setReverseDirection(!isRightToLeft());
        scoreBar->setScale(hudScale());
    }
    scoreEndMark = addChild(frameSprite("GameLayerUI/end.png"));
    placeEndMark();
    for (int star = 1; star <= 3; ++star) addChildAt(frameSprite("GameLayerUI/star_off.png"), getStarOffset(star));
    for (int star = 1; star <= 3; ++star) {
        starsOn[star - 1] = addChildAt(frameSprite("GameLayerUI/star_on.png"), getStarOffset(star));
        starsOn[star - 1]->setName("litStar");
        starsOn[star - 1]->setVisible(false);
    }
    scheduleUpdate();
    return true;
}

// Scores are measured against the three-star score. With 1000, 2000 and 4000, the first star has a
// share of 0.25 and one of the two angles becomes -121 + 131 * 0.25 = -88.25.
Vec2 ScoreArc::getStarOffset(int star) const {
    float share = 0;
    if (const LevelCfg* cfg = gameData->getLevelCfg(); cfg && star >= 1 && star <= 3) {
        const int scores[] = {cfg->getOneStarScore(), cfg->getTwoStarScore(), cfg->getThreeStarScore()};
        // Without a top score to measure by, the stars are spread evenly.
        share = scores[2] > 0 ? static_cast<float>(scores[star - 1]) / static_cast<float>(scores[2])
                              : static_cast<float>(star) / 3;
    }
    return onCircle(208, byDirection(-121 + 131 * share, -60 - 130 * share));
}

void ScoreArc::update(float dt) {
    // The arc only grows: a percentage that falls leaves it where it is.
    if (const float percent = gameData->getScorePercent(); shownScorePercent < percent) {
        shownScorePercent = std::min(shownScorePercent + kPercentPerSecond * dt, percent);
        if (scoreBar) scoreBar->setPercentage((kArcStart + kArcSweep * shownScorePercent / 100) / 3.6f);
        placeEndMark();
    }
    // Stars follow the run's star count, not the arc. Advancing litStars lights each star once,
    // even when several are gained in one frame.
    for (const int stars = std::min(gameData->getStars(), 3); litStars < stars;) lightStar(starsOn[litStars++]);
}

void ScoreArc::placeEndMark() {
    const float degrees = 90 + readingSign() * (kArcStart + kArcSweep * shownScorePercent / 100);
    scoreEndMark->setRotation(-degrees);
    scoreEndMark->setPosition(onCircle(210, degrees));
}

void ScoreArc::lightStar(Node* star) {
    star->setScale(4);
    star->setOpacity(0);
    star->runAction(sequence(showSelf(), easeExponentialIn(together(scaleTo(0.6f, 1), fadeIn(0.6f)))));
}

}  // namespace game
