/*
 * Gives the store's dialogs their shared building blocks: price labels, pack pictures, clock
 * texts, loading rows and flying coins. The functions keep no state of their own; the one they
 * share is the temporary balance in the user data. After a grant, holdCountersBefore keeps the
 * counters at the old balance. collectCoins then sends the coins off and lets the counters go on
 * while they fly. A caller that holds the counters must see that they are released, with or
 * without a flight.
 */
#include "game/store/StoreParts.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/service/VLLocalizedFile.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr int kFlightZOrder = 9999;
constexpr int kFlyingCoins = 5;
constexpr int kHighestReminder = 10;

}  // namespace

// The ratio is width to height: a 3:4 screen gives 0.75 and counts as a pad, a 9:16 one gives
// about 0.56 and does not.
bool isPadScreen() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.7f; }

Node* makeWindowSizedNode() {
    auto* node = make<Node>();
    node->setContentSize(winSize());
    return node;
}

Action* popAfter(float wait, float peak) {
    // The scales are absolute, so the node ends at 1 whatever scale it had before. It suits only
    // nodes that rest at 1.
    return sequence(delay(wait), easeSineOut(scaleTo(0.2f, peak)), easeSineIn(scaleTo(0.2f, 1)));
}

void unloadLocalizedPictures(std::initializer_list<const char*> files) {
    // A dialog may be destroyed while the game shuts down.
    auto* names = existingSingleton<VLLocalizedFile>();
    if (!names) return;
    for (const char* file : files) textures().remove(names->getLocalizedFile(file, true));
}

// Goods

Label* makePriceLabel(const std::string& price, float room, float scale) {
    Label* label = make<Label>("", "BMFont/StorePriceFont.fnt");
    if (!label) label = make<Label>();
    setPrice(label, price, room, scale);
    return label;
}

void setPrice(Label* label, const std::string& price, float room, float scale) {
    if (!label) return;
    label->setString(price);
    // Shrinks but never grows past the given scale: with room 300 and scale 1, a text 400 wide
    // gets 0.75 and one 200 wide stays at 1. The floor of 1 avoids dividing by zero for an empty
    // text.
    label->setScale(std::min(scale, room / std::max(label->getWidth(), 1.f)));
}

std::string packPictureFile(int packIndex) { return format("AlertLayer/Store/pack%d.webp", packIndex + 1); }

Sprite* makePackPicture(int packIndex) {
    Sprite* picture = SpriteUtil::create(packPictureFile(packIndex));
    picture->setScale(backgroundScale());
    return picture;
}

Sprite* makePigLevelBadge(int level, Vec2 pigPlace) {
    Sprite* badge = frameSprite("PigAlert/Lv_bg.png");
    badge->setPosition(pigPlace + px(241, -224));
    badge->addChildAt(make<VLLabelSpriteFrame>(format("lv%d", level), "PigAlert/LvNum/"), centeredIn(badge, px(98)));
    return badge;
}

// Videos

std::string clockText(double seconds, char separator) {
    // Drops the fraction and turns negative times into 0. 3725.9 becomes 3725, shown as
    // "01:02:05". Hours don't wrap into days, so 90000 s reads "25:00:00".
    const int whole = std::max(static_cast<int>(seconds), 0);
    return format("%02d%c%02d%c%02d", whole / kSecondsPerHour, separator, whole / kSecondsPerMinute % 60, separator,
                  whole % kSecondsPerMinute);
}

TextLook greyLook(const LanguageFitNumber& size, float fitWidth) {
    constexpr Color kGrey(162, 162, 162);
    // Scales outline and shadow with the text: at size 130 they are 5 and 6, at 65 they are 2.5
    // and 3.
    const float unit = size.floatValue() / 130;
    return {.size = size,
            .color = kWhite,
            .outline = {{kGrey, 5 * unit}},
            .shadow = {{kGrey, {0, -6 * unit}}},
            .fitWidth = fitWidth};
}

Sprite* makeSpinner(const std::string& frame) {
    Sprite* spinner = frameSprite(frame);
    spinner->runAction(repeatForever(rotateBy(1.3f, 360)));
    return spinner;
}

Node* makeLoadingRow(const std::string& spinnerFrame, Node* text, float gap) {
    return makeRow({makeSpinner(spinnerFrame), text}, gap);
}

void showVideosLeft(Armature* reminder, int count) {
    // A count outside 1 to 10 leaves the badge as it was.
    if (reminder && count >= 1 && count <= kHighestReminder) reminder->play(std::to_string(count), true);
}

// Flights

void flyIcon(Node* layer, const std::string& frame, Vec2 from, Vec2 to, float wait, bool clinks) {
    const Vec2 start = layer->toLocal(from);
    const Vec2 end = layer->toLocal(to);
    Sprite* icon = layer->addChildAt(frameSprite(frame), start, kFlightZOrder);
    icon->setOpacity(0);
    // After its wait an icon takes 0.95 s: 0.05 to appear, 0.8 in flight, 0.1 to fade. Then it
    // removes itself, so the caller has nothing to clean up.
    icon->runAction(sequence(delay(wait), fadeIn(0.05f), bezierTo(0.8f, start + px(400, 350), end + px(400, -300), end),
                             clinks ? call([] { SoundManager::playEffect(SoundEffect::Coins); }) : nullptr,
                             fadeOut(0.1f), removeSelf()));
}

void flyCoins(Node* layer, Vec2 from, Vec2 to) {
    // The waits run from 0 to 0.4 s, so the last coin lands at 1.25 s.
    for (int i = 0; i < kFlyingCoins; ++i) flyIcon(layer, "TopInfoNode/coin.png", from, to, 0.1f * i);
}

void collectCoins(Node* layer, Vec2 from, Vec2 to) {
    flyCoins(layer, from, to);
    // At 0.3 s the first coin is still in the air, as it lands at 0.85 s, so the counters start
    // before any arrives.
    layer->runAction(after(0.3f, [] {
        SoundManager::playEffect(SoundEffect::CoinsFly);
        releaseCounters();
    }));
}

Vec2 worldCenterOf(const Node* node) { return node->toWorld(node->getContentCenter()); }

// Counters

void holdCountersBefore(int coins, int lives) {
    BonusCollectAniDelegate::holdCounters();
    UserData* user = DataManager::currentUser();
    // The balance is read after the grant: 1200 with 200 just granted is held at 1000. Call this
    // only once the coins and lives have been added.
    user->setTempShowCoin(user->getCoin() - coins);
    user->setTempShowLives(user->getLives() - lives);
}

void releaseCounters() { DataManager::currentUser()->setIsShowTemp(false); }

void refreshPigButtonOf(Node* screen) {
    if (auto* home = dynamic_cast<BuildMainLayer*>(screen)) home->getRoomButtonLayer()->refreshButton(nullptr, false);
}

}  // namespace game
