// The row that gives coins for a video.

#include "engine/action/Actions.h"
#include "engine/render/Shader.h"
#include "engine/scene/Menu.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/platform/PlatformEvents.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/platform/TATypes.h"
#include "game/store/ProductTableCell.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

// The key shared by starting, stopping and testing the one-second refresh of the cool-down label.
// They must use the same one, or the countdown could neither be found nor stopped.
constexpr char kCountdown[] = "countdown";
constexpr char kButtonFrame[] = "BuyCoinAlert/btn_price.png";

Vec2 captionPlace(const Node* face) { return face->getContentCenter() + px(0, 8); }

Node* makeLoadingCaption() {
    const LanguageFitNumber size = pxByLanguage(73, {{Lang::SimpleChinese, 77},
                                                     {Lang::TraditionalChinese, 77},
                                                     {Lang::Russian, 70},
                                                     {Lang::Portuguese, 52},
                                                     {Lang::German, 58},
                                                     {Lang::French, 58},
                                                     {Lang::Spanish, 58},
                                                     {Lang::Arabic, 50},
                                                     {Lang::Italian, 52}});
    const LanguageFitNumber gap = pxByLanguage(
        30, {{Lang::Russian, 15}, {Lang::Portuguese, 20}, {Lang::German, 20}, {Lang::French, 15}, {Lang::Spanish, 25}});
    Node* label = localizedLabel("BuyLivesAlert-loading", greyLook(size, px(320)));
    Node* row = makeLoadingRow("BuyCoinAlert/loading.png", label, gap.floatValue());
    // The nudge comes after the row is built, so that it counts from the place the label has in
    // it.
    if (row && label && currentLanguage() == Lang::Russian) label->setPositionY(label->getPositionY() + px(5));
    return row;
}

}  // namespace

// Builds the row's three faces at one place: the watch button, the loading plate and the cool-down
// plate. Nothing here hides any of them, so checkCanWatchVideo has to run before the row is seen;
// it leaves exactly one visible.
void ProductTableCell::initWatchVideo() {
    setBackground(frameSprite("BuyCoinAlert/video_bg.png"));
    addPart(frameSprite("BuyCoinAlert/video_star.png"), {227, 152})->setFlippedX(isRightToLeft());
    addPart(frameSprite("BuyCoinAlert/camera.png"), {156, 137});

    const float middle = bgSprite->getHeight() / 2;
    Node* text = localizedLabel("BuyCoinAlert-video", {.size = pxByLanguage(60, {{Lang::Spanish, 56},
                                                                                 {Lang::Portuguese, 56},
                                                                                 {Lang::Italian, 56},
                                                                                 {Lang::French, 54},
                                                                                 {Lang::Arabic, 65}}),
                                                       .color = kWhite,
                                                       .outline = {{Color(127, 10, 176), px(6)}},
                                                       .align = byDirection(HAlign::Left, HAlign::Right),
                                                       .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 18}}),
                                                       .fitWidth = px(640)});
    bgSprite->addChild(text)->place(leadingAnchor(), mirroredIn(bgSprite, {px(287), middle}));

    // One point serves the button and both plates, so the row doesn't shift when one takes over
    // from another.
    const Vec2 place = mirroredIn(bgSprite, {px(1200), middle - px(5)});
    addWatchButton(place);
    loadingPlate = addGreyPlate(place);
    loadingPlate->setName("loading");
    loadingPlate->addChildAt(makeLoadingCaption(), captionPlace(loadingPlate));
    coolDownPlate = addGreyPlate(place);
    coolDownPlate->setName("cool-down");
    constexpr Color kGrey(162, 162, 162);
    // Starts as "00:00:00"; refreshWatchVideoTimeLabel puts in the real time once a cool-down
    // runs.
    coolDownLabel = coolDownPlate->addChildAt(
        numberLabel(clockText(0),
                    {.size = px(83), .color = kWhite, .outline = {{kGrey, px(5)}}, .shadow = {{kGrey, px(0, -6)}}}),
        captionPlace(coolDownPlate));
}

// Sets watchItem, which checkCanWatchVideo tests to learn whether the row has a video button. The
// badge is kept as reminderArmature so that the number of videos left can be played on it later.
void ProductTableCell::addWatchButton(Vec2 place) {
    watchItem = menu->addChildAt(makeButton("watch", kButtonFrame, [this] { watchAction(); }), place);
    Node* caption = localizedLabel(
        "BuyCoinAlert-watch",
        {.size = pxByLanguage(90, {{Lang::Russian, 54}, {Lang::German, 58}, {Lang::Italian, 86}, {Lang::French, 70}}),
         .effect = TextEffect::GreenButton,
         .fitWidth = px(300)});
    Node* face = watchItem->getNormalImage();
    face->addChildAt(makeRow({frameSprite("BuyCoinAlert/video.png"), caption}, px(15)), captionPlace(face));
    reminderArmature =
        face->addChildAt(effects.armature(UIAnimationID::LivesVideoReminder, "Normal"), mirroredIn(face, px(492, 166)));
}

// Uses the button's own frame under a grey shader, so it matches the button in size. It is a plain
// sprite on the background, not a menu item, and so has no action to press.
Sprite* ProductTableCell::addGreyPlate(Vec2 place) {
    Sprite* plate = bgSprite->addChildAt(frameSprite(kButtonFrame), place);
    plate->setShader(Shader::grey());
    return plate;
}

void ProductTableCell::listenToVideos() {
    // Dropping the earlier listeners first lets the method be called again without each event
    // being answered twice.
    stopListening(this);
    for (const char* event :
         {kAdVideoCallbackEventDidCache, kAdVideoCallbackEventDidDismiss, kAdVideoCallbackEventDidShowFailed})
        listenLater(this, event, kVideoEventDelay, [this] { checkCanWatchVideo(); });
    // Heard without delay, unlike the three above, because videoAdsDidCompleted must raise its
    // flag at once and does its own waiting.
    listen(this, kAdVideoCallbackEventCompleted, [this] { videoAdsDidCompleted(); });
}

void ProductTableCell::videoAdsDidCompleted() {
    // A second report of the same end pays nothing.
    if (isPayingVideo) return;
    // Stays up until the delayed block below begins, so a repeated event within kVideoEventDelay
    // returns early. A later video finds it lowered and is paid as usual.
    isPayingVideo = true;
    if (videoCompletedCallback) videoCompletedCallback();
    runAction(after(kVideoEventDelay, [this] {
        isPayingVideo = false;
        // Records the watch and grants the coins before anything below runs, so the reward
        // callback, the check of the button and the reported count follow the new state.
        const int coins = rewardVideoCoin();
        if (videoRewardCallback) videoRewardCallback(coins, this);
        checkCanWatchVideo();
        const int watchedToday = DataManager::currentUser()->getTodayWatchVideoForCoinsTimesWithReset();
        TAManager::videoAdCompleted(make<TAEventVideoAd>(TAVideoAdScene::StoreCoins, watchedToday));
    }));
}

// Picks the face to show. With 3 videos left and no cool time, a cached video gives the button and
// a missing one the loading plate. With 0 left, or while cool time runs, it is the cool-down
// plate, cached video or not.
void ProductTableCell::checkCanWatchVideo() {
    // Without a button the plates may be unset too, so nothing below may be touched.
    if (!watchItem) return;
    UserData* user = DataManager::currentUser();
    const int remaining = user->getTodayWatchVideoForCoinsRemainTimes();
    const bool cooling = user->getWatchVideoForCoinsCoolTime() > 0;
    const bool allowed = remaining >= 1 && !cooling;
    const bool ready = allowed && AdManager::isAdVideoCached(true);

    watchItem->setVisible(ready);
    watchItem->setEnabled(ready);
    loadingPlate->setVisible(allowed && !ready);
    coolDownPlate->setVisible(!allowed);
    if (ready) {
        // Reached only with at least one video left; the badge keeps its last animation in the
        // other states.
        showVideosLeft(reminderArmature, remaining);
        if (watchReadyCallback) watchReadyCallback();
    }
    // The countdown runs only while there is cool time to count. When that ends, its last tick
    // comes back here and the other branch stops it.
    if (cooling)
        startRefreshWatchVideoTime();
    else
        stopRefreshWatchVideoTime();
}

void ProductTableCell::startRefreshWatchVideoTime() {
    if (isScheduled(kCountdown)) return;
    // Scheduled before the first refresh, since that refresh may find the time already up and call
    // checkCanWatchVideo, which must be able to unschedule it. The direct call fills the label
    // without waiting a second.
    schedule(kCountdown, 1, [this] { refreshWatchVideoTimeLabel(); });
    refreshWatchVideoTimeLabel();
}

void ProductTableCell::stopRefreshWatchVideoTime() { unschedule(kCountdown); }

void ProductTableCell::refreshWatchVideoTimeLabel() {
    const double seconds = DataManager::currentUser()->getWatchVideoForCoinsCoolTime();
    coolDownLabel->setString(clockText(seconds));
    // The text drops fractions: with 0.5 s left it reads "00:00:00" but the plate stays, and the
    // next tick finds the time up and changes the face.
    if (seconds <= 0) checkCanWatchVideo();
}

void ProductTableCell::watchAction() {
    // If no video could be shown, the faces are chosen afresh, since the cached video may be gone.
    if (!AdManager::showAdVideo(true)) return checkCanWatchVideo();
    // Keeps a second tap from asking for another video. checkCanWatchVideo enables the button
    // again, after a dismissal, a failed showing or the payment, if another video is ready.
    watchItem->setEnabled(false);
    if (watchPressedCallback) watchPressedCallback();
}

int ProductTableCell::rewardVideoCoin() {
    UserData* user = DataManager::currentUser();
    user->recordWatchVideoForCoins();
    user->claimBonus(RewardType::Coins, kRewardCountForVideoCoins, TACoinBonus::StoreVideo);
    // Has to follow claimBonus, because it subtracts the reward from the present balance. If 500
    // coins became 550, the counters hold at 500; called before the claim, it would hold them at
    // 450. They stay held until releaseCounters.
    holdCountersBefore(kRewardCountForVideoCoins);
    DataManager::saveUserData();
    return kRewardCountForVideoCoins;
}

}  // namespace game
