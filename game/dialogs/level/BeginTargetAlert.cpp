/*
 * Shows a level's targets on a strip that drops in from above, with a girl who slides in from the
 * side. A touch or the back key sends both away again. If that comes during the entrance, the wish
 * is remembered in isDismissPending and didShow carries it out. Under a right-to-left language the
 * scene is mirrored.
 */
#include "game/dialogs/level/BeginTargetAlert.h"

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/LevelCfg.h"
#include "game/level/LevelBanners.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr char kStrip[] = "AlertBG/BeginTargetAlertBG.pvr.z";
constexpr Sheet kGirlSheet{"AlertLayer/Game/BeginTargetAlert"};

}  // namespace

BeginTargetAlert::~BeginTargetAlert() { BeginTargetAlert::unloadResources(); }

bool BeginTargetAlert::init(const LevelCfg* cfg) {
    // The sheets must be loaded before sprites are made from their frames.
    loadResources();
    if (!AlertBase::init()) return false;
    setAnimation(Animation::Drop);

    // The girl stands in the bottom corner at the reading side, anchored at her outer edge.
    girlSprite = addSprite("BeginTargetAlert/girl.png", byDirection(px(-40, 59), px(1660, 59)));
    girlSprite->setAnchorPoint(byDirection(Anchor::BottomLeft, Anchor::BottomRight));
    girlSprite->setFlippedX(isRightToLeft());
    if (cfg) initTargets(*cfg);
    return true;
}

void BeginTargetAlert::loadResources() { loadSheets({kGirlSheet, kTargetSheet}); }

void BeginTargetAlert::unloadResources() {
    // Asks only for a cache that exists, so a late destructor does not create one. Just the strip
    // is removed here, not the sheets.
    if (auto* cache = existingSingleton<TextureCache>()) cache->remove(kStrip);
}

Node* BeginTargetAlert::getBGNode() {
    Sprite* strip = SpriteUtil::create(kStrip);
    strip->setScale(VLResolutionManager::sharedInstance()->getFitContentScale());
    strip->setFlippedX(isRightToLeft());
    return strip;
}

void BeginTargetAlert::initTargets(const LevelCfg& cfg) {
    const auto targets = cfg.getAllTargetItemMap();
    const int count = static_cast<int>(targets.size());
    int index = 0;
    for (const auto& [kind, number] : targets) {
        // The row's centres 1008 and 612 add up to the layout's width of 1620, so they mirror each
        // other. Three targets use a spacing of 321, other counts 357.
        const float x = byDirection(1008.f, 612.f) + offsetInRow(index++, count, count == 3 ? 321 : 357);
        add(makeTargetIcon(kind, number), px(x, 280, VLResolutionType::R1620x3506))->setScale(kTargetIconScale);
    }
}

// Half the panel's height above the top edge puts its lower border right at the edge, just out of
// view.
Vec2 BeginTargetAlert::aboveWindow() const { return winSize().at(0.5f, 1) + Vec2(0, containerNode->getHeight() / 2); }

Vec2 BeginTargetAlert::girlOffStage() const {
    // With her outer edge one width beyond the border, the girl is entirely hidden.
    return mirroredIn(winSize().width, {-girlSprite->getWidth(), girlSprite->getPositionY()});
}

void BeginTargetAlert::showInNode(Node* parent) {
    constexpr float kSeconds = 0.55f;
    if (!beginShow(parent)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    fadeShadowIn(kSeconds);
    containerNode->setPosition(aboveWindow());
    // The drop takes 0.5 seconds and didShow follows at 0.55, after the panel has settled.
    containerNode->runAction(easeBackOut(moveTo(0.5f, winCenter())));
    enterNode(parent);
    setTag(alertTag());
    runAction(after(kSeconds, [this] { didShow(); }));

    // Her resting place must be read before she is moved away. Her entrance ends at 0.75 seconds,
    // later than didShow.
    const Vec2 goal = girlSprite->getPosition();
    girlSprite->setPosition(girlOffStage());
    girlSprite->runAction(sequence(delay(0.4f), easeBackOut(moveTo(0.35f, goal))));
}

void BeginTargetAlert::didShow() {
    AlertBase::didShow();
    if (isDismissPending) dismiss();
}

void BeginTargetAlert::dismiss() {
    // A repeated touch gets no further than this while the alert is already leaving.
    if (!beginDismiss()) return;
    fadeShadowOut(0.4f);
    const Vec2 dip = winCenter() - px(0, 40, VLResolutionType::R480x800);
    // The panel dips a little before it rises. The steps add up to 0.58 seconds, within the 0.68
    // allowed before didDismiss.
    containerNode->runAction(
        sequence(delay(0.18f), easeSineOut(moveTo(0.15f, dip)), easeSineIn(moveTo(0.25f, aboveWindow()))));
    runAction(after(0.68f, [this] { didDismiss(); }));
    // She may still be sliding in, and two moves at once would fight over her position.
    girlSprite->stopAllActions();
    girlSprite->runAction(easeSineIn(moveTo(0.25f, girlOffStage())));
}

void BeginTargetAlert::dismissWhenShown() {
    if (isShowing()) {
        // Leaving halfway through the entrance would clash with its moves, so didShow does it
        // later.
        isDismissPending = true;
    } else {
        dismiss();
    }
}

bool BeginTargetAlert::onTouchBegan(const Touch&) {
    dismissWhenShown();
    return true;
}

void BeginTargetAlert::onKeyReleased(KeyEvent& event) {
    if (event.isBack()) dismissWhenShown();
}

}  // namespace game
