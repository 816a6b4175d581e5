/*
 * Builds one of two dialogs on the same panel, chosen once in init() by whether the player has
 * passed all levels. One leads on to a level through playAction(), the other has just a button
 * that closes it. The sheets are loaded before anything is built, because both variants take their
 * pictures from them, while the word pictures are separate localized files that are released by
 * the destructor.
 */
#include "game/home/dialogs/NotEnoughSilverAlert.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/BeginLevelAlert.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "vantrel2d/service/VLLocalizedFile.h"

namespace game {
namespace {

using enum VLLanguageType;

constexpr const char* kLevelWord = "AlertLayer/Build/NotEnoughSilverText/text.webp";
constexpr const char* kNewWord = "AlertLayer/Build/NotEnoughSilverText/new.webp";

}  // namespace

// The class is named because a virtual call in a destructor would not reach a derived override
// anyway.
NotEnoughSilverAlert::~NotEnoughSilverAlert() { NotEnoughSilverAlert::unloadResources(); }

bool NotEnoughSilverAlert::init(bool passAll) {
    loadResources();
    if (!AlertBase::init()) return false;

    addCloseButton(mirrored(px(1425, 1227)));
    addTitle("NotEnoughSilverAlert-title",
             pxByLanguage(94, {{SimpleChinese, 104},
                               {TraditionalChinese, 104},
                               {Russian, 72},
                               {Spanish, 90},
                               {Italian, 86},
                               {Indonesian, 72}}),
             px(1310));
    // passAll matters only in the first case; while levels remain it is ignored.
    if (DataManager::currentUser()->ifAllLevelPassed())
        tellAllPassed(passAll);
    else
        offerNextLevel();
    return true;
}

void NotEnoughSilverAlert::loadResources() { loadSheets({{"AlertLayer/Build/NotEnoughSilverAlert"}, kAlertBaseSheet}); }

void NotEnoughSilverAlert::unloadResources() {
    // One dialog shows just one of the two words, but both are removed, so this need not know
    // which variant was built. The paths are resolved through VLLocalizedFile because the
    // constants name the files before localization.
    for (const char* word : {kLevelWord, kNewWord})
        textures().remove(VLLocalizedFile::sharedInstance()->getLocalizedFile(word, true));
}

void NotEnoughSilverAlert::offerNextLevel() {
    addSprite("NotEnoughSilverAlert/bg.png", centered(px(773)));
    add(AutoLocalizeSprite::create(kLevelWord), px(757, 776));
    // The first number is for languages that are not listed, so French text gets 64 and English
    // 80.
    const LanguageFitNumber size = pxByLanguage(80, {{Spanish, 72},
                                                     {Portuguese, 72},
                                                     {Russian, 56},
                                                     {French, 64},
                                                     {Italian, 60},
                                                     {German, 64},
                                                     {Japanese, 66},
                                                     {Indonesian, 60}});
    addLabel("NotEnoughSilverAlert-text", {.size = size, .effect = TextEffect::Body}, centered(px(380)));
    addButton("play", Button::Green, "NotEnoughSilverAlert-play",
              pxByLanguage(94, {{Portuguese, 90}, {Russian, 76}, {French, 76}, {Spanish, 70}, {Thai, 110}}),
              centered(px(197)), [this] { playAction(); });
}

void NotEnoughSilverAlert::tellAllPassed(bool passAll) {
    addSprite("NotEnoughSilverAlert/bg_2.png", centered(px(803)));
    add(AutoLocalizeSprite::create(kNewWord), px(900, 841));
    // The two messages differ in length, so each has its own sizes; Simplified Chinese gets 66 for
    // one and 68 for the other. The box they must fit is the same.
    const LanguageFitNumber size =
        passAll
            ? pxByLanguage(72, {{SimpleChinese, 66}, {TraditionalChinese, 66}, {Japanese, 66}})
            : pxByLanguage(
                  62, {{Portuguese, 58}, {SimpleChinese, 68}, {TraditionalChinese, 68}, {Russian, 58}, {Italian, 58}});
    addLabel(passAll ? "NotEnoughSilverAlert-passall" : "NotEnoughSilverAlert-newversion",
             {.size = size,
              .effect = TextEffect::Body,
              .lineSpacing = pxByLanguage(-6, {{SimpleChinese, 6}, {Arabic, 0}}),
              .fitBox = px(Size(1260, 200))},
             centered(px(428)));
    addButton("ok", Button::Green, "BuyResultAlert-button", pxByLanguage(110, {{Thai, 120}}), centered(px(197)),
              [this] { closeAction(); });
}

void NotEnoughSilverAlert::playAction() {
    UserData* user = DataManager::currentUser();
    // The unlocked level is capped at the last one that exists: if there were 100 levels, an
    // unlocked level of 101 would open level 100.
    LevelData* level = user->getLevelData(std::min(user->getUnlockLevel(), kGameTotalLevelNum));
    pushAlert(make<BeginLevelAlert>(level, "NotEnoughSilver"));
}

}  // namespace game
