/*
 * Supplies the layout helpers and the counter handling that bonus dialogs share. A dialog holds
 * the counters before it grants something, then hands their release to the screen below. If it
 * leaves while they are still held, onExit releases them.
 */
#include "game/store/BonusAlert.h"

#include <algorithm>

#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// The share of a face's width that its row may take.
constexpr float kRowRoom = 0.84f;

}  // namespace

Node* BonusAlert::getBGNode() {
    Node* window = makeWindowSizedNode();
    window->setCascadeOpacity(true);
    return window;
}

float BonusAlert::alertContainerScale() {
    const float ratio = VLResolutionManager::sharedInstance()->getPortraitScreenRatio();
    // Wider screens get a smaller container: a ratio of 0.75 gives 0.75, 0.6 gives 0.85, and
    // 0.5625 keeps the full size.
    if (ratio > 0.65f) return 0.75f;
    return ratio > 0.57f ? 0.85f : 1;
}

void BonusAlert::onExit() {
    AlertBase::onExit();
    // The flag is cleared as it is read, so a second exit does not release the counters again.
    if (std::exchange(holdsCounters, false)) releaseCounters();
}

// Plates

void BonusAlert::addRow(Node* face, const std::vector<Node*>& nodes, float gap, float lift) {
    Node* row = face->addChildAt(makeRow(nodes, gap), face->getContentCenter() + Vec2{0, lift});
    // Only shrinks. On a face 500 wide the row may take 420, so a row of 600 is scaled to 0.7 and
    // one of 300 stays at 1.
    row->setScale(std::min(1.f, kRowRoom * face->getWidth() / row->getWidth()));
}

Node* BonusAlert::makeLoadingPlate(const std::string& spinnerFrame, const LanguageFitNumber& size, float gap,
                                   float lift) {
    Sprite* plate = frameSprite(frameOf(Button::BigDark));
    plate->setName("loading");
    addRow(plate, {makeSpinner(spinnerFrame), localizedLabel("BuyLivesAlert-loading", greyLook(size))}, gap, lift);
    return plate;
}

Node* BonusAlert::makeClockPlate(const std::string& iconFrame, Node* clock) {
    Sprite* plate = frameSprite(frameOf(Button::BigDark));
    plate->setName("countdown");
    addRow(plate, {frameSprite(iconFrame), clock}, px(30), px(17));
    return plate;
}

// The screen below

BonusCollectAniDelegate* BonusAlert::getCollectingScreen() const {
    // The cast gives null both without a parent and with a parent of another kind.
    return dynamic_cast<BonusCollectAniDelegate*>(getParent());
}

std::optional<CollectAniType> BonusAlert::flightOf(RewardType reward) {
    // The comparison covers whatever lies between the first and third booster in RewardType, so
    // their values must stay together.
    if (reward >= RewardType::UnlimitedBooster1 && reward <= RewardType::UnlimitedBooster3)
        return CollectAniType::Boosters;
    return collectAniTypeOf(reward);
}

void BonusAlert::holdCounters() {
    holdsCounters = true;
    // The qualified name matters: a plain holdCounters() would call this method again without end.
    BonusCollectAniDelegate::holdCounters();
}

void BonusAlert::releaseCountersSoon() {
    // Cleared first, so that onExit does not release the counters while the screen is still due to
    // do so. Without such a screen they are released at once.
    holdsCounters = false;
    if (BonusCollectAniDelegate* screen = getCollectingScreen())
        screen->playCollectAni(nullptr, CollectAniType::Coins, true);
    else
        releaseCounters();
}

}  // namespace game
