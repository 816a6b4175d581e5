/*
 * Builds the pictures and animations that lie over a level. The target banner and the skip hint
 * are nodes that come in and stay until they are told to go. The `play` functions instead add
 * their pictures to a layer they are given, run one timed sequence and clean up after themselves.
 * Those turn window positions into the layer's own units, because the layer may be moved or
 * scaled. Much of the timing is matched by hand between sequences that run side by side, so a
 * change to one duration usually calls for a change to its partner.
 */
#include "game/level/LevelBanners.h"

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/config/LevelCfg.h"
#include "game/elements/GameAnimationCache.h"
#include "game/level/LevelLayout.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr int kBannerZ = 17;
constexpr int kShadowOpacity = 178;
constexpr float kTiny = 0.001f;

// The word names both the picture file and the node.
Sprite* makeWord(const std::string& word) {
    Sprite* picture = SpriteUtil::create(localizedPicture("GameLayer/" + word + ".webp"));
    picture->setName(word);
    return picture;
}

/// Adds a word at scale 0 in the middle of the window.
Sprite* addHiddenWord(Node* layer, const std::string& word) {
    Sprite* picture = layer->addChildAt(makeWord(word), layer->toLocal(winCenter()), kBannerZ);
    picture->setScale(0);
    return picture;
}

// Overshoots the scale and settles back on it within half a second; the outer ease makes the start
// gentler.
Action* springTo(float scale) { return easeSineIn(easeBackOut(scaleTo(0.5f, scale))); }

/// Drops from above the window to its middle, bounces, and flies back.
void dropThrough(Node* layer, Sprite* word) {
    const Vec2 centre = layer->toLocal(winCenter());
    // Half the word's height above the top edge, so that it is wholly out of sight. This uses the
    // scaled size, so the caller must set the word's scale beforehand.
    const Vec2 above = layer->toLocal(winSize().at(0.5f, 1)) + Vec2(0, word->getScaledSize().height / 2);
    const Vec2 bounce = px(0, 40, VLResolutionType::R480x800);
    layer->addChildAt(word, above, kBannerZ);
    word->runAction(sequence(easeSineIn(moveTo(0.25f, centre)), easeSineInOut(moveTo(0.15f, centre + bounce)),
                             easeSineOut(moveTo(0.15f, centre)), delay(0.1f),
                             easeSineOut(moveTo(0.15f, centre - bounce)), easeSineIn(moveTo(0.25f, above)),
                             removeSelf()));
}

/// The way the sash of the level-complete flourish goes in the last 0.3 s of its clip, for something that lies on it at
/// `scale`, `above` its joint: it swells, shrinks away into the joint and fades at the very end, at the paces of
/// `vanish` in the flourish (assets/anim/level/banners.anim).
Action* vanishWithTheSash(float scale, Vec2 joint, Vec2 above) {
    // Fast at first, then slowing down: after half the time, three quarters of the way is done.
    const auto out = [](float t) { return t * (2 - t); };
    const float swellX = 1.22f;
    const float swellY = 1.16f;
    // The three tracks end together: 0.12 + 0.18 and 0.255 + 0.045 both make 0.3 s. The distance
    // from the joint grows by the same factor as the height, so the word keeps its place on the
    // swelling sash: 50 above the joint becomes 58.
    return together(sequence(ease(scaleTo(0.12f, swellX * scale, swellY * scale), out), easeIn(scaleTo(0.18f, 0), 2)),
                    sequence(ease(moveTo(0.12f, joint + above * swellY), out), easeIn(moveTo(0.18f, joint), 2)),
                    sequence(delay(0.255f), easeSineInOut(fadeOut(0.045f))));
}

SkeletonAnimation* makeSkeleton(GameAnimation id) {
    return GameAnimationCache::sharedInstance()->createSpineAnimationWithType(id);
}

}  // namespace

// The picture is chosen by the numeric value of the kind, so renumbering `TargetCollectType` would
// swap the icons.
Sprite* makeTargetIcon(TargetCollectType kind, int count) {
    Sprite* icon = frameSprite("Target/target_" + std::to_string(static_cast<int>(kind)) + ".png");
    auto* number = icon->addChild(make<VLLabelSpriteFrame>(std::to_string(count), "Target/TargetNum/"));
    number->place(Anchor::BottomLeft, {byDirection(icon->getWidth() - px(121), px(5)), px(37)});
    return icon;
}

bool TargetBanner::init(const LevelCfg* cfg) {
    // Lets the fade in `leave`, which runs on the banner itself, reach its children.
    setCascadeOpacity(true);
    auto* shadow = addChild(make<ColorLayer>(kTransparent));
    shadow->setName("Shadow");
    shadow->runAction(fadeTo(0.2f, kShadowOpacity));

    spine = addChildAt(makeSkeleton(GameAnimation::BeginTarget), winCenter());
    // Without a skeleton no clip will ever end, so the banner counts as entered from the start.
    entered = spine == nullptr;
    if (spine) {
        // Mirrors the skeleton for right-to-left reading but keeps the size it came with.
        spine->setScaleX(spine->getScaleX() * readingSign());
        spine->setAnimation("Enter", false);
        spine->setCompleteListener([this](const std::string& clip) {
            // The listener also hears the end of "Leave", which must not report an entrance.
            if (clip != "Enter") return;
            entered = true;
            if (enteredCallback) enteredCallback();
        });
    }
    growIn(addChildAt(makeWord("orders"), winCenter() + px(117 * readingSign(), 362)), 1);
    if (cfg) addIcons(*cfg);
    return true;
}

// Fills two columns row by row, mirrored for right-to-left reading. With three targets the top row
// is at 110, and the third icon, index 2, lands in column 0 of row 1 at (-15, -125). One or two
// targets make a single row at 10.
void TargetBanner::addIcons(const LevelCfg& cfg) {
    const auto targets = cfg.getAllTargetItemMap();
    const float top = targets.size() > 2 ? 110 : 10;
    int index = 0;
    for (const auto& [kind, count] : targets) {
        const Vec2 cell(static_cast<float>(index % 2), static_cast<float>(index / 2));
        const Vec2 offset((-15 + 264 * cell.x) * readingSign(), top - 235 * cell.y);
        growIn(addChildAt(makeTargetIcon(kind, count), winCenter() + px(offset, VLResolutionType::R1620x3506)),
               kTargetIconScale);
        ++index;
    }
}

// Waits out the 0.2 s in which the shadow darkens, then grows the item. Listing it in `items` is
// what makes `leave` shrink it away.
void TargetBanner::growIn(Node* item, float scale) {
    item->setVisible(false);
    item->setScale(kTiny);
    item->runAction(sequence(delay(0.2f), showSelf(), easeSineIn(scaleTo(0.3f, scale))));
    items.push_back(item);
}

void TargetBanner::leave() {
    if (spine) spine->mixTo("Leave", false, 0.1f);
    runAction(sequence(delay(0.2f), fadeOut(0.3f), removeSelf()));
    // The list is emptied as it is read, since the items remove themselves after 0.2 s and the
    // pointers must not be used again. They are gone by the time the banner starts to fade, which
    // ends at 0.5 s.
    for (Node* item : std::exchange(items, {})) item->runAction(sequence(scaleTo(0.2f, kTiny), removeSelf()));
}

bool SkipHint::init() {
    // Measured from the safe bottom edge, so that the hint keeps clear of the system's area there.
    const Vec2 foot(winCenter().x, VLResolutionManager::getSafeBottomEdge());
    background = addChildAt(frameSprite("GameLayerUI/skip_bg.png"), foot + px(0, 290));
    if (isRightToLeft()) {
        label = frameSprite("GameLayerUI/skip-Ar.png");
    } else {
        constexpr Color kEdge(218, 28, 1);
        label = localizedLabel("GameLayer-skip", {.size = px(75),
                                                  .color = Color(255, 242, 233),
                                                  .outline = {{kEdge, px(6)}},
                                                  .shadow = {{kEdge, px(0, -6)}}});
    }
    addChildAt(label, foot + px(0, 310));
    hide();
    return true;
}

// Nothing shows for the first 2 s, and `ready` turns true only once the label has popped in, 2.7 s
// after the call. From then on it pulses until `fadeAway`.
void SkipHint::comeIn() {
    setVisible(true);
    background->setOpacity(0);
    background->runAction(sequence(delay(2), fadeIn(0.3f)));
    label->setScale(kTiny);
    label->runAction(sequence(delay(2), easeSineOut(scaleTo(0.35f, 1.1f)), easeSineIn(scaleTo(0.35f, 1)), [this] {
        ready = true;
        label->runAction(repeatForever(scaleTo(0.6f, 1.15f), scaleTo(0.6f, 1)));
    }));
}

void SkipHint::hide() { setVisible(false); }

void SkipHint::fadeAway() {
    ready = false;
    background->runAction(fadeOut(0.3f));
    // Ends the pulse, and also an entrance still under way, which would otherwise set `ready`
    // again at its end.
    label->stopAllActions();
    label->runAction(sequence(scaleTo(0.5f, kTiny), hideSelf()));
}

// `done` is called after 1.3 s, when the word has already been removed.
void playPraise(Node* layer, const std::string& word, std::function<void()> done) {
    const float scale = backgroundScale();
    addHiddenWord(layer, word)
        ->runAction(sequence(springTo(scale), delay(0.4f), scaleTo(0.2f, 0.9f * scale),
                             together(scaleTo(0.2f, 1.3f * scale), fadeOut(0.2f)), removeSelf(), std::move(done)));
}

// With a shuffle to come, "nomatches" drops through and "reshuffle" follows; otherwise "nomatches"
// itself springs up at once. `done` comes after about 1.9 s in the first case and 1.3 s in the
// second.
void playNoMatches(Node* layer, bool willShuffle, std::function<void()> done) {
    const float scale = backgroundScale();
    if (willShuffle) {
        Sprite* reason = makeWord("nomatches");
        reason->setScale(scale);
        dropThrough(layer, reason);
    }
    // The wait of 0.6 s brings the second word in just as the first, after 0.65 s, sets off back
    // to the top.
    addHiddenWord(layer, willShuffle ? "reshuffle" : "nomatches")
        ->runAction(sequence(delay(willShuffle ? 0.6f : 0), springTo(scale), delay(0.5f), scaleTo(0.2f, 1.1f * scale),
                             together(scaleTo(0.12f, 0.5f * scale), fadeOut(0.12f)), std::move(done), removeSelf()));
}

void playLevelComplete(Node* layer) {
    // Dividing by the layer's scale makes the shadow cover the window: in a layer at 0.5 it has to
    // be twice the window's size.
    auto* shadow = make<ColorLayer>(kTransparent, winSize() / layer->getScale());
    layer->addChildAt(shadow, layer->toLocal({}), kBannerZ);
    shadow->runAction(sequence(fadeTo(0.2f, kShadowOpacity), delay(1.6f), fadeOut(0.2f), removeSelf()));

    const Vec2 centre = layer->toLocal(winCenter() + px(0, 50));
    // Without the skeleton the shadow and the words still play.
    if (auto* flourish = layer->addChildAt(makeSkeleton(GameAnimation::LevelComplete), centre, kBannerZ)) {
        flourish->setAnimation("Show", false);
        flourish->removeOnComplete();
    }
    // The words unroll with the sash that carries them, and go as it goes. The flourish hangs the sash from a joint
    // 50 below its middle, in its own units, which are the layer's.
    constexpr float kWordScale = 0.9f;
    const Vec2 joint = centre - px(0, 50);
    Sprite* words = layer->addChildAt(makeWord("levelcomplete"), centre, kBannerZ);
    // Starts with no width but full height, so the words open sideways.
    words->setScale(0, kWordScale);
    // 0.35 + 1.35 + 0.3 s makes 2 s, the same as the shadow's 0.2 + 1.6 + 0.2, so both go
    // together.
    words->runAction(sequence(easeBackOut(scaleTo(0.35f, kWordScale)), delay(1.35f),
                              vanishWithTheSash(kWordScale, joint, centre - joint), removeSelf()));
}

}  // namespace game
