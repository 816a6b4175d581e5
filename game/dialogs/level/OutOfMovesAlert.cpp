/*
 * Lays out the offer of moves for coins or a video, and looks up what each offer holds. offerAfter
 * is the single source of price, moves and items, so the button, the charge and the static getters
 * agree for the same play-on count. canWatchVideo, settled by the base init, picks between two
 * layouts: two stacked buttons, or one button under pictures of what the coins buy. Closing goes
 * through a warning first if the run has silver. The results are left in flags, and nothing here
 * adds moves to the board.
 */
#include "game/dialogs/level/OutOfMovesAlert.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "game/app/SoundManager.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLLocalizedFile.h"

namespace game {
namespace {

using enum Lang;

constexpr Sheet kOfferSheet{"AlertLayer/Game/OutOfMovesAlert"};
// This picture is loaded from a file of its own and not from a sheet, so unloadResources drops its
// texture separately.
constexpr char kFreeTag[] = "AlertLayer/Pig/FreeText/free.webp";

// Drawing order within the dialog: the cloud with the silver warning goes over the girl.
enum class Z { Girl = 1, Cloud = 2 };

// One step of the price ladder. The pictures only illustrate moves and items, so a change to
// either has to be made in both places.
struct Offer {
    /// A picture, and where it stands across the band.
    using Shown = std::pair<std::string, float>;

    int price = 0;
    int moves = 0;
    std::vector<ItemType> items;
    std::vector<Shown> pictures;
};

Offer offerAfter(int playOnCount) {
    using enum ItemType;
    // The three pictures stand 158 units apart about 810, where the lone "5" of the first offer
    // stands.
    const auto fiveAnd = [](const char* item) {
        return std::vector<Offer::Shown>{{"5", 652}, {"+", 810}, {item, 968}};
    };
    const Offer offers[] = {
        {900, 5, {}, {{"5", 810}}},
        {1200, 5, {Stripes}, fiveAnd("rowCol")},
        {2000, 5, {Bomb, Missile}, fiveAnd("bombButterfly")},
        {2800, 5, {Missile, SameColor}, fiveAnd("sameButterfly")},
        {3500,
         20,
         {Stripes, Bomb, Missile, SameColor},
         {{"20", 428}, {"+", 590}, {"rowCol", 768}, {"bombButterfly", 1003}, {"same", 1238}}},
    };
    // The last offer repeats for good: counts 0 to 4 pick their own row, and 7 gives min(7, 4) =
    // 4, which is 20 moves for 3500 coins. A negative count is caught before the comparison,
    // because as a size_t it would turn huge and pick that last row; it gets an empty offer with
    // price 0 and no moves.
    return playOnCount < 0 ? Offer{} : offers[std::min<std::size_t>(playOnCount, std::size(offers) - 1)];
}

std::string frameName(const std::string& name) { return "OutOfMovesAlert/" + name + ".png"; }

Sprite* picture(const std::string& name) { return frameSprite(frameName(name)); }

LanguageFitNumber captionSize(float arabic) {
    return pxByLanguage(
        105, {{SimpleChinese, 90}, {TraditionalChinese, 90}, {Italian, 90}, {Indonesian, 90}, {Arabic, arabic}});
}

}  // namespace

int OutOfMovesAlert::getCostCoin(int playOnCount) { return offerAfter(playOnCount).price; }

int OutOfMovesAlert::getAddMoves(int playOnCount) { return offerAfter(playOnCount).moves; }

std::map<ItemType, int> OutOfMovesAlert::getAddItems(int playOnCount) {
    const Offer offer = offerAfter(playOnCount);
    std::map<ItemType, int> items;
    // One of each item: a count of 2 gives one Bomb and one Missile, and a count of 0 gives an
    // empty map.
    for (const ItemType item : offer.items) items[item] = 1;
    return items;
}

int OutOfMovesAlert::getPrice() const { return getCostCoin(gameData->getPlayOnCount()); }

// While a destructor runs, a virtual call reaches no further than this class, and the qualified
// name makes that plain.
OutOfMovesAlert::~OutOfMovesAlert() { OutOfMovesAlert::unloadResources(); }

bool OutOfMovesAlert::init(GameData* run) {
    // The base init has to succeed first: initUI needs its containerNode, canWatchVideo and
    // levelDifficulty.
    if (!MoreMovesAlert::init(run)) return false;
    initUI();
    return true;
}

void OutOfMovesAlert::loadResources() { loadSheets({kTopInfoSheet, kOfferSheet, kAlertBaseSheet, kTargetSheet}); }

void OutOfMovesAlert::unloadResources() {
    auto* cache = existingSingleton<TextureCache>();
    auto* files = existingSingleton<VLLocalizedFile>();
    // The texture is looked up by its localized path, so both singletons are needed; if either no
    // longer exists, there is nothing to do.
    if (cache && files) cache->remove(files->getLocalizedFile(kFreeTag, true));
}

// Layout

Node* OutOfMovesAlert::getBGNode() {
    NineSlice* band = makeBand(gradedPicture("OutOfMovesAlert/bg", levelDifficulty));
    // Only the height grows, to 2.12 times that of the picture; the width stays that of the
    // window, as makeBand set it.
    band->setContentSize({band->getWidth(), 2.12f * band->getHeight()});
    return band;
}

void OutOfMovesAlert::initUI() {
    add(effects.skeleton(UISpineFileID::GirlInPlayOn, "Wait"),
        containerNode->getContentSize().at(0.5f, 1) + px(70, 120), Z::Girl);
    const LanguageFitNumber size = pxByLanguage(118, {{SimpleChinese, 100},
                                                      {TraditionalChinese, 100},
                                                      {French, 100},
                                                      {German, 100},
                                                      {Japanese, 100},
                                                      {Spanish, 110},
                                                      {Russian, 110},
                                                      {Indonesian, 110},
                                                      {Portuguese, 90}});
    addLabel("OutOfMovesAlert-title", {.size = size, .effect = bodyEffect(levelDifficulty), .fitWidth = px(1160)},
             centered(px(890)));
    addBandCloseButton();
    addTargets();
    addCoinButton();
    // The video button takes the lower place, with the coin button raised from 214 to 395, about
    // where the item pictures (383) would otherwise stand. So the two are never shown together,
    // and itemSprites stays empty when there is a video.
    if (canWatchVideo) {
        addVideoButton();
    } else {
        initItems();
    }
}

void OutOfMovesAlert::addTargets() {
    const Vec2 middle = centered(px(canWatchVideo ? 680 : 660));
    addSprite(gradedPicture("OutOfMovesAlert/target_bg_", levelDifficulty), middle)->setScale(2);
    const auto icons = makeTargets(gameData->getAllUnfinishedTargetItemMap(), levelDifficulty, {.countY = 29});
    add(makeSpacedRow(icons, px(350), px(1400)), middle);
}

void OutOfMovesAlert::addCoinButton() {
    Node* face = addButton("buy", frameName("btn_playon"), centered(px(canWatchVideo ? 395 : 214)), [this] {
                     playOnAction();
                 })->getNormalImage();
    // The badge pushes the rest aside.
    const auto at = [&](float x, float mirroredX, float lift) {
        // Heights are measured from the middle of the button, and x from its left edge in both
        // layouts.
        return Vec2(px(byDirection(x, mirroredX)), face->getHeight() / 2 + px(lift));
    };
    // With a badge the coin moves from 622 to 642, or from 373 to 353 when mirrored, where the
    // badge sits at the other end. The mirrored caption moves twice as far, from 693 to 653, and
    // the mirrored price half as far, from 190 to 180.
    const float shift = canWatchVideo ? 20 : 0;
    face->addChildAt(picture("coin"), at(622 + shift, 373 - shift, 5));
    face->addChildAt(localizedLabel("OutOfMovesAlert-play",
                                    {.size = captionSize(95), .effect = TextEffect::GreenButton, .fitWidth = px(420)}),
                     at(332 + shift, 693 - 2 * shift, 11));
    face->addChildAt(makePriceLabel(getPrice(), px(97)), at(813 + shift, 190 - shift / 2, 14));
    // The badge can name a fixed 5 because a video is offered only at a play-on count of 0, whose
    // offer is 5 moves and no items. A change to the first offer needs a new badge.
    if (canWatchVideo) face->addChildAt(picture("5_small"), px(byDirection(30, 1008), 125));
}

void OutOfMovesAlert::addVideoButton() {
    const Vec2 point = centered(px(170));
    ScaleMenuItem* button = addButton("watch", frameName("btn_AD"), point, [this] { watchAction(); });
    videoItem = button;
    Node* face = button->getNormalImage();
    face->addChildAt(picture("3"), px(byDirection(30, 831), 108));
    face->addChildAt(picture("video"), byDirection(px(692, 100), px(180, 108)));
    face->addChildAt(AutoLocalizeSprite::create(kFreeTag), px(byDirection(788, 96), 18));
    face->addChildAt(
        localizedLabel("OutOfMovesAlert-play",
                       {.size = captionSize(85), .outline = {{Color(144, 19, 241), px(5)}}, .fitWidth = px(420)}),
        px(byDirection(396, 480), 104));

    // The loading panel is the same button picture in grey, at the same point, so the swap does
    // not shift the layout.
    Sprite* panel = picture("btn_AD");
    panel->setShader(Shader::grey());
    const LanguageFitNumber size = pxByLanguage(73, {{SimpleChinese, 77},
                                                     {TraditionalChinese, 77},
                                                     {Russian, 70},
                                                     {Italian, 52},
                                                     {Portuguese, 52},
                                                     {French, 58},
                                                     {German, 58},
                                                     {Spanish, 58},
                                                     {Arabic, 58}});
    // The outline follows the size of the word: a size of 52 gives 5 * 52 / 130 = 2.
    addLoadingNode(panel, point, frameName("loading"), size, 5 * size.floatValue() / 130);
    // Has to come last: until both nodes exist the check returns early, and the button and the
    // panel would both show.
    checkCanWatchVideo();
}

void OutOfMovesAlert::initItems() {
    const Offer offer = offerAfter(gameData->getPlayOnCount());
    for (const auto& [name, x] : offer.pictures) {
        Sprite* item = add(picture(name), px(x, 383), alertMenu->getZOrder() + 1);
        // The plus signs are left out of the list, so they stand still while the things they join
        // pop in.
        if (name != "+") itemSprites.push_back(item);
    }
}

void OutOfMovesAlert::addSilverCloud() {
    silverCloud = add(picture("cloud"), centered(px(canWatchVideo ? 860 : 830)), Z::Cloud);
    silverCloud->setName("silverWarning");
    const TextLook words{.size = pxByLanguage(80, {{Russian, 64}, {German, 72}, {Indonesian, 70}}),
                         .effect = bodyEffect(levelDifficulty),
                         .fitBox = px(Size(1100, 200))};
    silverCloud->addChildAt(localizedLabel("OutOfMovesAlert-silver", words), centeredIn(silverCloud, px(435)));
    const TextLook amount{.size = px(72), .outline = {{countColor(levelDifficulty), px(5)}}};
    silverCloud->addChildAt(makeLostSilver(frameName("silver"), frameName("cross"), 16, gameData->getSilver(), amount),
                            centeredIn(silverCloud, px(207)));
}

// Coming and going

void OutOfMovesAlert::showInNode(Node* node, Animation how) {
    // The check precedes the base call, so a refused show neither plays the sound nor restarts the
    // pictures.
    if (!node || isAnimating()) return;
    MoreMovesAlert::showInNode(node, how);
    SoundManager::playEffect(SoundEffect::OutOfMoves);
    // Without an animation the pictures must keep the full opacity and scale they were made with.
    if (how == Animation::None) return;
    for (Node* item : itemSprites) {
        item->setOpacity(0);
        item->setScale(0.0001f);
        // Waits 0.25 s and then grows for 0.6 s, so the pictures are at rest after 0.85 s.
        item->runAction(sequence(delay(0.25f), together(fadeIn(0.6f), easeBackOut(scaleTo(0.6f, 1)))));
    }
}

void OutOfMovesAlert::rewardVideo() {
    recordPlayOnVideo();
    // Tells a video's play-on from a paid one, and is set before leaving, like the other results.
    // The video is recorded first, so the number reported below includes it. Saving the player is
    // left to videoAdsDidCompleted, which calls this.
    isVideoPlayOn = true;
    leaveToPlayOn();
    TAManager::videoAdCompleted(
        make<TAEventVideoAd>(TAVideoAdScene::PlayOn, DataManager::currentUser()->getTodayWatchVideoForPlayOnTimes()));
}

void OutOfMovesAlert::closeAction() {
    SoundManager::playButtonEffect();
    // The cloud's pointer doubles as the mark that the warning was given. With 12 silver the first
    // close only shows the cloud and the second gives up; with none the first close already gives
    // up. The offer stays open after the warning, so the player can still play on.
    if (gameData->getSilver() > 0 && !silverCloud) {
        addSilverCloud();
    } else {
        leaveToGiveUp();
    }
}

}  // namespace game
