/*
 * Runs a guest as a small state machine over a skeleton, with a bubble beside it. One-shot clips
 * go through act, whose listener leads back to wait; walking and waiting loop, and leaving ends in
 * a walking loop of its own. roleStatus makes repeated requests drop out, while depressing
 * outlives the states and picks the waiting clip. A family head passes waiting, cheering and moods
 * on to its companions, but not move, turn or leave, which have to be called on each member.
 */
#include "game/level/RoleSprite.h"

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "engine/anim/AnimationCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/RoleCfg.h"
#include "game/data/level/RoleData.h"
#include "game/level/TargetSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

/// How a kind of guest is put together.
struct Look {
    RoleType type;
    const char* skeleton;
    // At most two; entries of None are passed over.
    std::array<RoleType, 2> companions{};
    /// The centre of the bubble on ordinary screens, and on those with little headroom.
    Vec2 bubble{50, 540};
    Vec2 lowBubble{35, 430};
};

// The first entry is also the fallback of lookOf, so its place matters. A family borrows the
// skeleton of its head and lists the others as companions.
constexpr std::array kLooks{
    Look{RoleType::Dog, "DogAnimation/skeleton"},
    Look{RoleType::Rabbit, "RabbitAni/RabbitAni"},
    Look{RoleType::Panda, "PandaAni/PandaAni", {}, {50, 570}, {35, 460}},
    Look{RoleType::BossBear, "BossBearAni/BossBearAni"},
    Look{RoleType::MaleLion, "MaleLionAni/MaleLionAni"},
    Look{RoleType::FemaleLion, "FemaleLionAni/FemaleLionAni"},
    Look{RoleType::LittleLion, "LittleLionAni/LittleLionAni"},
    Look{RoleType::ServantBear, "ServantBearAni/ServantBearAni"},
    Look{RoleType::LionFamily,
         "MaleLionAni/MaleLionAni",
         {RoleType::LittleLion, RoleType::FemaleLion},
         {350, 540},
         {335, 430}},
    Look{RoleType::BearFamily, "BossBearAni/BossBearAni", {RoleType::ServantBear}, {260, 490}, {235, 380}},
    Look{RoleType::Chick, "ChickAni/ChickAni"},
};

/// Guests shrink on screens that are any wider than 9:16.
constexpr float kLowCeilingRatio = 0.57f;
constexpr float kLowCeilingScale = 0.8f;
constexpr double kSecondsBeforeIdling = 3;
constexpr Vec2 kIconInBubble{130, 178};
/// The bubble pops out of the root of its tail.
constexpr Vec2 kBubbleTail{0.3878327f, 0.2697369f};
constexpr int kPulseTag = 200508;

const Look& lookOf(RoleType type) {
    const auto found = std::ranges::find(kLooks, type, &Look::type);
    return found == kLooks.end() ? kLooks.front() : *found;
}

bool hasLowCeiling() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > kLowCeilingRatio; }

float guestScale() { return hasLowCeiling() ? kLowCeilingScale : 1; }

/// Read on first use, and kept for good.
SkeletonData* skeletonOf(const Look& look) {
    // The scale goes in as the skeleton is read and not through the node, which is why the bubble
    // has to be scaled separately.
    const std::string path = std::string("GameLayer/GameAnimations/") + look.skeleton;
    return animationCache().getSkeleton(path + ".json", path + ".atlas", px(guestScale()));
}

RoleSprite* makeCompanion(RoleType type) {
    auto* cfg = make<RoleCfg>();
    cfg->setRoleType(type);
    return make<RoleSprite>(make<RoleData>(cfg));
}

}  // namespace

bool RoleSprite::init(RoleData* guest) {
    if (!guest) return false;
    roleData = guest;
    const Look& look = lookOf(getRoleType());
    skeleton = addChild(make<SkeletonAnimation>(skeletonOf(look)));
    for (RoleType type : look.companions)
        if (type != RoleType::None) companions.emplace_back(makeCompanion(type));
    buildBubble(px(hasLowCeiling() ? look.lowBubble : look.bubble), guestScale());
    schedule("idle", 1, [this](float dt) { updateForIdle(dt); });
    return true;
}

void RoleSprite::buildBubble(Vec2 place, float scale) {
    targetBG = addChildAt(SpriteUtil::createWithSpriteFrameName("GameLayerUI/bubble.png"), place);
    targetBG->setScale(scale);
    targetSprite = targetBG->addChildAt(make<TargetSprite>(roleData->getTargetItem()), px(kIconInBubble));
    // An empty bubble stays hidden, and showTarget keeps to the same rule.
    targetBG->setVisible(targetSprite != nullptr);
}

void RoleSprite::preload(RoleType type) {
    const Look& look = lookOf(type);
    skeletonOf(look);
    for (RoleType companion : look.companions)
        if (companion != RoleType::None) skeletonOf(lookOf(companion));
}

RoleType RoleSprite::getRoleType() const {
    // A guest without a configuration counts as None, for which lookOf gives the first look.
    return roleData->getRoleCfg() ? roleData->getRoleCfg()->getRoleType() : RoleType::None;
}

void RoleSprite::move() {
    if (roleStatus == RoleStatus::Walking || !skeleton) return;
    roleStatus = RoleStatus::Walking;
    skeleton->mixTo("Enter_1", true);
}

void RoleSprite::turn() {
    if (roleStatus == RoleStatus::Turning) return;
    showTarget();
    act(RoleStatus::Turning, "Enter_2");
}

// Companions are brought along first, unless they are leaving, so a family settles together. The
// early return keeps lastWaitTime from starting afresh while the guest is already waiting.
void RoleSprite::wait() {
    if (roleStatus == RoleStatus::Waiting || !skeleton) return;
    for (const auto& companion : companions)
        if (companion->roleStatus != RoleStatus::Leaving) companion->wait();
    roleStatus = RoleStatus::Waiting;
    skeleton->mixTo(depressing ? "Fail1" : "Wait", true);
    lastWaitTime = clocks::wall();
}

void RoleSprite::idle() {
    if (roleStatus != RoleStatus::Waiting) return;
    // Only the female lion is ever asked for Wait2; all others fidget with Wait1.
    act(RoleStatus::Idling, getRoleType() == RoleType::FemaleLion && VLRandom::randomBool() ? "Wait2" : "Wait1");
}

// A guest already cheering or leaving hands the cheer to its companions and reports false.
// Otherwise the companions are tried first, and one that starts may, on a random draw, end the
// round there. With even draws and both companions of a lion family free, the head gets its turn
// in 1 of 4 cases.
bool RoleSprite::achieve() {
    if (roleStatus == RoleStatus::Celebrating || roleStatus == RoleStatus::Leaving) {
        RoleSprite* first = getChildRoleAnimation1();
        RoleSprite* second = getChildRoleAnimation2();
        // The second companion is tried if the first could not start, and otherwise on a random
        // draw.
        if (first && (!first->achieve() || VLRandom::randomBool()) && second) second->achieve();
        return false;
    }
    // A cheer would replace the walking clip while the guest is still moving.
    if (roleData->getIsEntering()) return false;
    for (const auto& companion : companions)
        if (companion->achieve() && VLRandom::randomBool()) return false;
    if (!skeleton) return false;
    act(RoleStatus::Celebrating, getRoleType() == RoleType::Dog && VLRandom::randomBool() ? "Achieve1" : "Achieve");
    return true;
}

void RoleSprite::leave() {
    if (roleStatus == RoleStatus::Leaving) return;
    runAction(after(0.5f, [this] { hideTarget(); }));
    if (!skeleton) return;
    // Does not go through act, whose end would lead to wait. The status stays Leaving during the
    // walking loop that follows, so moods and the head's wait pass this guest by.
    roleStatus = RoleStatus::Leaving;
    skeleton->mixTo("leave", false);
    skeleton->setCompleteListener([this](const std::string& completed) {
        if (completed == "leave") skeleton->setAnimation("Enter_1", true);
    });
}

void RoleSprite::fail() {
    if (roleStatus == RoleStatus::TurningSad || roleStatus == RoleStatus::Leaving) return;
    // Set before the check below, so a guest who is still walking in takes the mood along: once
    // turn has played its clip, wait picks Fail1.
    depressing = true;
    if (roleData->getIsEntering()) return;
    // The small random delays keep a family from slumping in step.
    for (RoleSprite* companion : companions)
        companion->runAction(after(VLRandom::randomFloatBetween(0.01f, 0.1f), [companion] { companion->fail(); }));
    act(RoleStatus::TurningSad, "Fail");
}

void RoleSprite::failToNormal() {
    if (roleStatus == RoleStatus::Recovering || roleStatus == RoleStatus::Leaving) return;
    depressing = false;
    if (roleData->getIsEntering()) return;
    for (const auto& companion : companions) companion->failToNormal();
    // When this clip ends, wait finds depressing false and picks Wait again.
    act(RoleStatus::Recovering, "Fail2");
}

void RoleSprite::act(RoleStatus status, const std::string& clip) {
    if (!skeleton) return;
    roleStatus = status;
    skeleton->mixTo(clip, false);
    // The clip is captured by value, since the caller's string may be gone by the time it
    // completes. The name is compared because the listener stays set during later loops, whose
    // completions must not count.
    skeleton->setCompleteListener([this, clip](const std::string& completed) {
        if (completed == clip) wait();
    });
}

void RoleSprite::updateForIdle(float) {
    // The time counts from the last return to wait. Beyond 3 s, each check, one a second, draws
    // anew, so guests do not fidget at fixed times. A sad guest does not fidget at all.
    const bool bored = clocks::wall() - lastWaitTime > kSecondsBeforeIdling;
    if (bored && roleStatus == RoleStatus::Waiting && !depressing && VLRandom::randomBool()) idle();
}

void RoleSprite::showTarget() {
    if (!targetSprite) return;
    targetBG->setVisible(true);
    pivotBubble(kBubbleTail);
    targetBG->setScale(0.2f, 0.3f);
    targetBG->runAction(sequence(scaleTo(0.2f, 0.9f, 1.1f), scaleTo(0.2f, 1.1f, 0.9f), scaleTo(0.2f, 0.95f, 1.05f),
                                 scaleTo(0.2f, 1), [this] { pivotBubble(Anchor::Center); }));
}

void RoleSprite::hideTarget() {
    pivotBubble(kBubbleTail);
    targetBG->runAction(sequence(
        scaleTo(0.2f, 1, 1.2f), scaleTo(0.2f, 0.2f, 0.3f), [this] { pivotBubble(Anchor::Center); }, hideSelf()));
}

void RoleSprite::pivotBubble(Vec2 anchor) {
    // A new anchor alone would shift the picture, so the position moves by the same part of the
    // size. On a bubble 200 wide, going from 0.5 to 0.3878 moves x by about -22.4. The size is the
    // unscaled one, so the way back cancels this exactly, even while hideTarget has the bubble
    // shrunk.
    const Vec2 shift = anchor - targetBG->getAnchorPoint();
    targetBG->place(anchor, targetBG->getPosition() + targetBG->getContentSize().at(shift.x, shift.y));
}

void RoleSprite::doTargetBGCollectAni() {
    // The tag keeps a quick second delivery from starting another pulse on top of the first, as
    // both would set the scale.
    if (!targetBG->isVisible() || targetBG->hasAction(kPulseTag)) return;
    targetBG->runAction(sequence(scaleTo(0.16f, 1.3f), scaleTo(0.16f, 1)), kPulseTag);
    auto* sparkles = make<ParticleSystem>("GameLayer/GameAnimations/Particle/CollectEffect/CollectEffect_Lizi1.plist");
    if (!sparkles) return;
    sparkles->setRemoveWhenFinished(true);
    targetBG->addChildAt(sparkles, px(kIconInBubble));
}

}  // namespace game
