/*
 * Walks guests in from the right and out to the left, and reports each stage through callbacks.
 * firstGuestEnter and nextRole make the sprites and pass them through enterFamily or enterAlone to
 * walkIn, which ends in settle; roleLeave strikes a party off and gives each member to walkOut.
 * roleSprites and the run's current role data share the guest's index as key and have to change
 * together. placeFree tracks the places of guests who come alone, and enteringRoles the sprites
 * whose way in has not ended.
 */
#include "game/level/RolesLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/config/LevelCfg.h"
#include "game/config/RoleCfg.h"
#include "game/data/level/GameData.h"
#include "game/level/LevelLayout.h"
#include "game/level/RoleSprite.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Newcomers pass behind guests who have settled. The dimming layer lies above both and just below
// a lifted party.
enum Z { kWalkingZ = 0, kSettledZ = 1, kDimZ = 12, kLiftedZ = 13 };

constexpr float kFloorY = 118;
constexpr float kPandaFloorY = 88;
constexpr float kWalkingSpeed = 900;
/// How far beyond the edge of the screen walks begin and end.
constexpr float kWings = 300;
constexpr float kGoodbyeSeconds = 1.33f;
constexpr int kFewMoves = 5;
constexpr int kWalkInTag = 1;

/// The way of each member of a family, the head first.
struct Member {
    float enterDelay;
    float pace;
    float lionLeaveDelay;
    float bearLeaveDelay;
};
// Lions leave from the back, after 0.05, 0.1 and 0.2 s. A guest alone uses the first row and the
// bears' column, so it has no lag. Three rows are enough because a head has at most two
// companions.
constexpr std::array kMembers{Member{0, 1, 0.2f, 0}, Member{0.55f, 1.1f, 0.1f, 0.1f}, Member{0.7f, 1, 0.05f, 0}};

bool isFamily(RoleType type) { return type == RoleType::LionFamily || type == RoleType::BearFamily; }

/// A guest, followed by its companions.
std::vector<RoleSprite*> partyOf(RoleSprite* head) {
    std::vector party{head};
    party.insert(party.end(), head->getCompanions().begin(), head->getCompanions().end());
    return party;
}

}  // namespace

/// One guest's way in.
struct RolesLayer::Walk {
    int place = 0;
    /// For a companion, the type of its family.
    RoleType type = RoleType::None;
    Vec2 goal;
    float delay = 0;
    float pace = 1;
};

bool RolesLayer::init(GameData* run) {
    if (!run) return false;
    gameData = run;
    guideDimLayer = addChild(make<ColorLayer>(Color(0, 0, 0, 178)), kDimZ);
    guideDimLayer->setVisible(false);
    return true;
}

RoleSprite* RolesLayer::getRoleSprite(int index) const {
    const auto found = roleSprites.find(index);
    return found == roleSprites.end() ? nullptr : found->second.get();
}

Vec2 RolesLayer::getGuestLocation(int place, RoleType type) const {
    const float y = type == RoleType::Panda ? kPandaFloorY : kFloorY;
    const LevelCfg* level = gameData->getLevelCfg();
    if (level && level->getMaxGuestSameTime() == 1) return px(isSquatScreen() ? 820 : 830, y);
    // Place 1 comes to 1040 on either kind of screen, as 715 + 325 or 650 + 390; only place 0
    // differs.
    return px(isSquatScreen() ? 715 + 325 * place : 650 + 390 * place, y);
}

Vec2 RolesLayer::getLionLocation(int member) const {
    // The gaps are uneven: on a squat screen the lions stand at 575, 880 and 1145.
    if (isSquatScreen()) return px(575 + (member == 1 ? 305 : 285) * member, kFloorY);
    return px(525 + (member == 1 ? 345 : 315) * member, kFloorY);
}

Vec2 RolesLayer::getBearLocation(int member) const {
    return px(isSquatScreen() ? 765 + 295 * member : 700 + 390 * member, kFloorY);
}

void RolesLayer::firstGuestEnter(float delay) {
    // Those who come later are read now, with the scene's own pictures, and not when they walk in.
    for (const RoleData* guest : gameData->getAllRoles()) {
        if (const RoleCfg* cfg = guest->getRoleCfg()) RoleSprite::preload(cfg->getRoleType());
    }
    for (const auto& [key, guest] : gameData->getCurrentRoleDatas()) {
        // The head makes its companions in its own init, so a family needs just this one call.
        auto* sprite = make<RoleSprite>(guest.get());
        roleSprites[guest->getRoleCfg()->getIndex()] = sprite;
        if (isFamily(sprite->getRoleType()))
            enterFamily(sprite, delay);
        else if (key == 0)
            enterAlone(sprite, 0, delay);
        else
            enterAlone(sprite, 1, delay + 0.4f);
    }
}

void RolesLayer::nextRole(float delay) {
    const LevelCfg* level = gameData->getLevelCfg();
    // This is the run's own map, so each guest let in below counts against the limit on the next
    // pass.
    auto& onStage = gameData->getCurrentRoleDatas();
    for (RoleData* guest : gameData->getAllRoles()) {
        if (!level || std::ssize(onStage) >= level->getMaxGuestSameTime()) return;
        const int index = guest->getRoleCfg()->getIndex();
        if (guest->isFinished(gameData) || onStage.contains(index) || isWalkingIn(guest)) continue;
        // Ends the search instead of skipping the guest, so that nobody later in the list
        // overtakes one who waits for a checkpoint.
        if (waitsForCheckpoint(guest)) return;

        auto* sprite = make<RoleSprite>(guest);
        // Holds back cheers and mood clips until endWalkIn clears it.
        guest->setIsEntering(true);
        onStage[index] = guest;
        roleSprites[index] = sprite;
        // enterAlone marks the place as taken at once, so a second newcomer in the same loop is
        // sent to the other one, 0.2 s later.
        enterAlone(sprite, placeFree[0] ? 0 : 1, delay);
        delay += 0.2f;
    }
}

bool RolesLayer::isWalkingIn(const RoleData* guest) const {
    // A guest sent off before arriving is already gone from the current role data, but stays in
    // this list until its goodbye begins.
    return std::ranges::any_of(enteringRoles, [&](const auto& walker) { return walker->getRoleData() == guest; });
}

bool RolesLayer::waitsForCheckpoint(const RoleData* guest) const {
    const ConditionCfg* condition = guest->getRoleCfg()->getEnterConditionCfg();
    const GamePageData* page = gameData->getCurrentGamePageData();
    // A condition of 2 holds the guest back at checkpoint index 1 and lets it in at 2. Without a
    // condition or a page there is no wait.
    return condition && page && condition->getConditionNum() > page->getCurCheckpointIndex();
}

void RolesLayer::enterFamily(RoleSprite* head, float delay) {
    const RoleType type = head->getRoleType();
    head->setTag(0);
    for (int place = 0; RoleSprite * member : partyOf(head)) {
        const Vec2 goal = type == RoleType::LionFamily ? getLionLocation(place) : getBearLocation(place);
        walkIn(member, {place, type, goal, delay + kMembers[place].enterDelay, kMembers[place].pace});
        ++place;
    }
}

void RolesLayer::enterAlone(RoleSprite* guest, int place, float delay) {
    placeFree[place] = false;
    guest->setTag(place);
    walkIn(guest, {place, guest->getRoleType(), getGuestLocation(place, guest->getRoleType()), delay});
}

void RolesLayer::walkIn(RoleSprite* walker, const Walk& walk) {
    // Starts out of sight at height 0 and rises to its floor line on the way.
    addChildAt(walker, {winSize().width + px(kWings), 0});
    walker->getTargetBG()->setVisible(false);
    walker->move();
    enteringRoles.emplace_back(walker);

    // The time follows from the distance: 990 units at a pace of 1.1 take 990 / (900 * 1.1), which
    // is 1 s.
    const float seconds = std::abs(walk.goal.x - walker->getPositionX()) / px(kWalkingSpeed * walk.pace);
    const auto arrive = [this, walker, walk] {
        walker->turn();
        if (bottleEnterCallback) bottleEnterCallback(walk.place, walk.type);
    };
    // The guest counts as arrived half a second after it starts to turn. The tag lets endWalkIn
    // stop the sequence at any point before that.
    walker->runAction(sequence(delay(walk.delay), moveTo(seconds, walk.goal), arrive,
                               after(0.5f, [this, walker, walk] { settle(walker, walk); })),
                      kWalkInTag);
}

void RolesLayer::settle(RoleSprite* walker, const Walk& walk) {
    // Lions whom a guide lifted during their walk keep their height, or they would drop behind the
    // dimming layer.
    const bool staysLifted = walk.type == RoleType::LionFamily && walker->getZOrder() == kLiftedZ;
    if (!staysLifted) walker->setZOrder(kSettledZ);
    endWalkIn(walker);
    if (roleArrivedCallback) roleArrivedCallback(walk.place);
}

void RolesLayer::endWalkIn(RoleSprite* walker) {
    // After a normal arrival this is called from the walk's own last step; after an early goodbye
    // it cuts the walk short.
    walker->stopActionByTag(kWalkInTag);
    walker->getRoleData()->setIsEntering(false);
    std::erase(enteringRoles, walker);
}

void RolesLayer::roleLeave(int index, float delay) {
    // Holds a reference of its own, because the one in the map goes away below.
    const RefPtr<RoleSprite> head = getRoleSprite(index);
    if (!head) return;
    // Cleared before the goodbye, so the next guest can be let in while this one is still walking
    // off, and a second call with the same index does nothing.
    gameData->getCurrentRoleDatas().erase(index);
    roleSprites.erase(index);
    head->getRoleData()->setJustLeave(true);

    const int headPlace = head->getTag() == 0 ? 0 : 1;
    placeFree[headPlace] = true;
    const bool lions = head->getRoleType() == RoleType::LionFamily;
    for (int member = 0; RoleSprite * walker : partyOf(head)) {
        const float lag = lions ? kMembers[member].lionLeaveDelay : kMembers[member].bearLeaveDelay;
        // The head reports the place where it stands, and companions their number in the party, as
        // they did on the way in.
        walkOut(walker, member == 0 ? headPlace : member, delay + lag);
        ++member;
    }
}

void RolesLayer::walkOut(RoleSprite* walker, int place, float seconds) {
    // A guest can be served before it has arrived. It then gives up its way in, or both walks would pull at it.
    const auto sayGoodbye = [this, walker] {
        // Stops just the tagged way in; the sequence that calls this has no tag and runs on.
        endWalkIn(walker);
        walker->leave();
    };
    // From x = 600, the way to 300 beyond the left edge takes (300 + 600) / 900, which is 1 s.
    const float walking = (px(kWings) + walker->getPositionX()) / px(kWalkingSpeed);
    walker->runAction(sequence(delay(seconds), sayGoodbye, delay(kGoodbyeSeconds),
                               moveTo(walking, {-px(kWings), walker->getPositionY()}), removeSelf()));
    if (getBottleCallback) runAction(after(seconds, [this, place] { getBottleCallback(place); }));
}

void RolesLayer::refreshRoleDepressing() {
    const bool fewMoves = gameData->getMoves() <= kFewMoves;
    for (const auto& [index, guest] : roleSprites) {
        // Clips start only on a change of mood: going from 6 moves to 5 makes the guests sad, and
        // getting back to 6 lets them recover.
        if (guest->getDepressing() == fewMoves) continue;
        if (fewMoves)
            guest->fail();
        else
            guest->failToNormal();
    }
}

void RolesLayer::showGuideRole(int index) {
    guideDimLayer->setVisible(true);
    restack(index, kLiftedZ);
}

void RolesLayer::endGuideRole(int index) {
    guideDimLayer->setVisible(false);
    restack(index, kWalkingZ);
}

void RolesLayer::restack(int index, int z) {
    // An index without a guest is ignored, so a guide can end after its guest has gone.
    if (RoleSprite* head = getRoleSprite(index))
        for (RoleSprite* member : partyOf(head)) member->setZOrder(z);
}

void RolesLayer::showDebugAni(RoleType type) {
    auto* order = make<TargetItemCfg>();
    order->setCollectType(TargetCollectType::Jelly);
    order->setCollectTargetNum(10);
    auto* cfg = make<RoleCfg>();
    cfg->setRoleType(type);
    cfg->setTargetItemCfg(order);

    // The sprite is added as a child but not entered in roleSprites or enteringRoles, so goodbyes,
    // mood changes and guides do not reach it.
    auto* guest = addChildAt(make<RoleSprite>(make<RoleData>(cfg)), {winSize().width + px(418), 0});
    guest->getTargetBG()->setVisible(false);
    guest->move();
    guest->runAction(sequence(
        delay(1.5f), moveTo(2, getGuestLocation(0, type)), [guest] { guest->turn(); },
        after(1.5f, [guest] { guest->fail(); })));
}

}  // namespace game
