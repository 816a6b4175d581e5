/*
 * Builds one of two faces of the same dialog: an offer whose main button opens the store, or a
 * reward that grants unlimited lives time. init picks the face from its argument and keeps the
 * choice in rewardMode, which later decides what closing does and whether the title texture is
 * dropped. A claim holds the counters if the parent can play a flight, then grants, marks, saves,
 * starts the flight and leaves, in that order.
 */
#include "game/dialogs/settings/UpdateAlert.h"

#include <cmath>

#include "engine/core/BuildSettings.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextureCache.h"
#include "game/app/SoundManager.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/widgets/BonusCollectAniDelegate.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/service/VLLocalizedFile.h"

namespace game {
namespace {

constexpr const char* kTitleFile = "AlertLayer/Other/title.webp";
// In seconds: 30 * 60 = 1800. The dialog shows this length as a fixed picture, 30m.png, so a
// change here does not change what the player sees.
constexpr int kRewardSeconds = 30 * 60;
constexpr float kTextWidth = 1260;

}  // namespace

UpdateAlert::~UpdateAlert() {
    // The title picture is used by addOffer alone, so the reward face has no such texture to drop.
    if (!rewardMode) textures().remove(VLLocalizedFile::sharedInstance()->getLocalizedFile(kTitleFile, false));
}

bool UpdateAlert::init(bool isReward) {
    // Set ahead of AlertBase::init, because the destructor reads it even when that call fails.
    rewardMode = isReward;
    loadSheets({{"AlertLayer/Other/UpdateAlert"}});
    if (!AlertBase::init()) return false;

    if (rewardMode)
        addReward();
    else
        addOffer();
    return true;
}

void UpdateAlert::addOffer() {
    using enum VLLanguageType;
    // byDirection mirrors the top row: the title at 474 with the close button at 1418, or the
    // title at 1098 with the button at 185. Move both pairs together, or the two may overlap in
    // one reading direction.
    add(AutoLocalizeSprite::create(kTitleFile), px(byDirection(474, 1098), 1790));
    addButton("close", "UpdateAlert/btn_close.png", px(byDirection(1418, 185), 1800), [this] { closeAction(); });
    addLabel("UpdateAlert-text1",
             {.size = px(72),
              .color = Color(186, 86, 6),
              .lineSpacing = pxByLanguage(0, {{SimpleChinese, 20}}),
              .fitBox = px(Size(kTextWidth, 230))},
             centered(px(1565)));
    addSprite("UpdateAlert/photo1.png", centered(px(1105)));

    // The corners around the 10 by 10 patch at (76, 125) keep their size while the box grows to
    // 1178 by 308. The two pictures that follow share its middle height of 568.
    add(make<NineSlice>("UpdateAlert/content_bg.png", px(Rect(76, 125, 10, 10)), px(Size(1178, 308))),
        centered(px(568)));
    addSprite("UpdateAlert/life.png", px(713, 568));
    addSprite("UpdateAlert/30m.png", px(920, 568));
    // The sizes per language are a start; addMainButton also limits the caption to a width of 450.
    addMainButton("update", "UpdateAlert-update",
                  pxByLanguage(72, {{SimpleChinese, 82},
                                    {TraditionalChinese, 82},
                                    {Russian, 52},
                                    {Spanish, 60},
                                    {German, 65},
                                    {French, 65},
                                    {Italian, 64},
                                    {Thai, 82}}),
                  centered(px(260)), [this] { updateAction(); });
}

void UpdateAlert::addReward() {
    using enum VLLanguageType;
    addLabel("UpdateAlert-thanks",
             {.size = px(100), .color = Color(153, 71, 5), .outline = {{Color(251, 227, 182), std::trunc(px(8))}}},
             centered(px(1702)));
    addLabel("UpdateAlert-content",
             {.size = pxByLanguage(62, {{Spanish, 58},
                                        {Portuguese, 58},
                                        {SimpleChinese, 72},
                                        {TraditionalChinese, 72},
                                        {Arabic, 72},
                                        {Thai, 72}}),
              .color = Color(185, 86, 6),
              .align = byDirection(HAlign::Left, HAlign::Right),
              .lineSpacing = pxByLanguage(10, {{SimpleChinese, 40}}),
              .letterSpacing = pxByLanguage(0, {{SimpleChinese, 5}}),
              .fitBox = px(Size(kTextWidth, 740))},
             centered(px(1246)));
    addSprite("UpdateAlert/photo2.png", px(400, 523));
    // Kept because claimAction starts the flight of the lives from this picture. The offer face
    // leaves the pointer null, and does not reach claimAction.
    livesIcon = addSprite("UpdateAlert/life.png", px(1011, 513));
    addSprite("UpdateAlert/30m.png", px(1228, 513));
    addMainButton("claim", "DailyBonusAlert-claim",
                  pxByLanguage(82, {{SimpleChinese, 90}, {TraditionalChinese, 90}, {Arabic, 90}, {Thai, 95}}),
                  px(1108, 272), [this] { claimAction(); });
}

void UpdateAlert::addMainButton(const std::string& name, const std::string& key, const LanguageFitNumber& size,
                                Vec2 point, MenuCallback action) {
    // The caption is put on the button's normal image, not on the dialog, so it belongs to the
    // button's face.
    Node* face = addButton(name, "UpdateAlert/btn.png", point, std::move(action))->getNormalImage();
    // Turns a height of 116 from the bottom of the face into an offset from its middle: a face 200
    // high gives 116 - 100 = 16.
    addCaption(face, key, {.size = size, .effect = TextEffect::GreenButton, .fitWidth = px(450)},
               px(116) - face->getHeight() / 2);
}

void UpdateAlert::updateAction() {
    // The touch is recorded and saved before the store opens, since the app may go to the
    // background at that point.
    DataManager::sharedAppInfo()->getAppUpdate()->didTouchUpdateShowStore();
    DataManager::saveAppData();
    VLAppHelper::showStore(settings::kAppID, "");
}

void UpdateAlert::claimAction() {
    SoundManager::playButtonEffect();
    // Only a flight lets the counters go on, so they are held only where one can take place.
    auto* screen = dynamic_cast<BonusCollectAniDelegate*>(getParent());
    // A parent of another type gives a null screen: the reward is still granted, just without a
    // flight. The hold comes before the grant, so that the counters do not run ahead of the
    // flight.
    if (screen) BonusCollectAniDelegate::holdCounters();

    // The lives and the mark that the bonus is claimed go into the same save, so neither is stored
    // without the other.
    DataManager::currentUser()->rewardUnlimitedLivesTime(kRewardSeconds);
    DataManager::sharedAppInfo()->getAppUpdate()->didClaimBonus();
    DataManager::saveDataManager();

    // Started before leave, while livesIcon is still part of a shown dialog.
    if (screen) screen->playCollectAni(livesIcon, CollectAniType::Lives, true);
    leave();
}

void UpdateAlert::closeAction() {
    // claimAction leaves by itself, so AlertBase::closeAction is not called as well.
    if (rewardMode)
        claimAction();
    else
        AlertBase::closeAction();
}

}  // namespace game
