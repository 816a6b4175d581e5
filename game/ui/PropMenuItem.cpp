/*
 * Draws a booster's button from the player's data and turns taps into callbacks. init() builds the
 * marks once, while reload() makes a new face and then decides which marks are visible. A tap goes
 * through chooseAction(), which tests lock, choice, unlimited time and stock in that order.
 * Changes of choice made by select() and unselect() redraw the button and pulse it. While
 * unlimited time runs, update() refreshes the clock, and it redraws the button when that time is
 * over.
 */
#include "game/ui/PropMenuItem.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/elements/GameAnimationCache.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/Sheets.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// Glow orders a child of the face; the others order children of the button itself.
enum class Z { Plate = -100, Glow = -1, Badge = 1, Tag = 2, Particles = 9, Burst = 10 };

Sprite* picture(const std::string& name) { return frameSprite("PropMenuItem/" + name + ".png"); }

// Takes null, because the two armatures are made only for an in-level booster.
void show(Node* part, bool shown) {
    if (part) part->setVisible(shown);
}

}  // namespace

bool PropMenuItem::init(BoostID id, int plate) {
    // The sheet has to be loaded before picture() asks for frames from it.
    kPropMenuItemSheet.loadInto(sheets);
    boostID = id;
    // A copy taken once: isLocked() goes on comparing this value, even if the player's level rises
    // while the button exists.
    userUnlockLevel = DataManager::currentUser()->getUnlockLevel();
    if (!ScaleMenuItem::init(picture("btn_item"), nullptr, picture("btn_item_dark"), [this] { chooseAction(); }))
        return false;
    setName(format("booster%d", static_cast<int>(id)));
    addMarks(plate);
    // showClock() writes to this label without a check, so init() must fail before reload() can
    // get there.
    if (!timeLabel) return false;
    reload();
    if (isInLevel()) setOriginScale(kInLevelScale);
    return true;
}

PropData* PropMenuItem::getProp() const { return DataManager::currentUser()->getPropData(boostID); }

// Both conditions must hold, so either a high enough level or an open prop is enough to unlock the
// button.
bool PropMenuItem::isLocked() const { return userUnlockLevel < getProp()->getUnlockLevel() && getProp()->isLocked(); }

// Looks

void PropMenuItem::addMarks(int plate) {
    // The count badge and the tick can share this corner, since showMarks() shows the one only
    // while unchosen and the other only while chosen.
    const Vec2 corner = px(byDirection(303, 26), 75);
    countBg = addChildAt(picture("propnum_bg"), corner, Z::Badge);
    countLabel = countBg->addChildAt(make<VLLabelSpriteFrame>("+", "PropMenuItem/PropNum/"), px(60, 68));
    tickSprite = addChildAt(picture("prop_use"), corner, Z::Badge);

    freeSprite = addChildAt(picture("free"), px(173, 75), Z::Tag);
    const TextLook free{.size = pxByLanguage(56, {{Lang::Russian, 41}, {Lang::German, 50}}), .fitWidth = px(260)};
    freeSprite->addChildAt(localizedLabel("RouletteAlert-button", free), px(189, 45));
    addClock();

    ParticleSystem* sparkles = UIAnimationLoader::sharedInstance()->getPartcile(UIAnimationParticle::PropSelected);
    selectParticle = addChildAt(sparkles, getContentCenter(), Z::Particles);
    if (!isInLevel()) addChildAt(picture(format("bg%d", plate)), getContentCenter(), Z::Plate);
}

void PropMenuItem::addClock() {
    timeBg = addChildAt(picture("unlimited_time_bg"), px(byDirection(184, 172), 66), Z::Tag);
    timeBg->setFlippedX(isRightToLeft());
    timeLabel = timeBg->addChildAt(numberLabel("00:00", {.size = px(50), .fitWidth = px(140)}),
                                   mirroredIn(timeBg, px(158, 60)));
}

void PropMenuItem::reload() {
    makeFaces();
    showMarks();
}

void PropMenuItem::makeFaces() {
    const bool locked = isLocked();
    // Unlimited time lights the face even when the booster is not chosen. A lock overrides both.
    const bool lit = chosen || getProp()->isUnlimited();
    Sprite* face = picture(locked ? "btn_item_locked" : lit ? "btn_item" : "btn_item_dark");
    const std::string icon = format("item_%d%s", static_cast<int>(boostID), locked ? "_locked" : "");
    face->addChildAt(picture(icon), face->getContentCenter());
    // The armatures are children of the face, so each new face needs its own, and the stored
    // pointers are renewed along with it.
    if (isInLevel()) addLevelEffects(face);
    setNormalImage(face);
}

void PropMenuItem::addLevelEffects(Node* face) {
    GameAnimationCache* cache = GameAnimationCache::sharedInstance();
    readyArmature = face->addChildAt(cache->createArmature(GameAnimation::BoosterReady), face->getContentCenter());
    show(readyArmature, false);
    guideArmature = face->addChildAt(isGuide ? cache->createArmature(GameAnimation::UnlimitedProp) : nullptr,
                                     face->getContentCenter() + px(-2, 7), Z::Glow);
    if (guideArmature) guideArmature->play("UnlimitedPropEffect", true);
}

// The guide flag hides both stock and unlimited time. With a stock of 3, an unchosen booster shows
// the badge "3", and a chosen one the tick and the particles. With unlimited time only the clock
// is visible. A tutorial's booster shows the free tag until it is chosen, then the tick.
void PropMenuItem::showMarks() {
    const bool unlimited = !isGuide && getProp()->isUnlimited();
    const bool counted = !isGuide && !unlimited;
    const int stock = getProp()->getNumber();
    show(tickSprite, chosen && !unlimited);
    show(freeSprite, isGuide && !chosen);
    show(timeBg, unlimited);
    show(selectParticle, counted && chosen);
    // An empty stock shows "+" on an open booster and no badge on a locked one. A locked booster
    // that is in stock still shows its number.
    show(countBg, counted && !chosen && (stock > 0 || !isLocked()));
    countLabel->setString(stock < 1 ? "+" : std::to_string(stock));
    if (unlimited) {
        showClock();
        scheduleUpdate();
    }
}

void PropMenuItem::showClock() {
    // Minutes are not wrapped into hours: 3725 s reads "62:05".
    const int seconds = static_cast<int>(getProp()->getUnlimitedLeftTime());
    timeLabel->setString(format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void PropMenuItem::update(float) {
    if (getProp()->isUnlimited()) return showClock();
    unscheduleUpdate();
    reload();
}

void PropMenuItem::setToGuide(bool guide) {
    isGuide = guide;
    reload();
}

// Choosing

void PropMenuItem::chooseAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (isLocked()) return lockedCallback(boostID);
    if (chosen) {
        if (!unselectAble) return;
        unselect();
        return unselectedCallback(boostID);
    }
    if (!isGuide && getProp()->isUnlimited()) return;
    if (!isGuide && getProp()->getNumber() < 1) {
        buyCallback(boostID);
        // The callback may have changed the stock, so the badge is drawn again.
        return reload();
    }
    if (!isInLevel()) {
        select();
        playJumpAni();
        // showMarks() hides the particles for a guide booster, so this must follow select(), and
        // it lasts until the next reload().
        show(selectParticle, true);
    }
    selectedCallback(boostID);
}

// Two beats of 0.2 s each. At a resting scale of 0.737, a pulse of 1.2 swells the button to about
// 0.884 and back.
void PropMenuItem::changeSelection(bool value, float pulse) {
    chosen = value;
    reload();
    const float rest = getOriginScale();
    runFeedback(repeat(2, sequence(scaleTo(0.1f, pulse * rest), scaleTo(0.1f, rest))));
}

void PropMenuItem::playJumpAni() {
    // Calls during the 0.4 s of a jump are dropped; the last step of the sequence clears the flag.
    if (std::exchange(isJumping, true)) return;
    Armature* burst = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::PropSelectedEffect);
    UIAnimationLoader::playArmature(addChildAt(burst, getContentCenter(), Z::Burst), "PropSelectedEffect", true, false);
    setScale(0.9f * getOriginScale());
    runAction(sequence(easeSineOut(moveBy(0.15f, px(0, 80))), delay(0.1f), easeSineIn(moveBy(0.15f, px(0, -80))),
                       [this] { isJumping = false; }));
}

// reload() makes a new armature that starts hidden, so a glow that should outlast a redraw has to
// be started again.
void PropMenuItem::playReadyAni() {
    show(readyArmature, true);
    show(guideArmature, false);
    if (readyArmature)
        GameAnimationCache::sharedInstance()->playAnimation(GameAnimation::BoosterReady, readyArmature, false);
}

void PropMenuItem::stopReadyAni() {
    show(readyArmature, false);
    show(guideArmature, true);
    if (readyArmature) readyArmature->stop();
}

}  // namespace game
