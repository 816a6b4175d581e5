#include "game/store/BonusAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/DateUtils.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// The share of a face's width that its row may take.
constexpr float kRowRoom = 0.84f;
constexpr Color kLoadingEdge{162, 162, 162};

}  // namespace

Node* BonusAlert::getBGNode() {
    auto* window = make<Node>();
    window->setContentSize(winSize());
    window->setAnchorPoint(Anchor::Center);
    window->setCascadeOpacity(true);
    return window;
}

float BonusAlert::alertContainerScale() {
    const float ratio = VLResolutionManager::sharedInstance()->getPortraitScreenRatio();
    if (ratio > 0.65f) return 0.75f;
    return ratio > 0.57f ? 0.85f : 1;
}

void BonusAlert::onExit() {
    AlertBase::onExit();
    if (std::exchange(holdsCounters, false)) DataManager::currentUser()->setIsShowTemp(false);
}

// Plates

void BonusAlert::addRow(Node* face, const std::vector<Node*>& nodes, float gap, float lift) {
    Node* row = face->addChildAt(makeRow(nodes, gap), face->getContentCenter() + Vec2{0, lift});
    row->setScale(std::min(1.f, kRowRoom * face->getWidth() / row->getWidth()));
}

Node* BonusAlert::makeLoadingPlate(const std::string& spinnerFrame, const LanguageFitNumber& size, float gap,
                                   float lift) {
    Sprite* spinner = frameSprite(spinnerFrame);
    spinner->runAction(repeatForever(rotateBy(1.3f, 360)));

    const float weight = size.floatValue() / 130;
    const TextLook look{.size = size,
                        .color = kWhite,
                        .outline = {{kLoadingEdge, std::trunc(5 * weight)}},
                        .shadow = {{kLoadingEdge, {0, -6 * weight}}}};
    Sprite* plate = frameSprite(frameOf(Button::BigDark));
    plate->setName("loading");
    addRow(plate, {spinner, localizedLabel("BuyLivesAlert-loading", look)}, gap, lift);
    return plate;
}

Node* BonusAlert::makeClockPlate(const std::string& iconFrame, Node* clock) {
    Sprite* plate = frameSprite(frameOf(Button::BigDark));
    plate->setName("countdown");
    addRow(plate, {frameSprite(iconFrame), clock}, px(30), px(17));
    return plate;
}

std::string BonusAlert::clockText(int seconds, const std::string& separator) {
    return DateUtils::getCountDownStringHoursMinutesSeconds(separator, seconds / kSecondsPerHour,
                                                            seconds % kSecondsPerHour / kSecondsPerMinute,
                                                            seconds % kSecondsPerMinute, false);
}

// The screen below

BonusCollectAniDelegate* BonusAlert::getCollectingScreen() const {
    return dynamic_cast<BonusCollectAniDelegate*>(getParent());
}

std::optional<CollectAniType> BonusAlert::flightOf(RewardType reward) {
    if (reward >= RewardType::UnlimitedBooster1 && reward <= RewardType::UnlimitedBooster3)
        return CollectAniType::Boosters;
    return collectAniTypeOf(reward);
}

void BonusAlert::holdCounters() {
    holdsCounters = true;
    BonusCollectAniDelegate::holdCounters();
}

void BonusAlert::releaseCounters() {
    holdsCounters = false;
    if (BonusCollectAniDelegate* screen = getCollectingScreen())
        screen->playCollectAni(nullptr, CollectAniType::Coins, true);
    else
        DataManager::currentUser()->setIsShowTemp(false);
}

}  // namespace game
