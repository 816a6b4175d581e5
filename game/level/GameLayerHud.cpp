// What the scene shows of the run while it is played.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/app/SoundManager.h"
#include "game/config/RoleCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/LevelData.h"
#include "game/level/GameLayer.h"
#include "game/level/LevelBanners.h"
#include "game/level/RoleSprite.h"
#include "game/level/RolesLayer.h"
#include "game/level/ScoreArc.h"
#include "game/level/TargetSprite.h"
#include "game/platform/TAEvents.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// Keeps the counters, praise and banners on screen in step with the run that gameData holds, and
// sets off what follows when a guest has been served. The chain for a served guest is a row of
// delayed actions timed from one wait, so bottle, silver, goodbye and next guest keep their order.
// Two states stop effects from overlapping: textEffectShowing while praise is up, and
// GameStatus::Shuffling while the no-matches banner is up.
struct Praise {
    const char* word;
    SoundEffect sound;
};
// A combo of 4 gives step 0 and the first word; a combo of 8 or more gives the last.
constexpr int kLeastPraisedCombo = 4;
constexpr Praise kPraises[] = {
    {"good", SoundEffect::Good},           {"cool", SoundEffect::Cool},     {"vantrel", SoundEffect::Vantrel},
    {"supercool", SoundEffect::SuperCool}, {"genius", SoundEffect::Genius},
};

/// From a guest's last delivery to the goodbye, and from then until the next guest sets off.
constexpr float kServedSeconds = 1.5f;
constexpr float kGoodbyeSeconds = 1.33f;

}  // namespace

void GameLayer::update(float /*dt*/) {
    if (!isGuide || !willNextGuide || !collectFlights.empty()) return;
    // Cleared before the call, so that a request made inside nextGuide() is not wiped out.
    willNextGuide = false;
    nextGuide();
}

Vec2 GameLayer::getStarPos(int star) const { return scoreArc->getPosition() + scoreArc->getStarOffset(star); }

void GameLayer::showMoves(int moves) { movesLabel->setString(std::to_string(moves)); }

void GameLayer::refreshInfoNodes() {
    // During the last bonus and after a play-on, the label keeps a count of its own.
    const bool counting = gameData->getGameStatus() == GameStatus::LastBonus || movesLabelCounting;
    if (!counting && !gameData->getIsLastBonusSkipped()) showMoves(gameData->getMoves());
    roleLayer->refreshRoleDepressing();
}

void GameLayer::checkRoleWhenCollected(RoleData* role, float wait) {
    if (!role || !role->isFinished(gameData)) return;
    // Read once and used twice, so that the silver paid and the silver shown agree even if paying
    // changes the data.
    const bool paysSilver = gameData->getLevelData()->getLevelStars() < 1;
    if (paysSilver) gameData->addSilverWhenRoleFinished();

    const int index = role->getRoleCfg()->getIndex();
    if (const RoleSprite* guest = roleLayer->getRoleSprite(index)) {
        // The RefPtr keeps the bottle alive through the wait. Tag 0 picks the first bottle, every
        // other tag the second.
        runAction(after(wait, [this, bottle = RefPtr(bottles[guest->getTag() == 0 ? 0 : 1])] {
            playIcecreamFlyAni(bottle.get());
        }));
        const TargetSprite* icon = guest->getTargetSprite();
        if (paysSilver) playCollectSilverAni(icon ? icon->toWorld(icon->getContentCenter()) : Vec2(), wait + 2);
    }
    // With a wait of 0 the guest leaves at 1.5 s, and at 2.83 s the next one is called and the
    // label counts down.
    const float untilNext = wait + kServedSeconds + kGoodbyeSeconds;
    roleLayer->roleLeave(index, wait + kServedSeconds);
    roleLayer->nextRole(untilNext);
    runAction(after(untilNext, [this] { refreshGuestNumLabel(); }));
}

void GameLayer::refreshGuestNumLabel() {
    // The label's own text is the counter. Text that is no number reads as 0, and the count stops
    // at 0.
    const int waiting = std::atoi(guestNumLabel->getString().c_str());
    if (waiting > 0) guestNumLabel->setString(std::to_string(waiting - 1));
}

void GameLayer::showTextEffect(int /*combo*/) {
    // The combo comes from gameData, not from the unnamed parameter.
    const int step = gameData->getCombo() - kLeastPraisedCombo;
    if (step < 0 || textEffectShowing || isGuide) return;
    if (gameData->getGameStatus() != GameStatus::Playing || gameData->getWillWin()) return;

    // The step is not negative here, so turning it into a size_t keeps its value. A combo of 10
    // gives step 6, which is capped at 4, the last entry.
    const Praise& praise = kPraises[std::min<std::size_t>(step, std::size(kPraises) - 1)];
    SoundManager::playEffect(praise.sound);
    // Set until the banner reports its end; praise earned in the meantime is dropped, not queued.
    textEffectShowing = true;
    playPraise(effectLayer, praise.word, [this] { textEffectShowing = false; });
}

void GameLayer::showNomatches(bool willShuffle) {
    gameData->setGameStatus(GameStatus::Shuffling);
    if (TAEventLevel* event = gameData->getEvent()) event->setShuffle(event->getShuffle() + 1);
    playNoMatches(effectLayer, willShuffle, [this] {
        // The level may have been lost while the banner was up.
        if (gameData->getGameStatus() == GameStatus::Shuffling) gameData->setGameStatus(GameStatus::Playing);
    });
}

}  // namespace game
