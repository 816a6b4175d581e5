/*
 * Times the entrance and the exit of the dialog. showInNode() starts the parts one after another
 * and leaves the cells and boxes disabled until didShow() ends the entrance. dismiss() sweeps the
 * parts away, fades the container and reports the end through didDismiss(). hideAll() also serves
 * the claim, which clears the stage for a gift box but keeps the claim button. The delays are
 * fixed numbers that depend on each other, so a change to one may call for a change to the rest.
 */
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/store/StoreParts.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/daily/DailyBonusCellNode.h"

namespace game {
namespace {

// The cards are dealt, and swept away, in a diagonal wave. By day:
constexpr std::array<float, kDaysOfWeek> kDealDelays{0.25f, 0.37f, 0.49f, 0.45f, 0.57f, 0.69f, 0.71f};
// The last card sets off at 0.29 s and needs 0.18 s, so it is gone at 0.47 s, just before
// dismiss() starts its fade at 0.5 s.
constexpr std::array<float, kDaysOfWeek> kSweepDelays{0.07f, 0.14f, 0.21f, 0.11f, 0.18f, 0.25f, 0.29f};

// Touches only the opacity, so it can run beside popAfter() on the same node.
void appear(Node* node, float wait) {
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), fadeIn(0.15f)));
}

void growIn(Node* node, float wait, float peak) {
    // The footer builds its parts on demand, so those not in use may be null.
    if (!node) return;
    node->stopAllActions();
    node->setScale(0);
    node->runAction(popAfter(wait, peak));
}

void shrinkOut(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(sequence(delay(0.1f), easeSineOut(scaleTo(0.2f, 1.1f)),
                             easeSineIn(together(fadeOut(0.2f), scaleTo(0.2f, 0.6f)))));
}

/// Where the garland is out of sight.
Vec2 aboveWindow(const Node* light) { return {light->getPositionX(), winSize().height + px(160)}; }

}  // namespace

// Coming

void DailyBonusAlert::showInNode(Node* node) {
    if (!beginShow(node)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    fadeShadowIn(0.5f);
    setTag(alertTag());
    enterNode(node);
    // The close button, the title and the track are used there without a check, so they must exist
    // by now.
    showAll();
    // The last card has landed by 0.95 s, well before input is let in.
    runAction(after(1.4f, [this] { didShow(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

void DailyBonusAlert::didShow() {
    BonusAlert::didShow();
    // Undoes what showCards() switched off for the time of the deal.
    for (const auto& [day, cell] : cells) cell->getMenu()->setEnabled(true);
    boxMenu->setEnabled(true);
    if (claimButton) claimButton->runIdleAction();
}

void DailyBonusAlert::showAll() {
    if (light) {
        const Vec2 rest = light->getPosition();
        light->setPosition(aboveWindow(light));
        // Drops 30 units past its resting place and then settles back.
        light->runAction(sequence(easeSineOut(moveTo(0.2f, rest - px(0, 30))), easeSineIn(moveTo(0.2f, rest))));
    }
    closeButton->runAction(popAfter(0));
    title->runAction(popAfter(0.15f));
    appear(title, 0.15f);
    progressBackground->runAction(popAfter(0.25f));
    appear(progressBackground, 0.25f);
    appear(progressBar, 0.25f);
    showCards();
    growIn(bottomLine, 0.8f, 1.1f);
    growIn(claimButton, 0.9f, 1.25f);
    growIn(connectButton, 0.9f, 1.1f);
    growIn(countdownPanel, 0.9f, 1.1f);
}

void DailyBonusAlert::showCards() {
    for (const auto& [day, cell] : cells) {
        // The place set by the calendar is taken as the goal before the card is moved away, up and
        // to the left. A second call during the deal would take a point on the way for it.
        const Vec2 rest = cell->getPosition();
        const Vec2 start = rest + px(-120, 120);
        cell->stopAllActions();
        cell->setPosition(start);
        cell->setOpacity(0);
        // The last day's card comes in almost level, the others with a strong tilt.
        cell->setRotation(day == kDaysOfWeek ? 5 : 60);
        cell->setScaleX(0.8f);
        cell->runAction(
            sequence(delay(kDealDelays[day - 1]),
                     together(easeBackOut(bezierTo(0.24f, start, rest + px(-40, 80), rest)),
                              easeExponentialOut(rotateTo(0.24f, 0)), easeBackOut(scaleTo(0.24f, 1)), fadeIn(0.2f))));
        cell->getMenu()->setEnabled(false);
    }
    boxMenu->setEnabled(false);
}

// Going

void DailyBonusAlert::dismiss() {
    if (!beginDismiss()) return;
    // An opened box has had the stage to itself.
    const float sweep = boxOpened ? 0 : 0.5f;
    // For a box, claimMenuItemAction() has already run hideAll(), so only the fade is left.
    if (!boxOpened) hideAll(true);
    shadowLayer->runAction(sequence(delay(sweep), fadeOut(0.3f)));
    containerNode->runAction(sequence(delay(sweep), fadeOut(0.3f)));
    // Outlasts the fades: 0.5 s of sweep and 0.3 s of fade make 0.8 s, while after a box the 0.3 s
    // fade ends within 0.5 s.
    runAction(after(boxOpened ? 0.5f : 0.8f, [this] { didDismiss(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillDismiss);
}

void DailyBonusAlert::hideAll(bool hideClaim) {
    // The tip goes at once, and the member is cleared with it so that no pointer to a removed node
    // remains.
    if (boxTip) std::exchange(boxTip, nullptr)->removeFromParent();
    if (light) light->runAction(easeSineIn(moveTo(0.25f, aboveWindow(light))));
    for (Node* node : std::initializer_list<Node*>{closeButton, title, progressBackground})
        node->runAction(sequence(scaleTo(0.2f, 1.1f), together(fadeOut(0.2f), scaleTo(0.2f, 0.8f))));
    boxMenu->setEnabled(false);
    progressBar->runAction(sequence(delay(0.2f), fadeOut(0.2f)));
    hideCards();
    for (Node* node : {bottomLine, connectButton, countdownPanel}) shrinkOut(node);
    // Kept when a box is about to open, because the same button then collects its rewards.
    if (hideClaim) shrinkOut(claimButton);
}

void DailyBonusAlert::hideCards() {
    for (const auto& [day, cell] : cells) {
        // The dialog may leave while cards are still being dealt. Opacity and width are put right
        // first, so that a half-faded card is swept away like the others.
        cell->stopAllActions();
        cell->setOpacity(255);
        cell->setScaleX(1);
        cell->runAction(
            sequence(delay(kSweepDelays[day - 1]),
                     together(easeBackIn(moveTo(0.18f, cell->getPosition() + px(200, -80))),
                              easeExponentialIn(skewTo(0.18f, -20, 0)), easeExponentialIn(rotateTo(0.18f, -30, 0)),
                              scaleTo(0.18f, 0.5f, 1), fadeOut(0.15f))));
        cell->getMenu()->setEnabled(false);
    }
}

}  // namespace game
