// The three views of the newer offer: coins alone, coins beside the ladder of videos, and the way up the ladder.

#include "game/config/DataConfig.h"
#include "game/config/PlayOnCfg.h"
#include "game/data/level/GameData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/ui/AutoCenterNode.h"

namespace game {
namespace {

using enum Lang;

/// Of the heading, the arrows and the ticks, which overlap the panels.
constexpr int kMarksZOrder = 1;

const PlayOnCfg& offers() { return *DataConfig::shareInstance()->getPlayOnCfg(); }

// Replaces only the first slot: with 5, "Add {0} moves" becomes "Add 5 moves". A text without the
// slot comes back unchanged.
std::string withNumber(std::string text, int number) {
    constexpr std::string_view kSlot = "{0}";
    const std::size_t slot = text.find(kSlot);
    return slot == std::string::npos ? text : text.replace(slot, kSlot.size(), std::to_string(number));
}

// The closing line and the invitation to watch are different texts, so each has its own table:
// French is 60 for the first and 54 for the second. A language that is not listed gets 60.
LanguageFitNumber hintSize(bool complete) {
    if (complete) return pxByLanguage(60, {{Thai, 72}, {German, 54}, {Russian, 50}});
    return pxByLanguage(
        60, {{Thai, 72}, {French, 54}, {Italian, 54}, {German, 54}, {Russian, 54}, {Japanese, 54}, {Portuguese, 54}});
}

}  // namespace

// Used when no video can be watched, even if some were watched before, because refreshUI tests
// that first.
void PlayOnAlert::initNoVideo() {
    addOutOfMovesHeading(titleEffect(levelDifficulty));
    addCoinRewards();

    // The first play-on speaks of moves and later ones of boosters. Both texts go through
    // withNumber with the moves of the current offer, so that number follows the same index as the
    // price.
    const char* key = gameData->getPlayOnCount() == 0 ? "OutOfMovesAlert-addmoves" : "OutOfMovesAlert-addBooster";
    const LanguageFitNumber size = pxByLanguage(
        84,
        {{Thai, 100}, {French, 72}, {German, 72}, {Spanish, 72}, {Portuguese, 72}, {Indonesian, 72}, {Russian, 60}});
    add(plainLabel(withNumber(uiText(key), offers().getAddMoves(getOfferIndex())),
                   {.size = size, .effect = bodyEffect(levelDifficulty), .fitBox = px(Size(1500, 150))}),
        centered(px(370)));

    Node* face =
        addButton("buy", "PlayOnAlert/btn_big.png", centered(px(180)), [this] { playOnAction(); })->getNormalImage();
    // Places a part of the button by its distance along the face and its lift above the middle:
    // at(517, 5) is 517 along and 5 above half the height.
    const auto at = [face](float x, float lift) { return mirroredIn(face, {px(x), face->getHeight() / 2 + px(lift)}); };
    const TextLook caption{
        .size = pxByLanguage(
            94, {{SimpleChinese, 80}, {TraditionalChinese, 80}, {Italian, 80}, {Arabic, 80}, {Indonesian, 80}}),
        .effect = TextEffect::GreenButton,
        .fitWidth = px(350)};
    face->addChildAt(frameSprite("PlayOnAlert/coin.png"), at(517, 5));
    face->addChildAt(localizedLabel("OutOfMovesAlert-play", caption), at(275, 11));
    face->addChildAt(makePriceLabel(getPrice(), px(94)), at(710, 14));
}

// Lays out the pictures of all the rewards in the current coin offer, with a plus sign between
// neighbours.
void PlayOnAlert::addCoinRewards() {
    const Vec2 middle = centered(px(628));
    add(SpriteUtil::create(gradedPicture("AlertLayer/Game/PlayOn_Light", levelDifficulty, ".webp")), middle);
    std::vector<Node*> pictures;
    for (const auto& [type, count] : offers().getCoinRewards(getOfferIndex())) {
        pictures.push_back(frameSprite(getItemName(type, count)));
    }
    Node* row = add(makeSpacedRow(pictures, px(414), px(4 * 414)), middle);
    // Runs after the row is made, because the signs are placed from the pictures' final positions.
    // Three pictures get two signs. Writing the test as i + 1 keeps an empty list from wrapping
    // the unsigned size around.
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i) {
        row->addChildAt(frameSprite("PlayOnAlert/+.png"), pictures[i]->getPosition() + px(214, 0));
    }
}

// Coins stand in the left column and the ladder of videos in the right one, 390 to either side of
// the middle, each with its own panel, caption and button.
void PlayOnAlert::initVideoStart() {
    constexpr float kColumn = 390;
    addOutOfMovesHeading(levelDifficulty == LevelDifficulty::Normal ? TextEffect::Title : TextEffect::HellTitle);
    for (const float x : {px(-kColumn), px(kColumn)}) {
        addSprite(gradedPicture("PlayOnAlert/item_bg_big_", levelDifficulty), centered(px(455), x));
        addLabel("OutOfMovesAlert-play", {.size = px(72), .effect = bodyEffect(levelDifficulty), .fitWidth = px(640)},
                 centered(px(378), x));
    }

    addSprite(getItemName(PlayOnItemType::Moves, offers().getAddMoves(0)), centered(px(601), px(-kColumn)))
        ->setScale(0.92f);
    Node* face = addButton("buy", "PlayOnAlert/btn_small.png", centered(px(230), px(-kColumn)), [this] {
                     playOnAction();
                 })->getNormalImage();
    face->addChildAt(makeRow({frameSprite("PlayOnAlert/coin.png"), makePriceLabel(getPrice(), px(94))}, px(25)),
                     face->getContentCenter() + px(0, 12));

    // The rewards are 242 apart, so an arrow 122 further on falls about halfway to the next one.
    // The last step has no arrow.
    for (int step = 0; step < kVideoSteps; ++step) {
        // A step without configured rewards is left out together with its arrow; the others keep
        // their places, since the offset comes from the step number and not from how many were
        // drawn.
        if (offers().getVideoRewards(step).empty()) continue;
        const float x = kColumn + offsetInRow(step, kVideoSteps, 242);
        addVideoReward(step, centered(px(586), px(x)), 0.64f);
        if (step + 1 < kVideoSteps) addArrow(centered(px(586), px(x + 122)), 0.8f);
    }
    addWatchButton(centered(px(230), px(kColumn)));
}

// Shown once at least one video has been watched. Every step is drawn, whether or not it has been
// reached, and the buttons below depend on whether the ladder is finished.
void PlayOnAlert::initVideoProgress() {
    addHeading(
        "OutOfMovesAlert-collected",
        pxByLanguage(
            100,
            {{Thai, 130}, {Italian, 90}, {French, 80}, {Japanese, 80}, {Portuguese, 80}, {German, 78}, {Spanish, 78}}),
        titleEffect(levelDifficulty));
    for (int step = 0; step < kVideoSteps; ++step) addStepPanel(step);

    const bool complete = videoWatchedCount >= kVideoSteps;
    addLabel(complete ? "OutOfMovesAlert-enjoy" : "OutOfMovesAlert-watch",
             {.size = hintSize(complete), .effect = bodyEffect(levelDifficulty), .fitBox = px(Size(1500, 140))},
             centered(px(338)));
    // With all three videos watched, one button in the middle takes the rewards and the view ends
    // here, so videoItem and videoLoadingNode stay null as refreshUI left them.
    if (complete) return addTakeButton("PlayOnAlert/btn_mid.png", px(94), centered(px(165)));

    addTakeButton("PlayOnAlert/btn_small.png", px(80), centered(px(165), px(-324)));
    const Vec2 point = centered(px(165), px(324));
    addWatchButton(point);
    const LanguageFitNumber size =
        pxByLanguage(80, {{Japanese, 72}, {French, 60}, {Italian, 60}, {German, 60}, {Portuguese, 60}, {Arabic, 60}});
    // The loading sign shares the watch button's point, as the two stand for the same offer in
    // different states.
    addLoadingNode(frameSprite("PlayOnAlert/loading.png"), point, "PlayOnAlert/circle.png", size, px(5));
    // Comes last, because the check looks at the loading node made just above and asks for a video
    // to be prepared if that node is visible.
    checkCanWatchVideo();
}

// Steps count from 0, so with one video watched, step 0 gets the green panel and the tick while
// steps 1 and 2 stay plain.
void PlayOnAlert::addStepPanel(int step) {
    const bool watched = step < videoWatchedCount;
    const float x = offsetInRow(step, kVideoSteps, 433);
    const Vec2 point = centered(px(612), px(x));
    addSprite(gradedPicture(watched ? "PlayOnAlert/item_bg_green_" : "PlayOnAlert/item_bg_", levelDifficulty), point);
    addVideoReward(step, point, 0.82f);
    // Panels are 433 apart, which puts an arrow at 215 close to the gap's middle.
    if (step + 1 < kVideoSteps) addArrow(centered(px(612), px(x + 215)), 1);
    // The tick sits near a corner of the panel, 159 to the side and 147 below its middle, and is
    // raised to the marks' z-order so that the panel does not cover it.
    if (watched) add(frameSprite("PlayOnAlert/check.png"), centered(px(612 - 147), px(x + 159)), kMarksZOrder);
}

// What the views share

void PlayOnAlert::addHeading(const std::string& key, const LanguageFitNumber& size, TextEffect effect) {
    add(frameSprite(gradedPicture("PlayOnAlert/title_", levelDifficulty)), centered(px(982)), kMarksZOrder);
    add(localizedLabel(key, {.size = size, .effect = effect, .fitWidth = px(820)}), centered(px(987)), kMarksZOrder);
}

// Brings the close button along with the title. The progress view calls addHeading directly and so
// has none: there the take button is the way out.
void PlayOnAlert::addOutOfMovesHeading(TextEffect effect) {
    const LanguageFitNumber size = pxByLanguage(110, {{Spanish, 100},
                                                      {Thai, 100},
                                                      {Russian, 90},
                                                      {French, 84},
                                                      {German, 84},
                                                      {Portuguese, 84},
                                                      {Arabic, 84},
                                                      {Japanese, 76}});
    addHeading("OutOfMovesAlert-title", size, effect);
    addBandCloseButton();
}

// Shows only the first reward of a step, even if more are configured. The rewards are held in a
// local because type and count are bound to an element inside them; the empty check must precede
// that access.
void PlayOnAlert::addVideoReward(int step, Vec2 point, float scale) {
    const PlayOnRewards rewards = offers().getVideoRewards(step);
    if (rewards.empty()) return;
    const auto& [type, count] = *rewards.begin();
    addSprite(getItemName(type, count), point)->setScale(scale);
}

// The picture is flipped for right-to-left languages, so that it points the way the steps are
// read.
void PlayOnAlert::addArrow(Vec2 point, float scale) {
    Sprite* arrow = add(frameSprite("PlayOnAlert/arrow.png"), point, kMarksZOrder);
    arrow->setScale(scale);
    arrow->setFlippedX(isRightToLeft());
}

// Leaves with what has been won so far, whether the ladder is finished or not.
void PlayOnAlert::addTakeButton(const std::string& frame, float size, Vec2 point) {
    Node* face = addButton("play", frame, point, [this] { playOnVideoAction(); })->getNormalImage();
    addCaption(face, "OutOfMovesAlert-play", {.size = size, .effect = TextEffect::GreenButton}, px(12));
}

// The button is kept in videoItem, which refreshUI clears before removing it, so each view that
// offers a video must set it anew.
void PlayOnAlert::addWatchButton(Vec2 point) {
    ScaleMenuItem* button = addButton("watch", "PlayOnAlert/btn_watch.png", point, [this] { watchAction(); });
    videoItem = button;
    Node* word =
        localizedLabel("BuyCoinAlert-watch", {.size = pxByLanguage(80, {{French, 72}, {German, 60}, {Russian, 60}}),
                                              .outline = {{Color(114, 19, 241), px(6)}},
                                              .fitWidth = px(340)});
    Node* face = button->getNormalImage();
    face->addChildAt(makeRow({word, frameSprite("PlayOnAlert/video.png")}, px(25)),
                     face->getContentCenter() + px(0, 10));
}

}  // namespace game
