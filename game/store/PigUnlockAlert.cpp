/*
 * Lays out the announcement of a piggy bank: its picture with a level badge, a title, two lines of
 * text and one button that closes it. The wording follows from the last-level flag and from how
 * often a bank has been bought, while heights are chosen by screen shape.
 */
#include "game/store/PigUnlockAlert.h"

#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/store/StoreParts.h"

namespace game {

bool PigUnlockAlert::init(bool atLastLevel) {
    loadSheets({kPigSheet, kAlertBaseSheet});
    closeOnTapOutside = false;
    if (!AlertBase::init()) return false;

    const PigData* bank = DataManager::currentUser()->getPigData();
    // Gives a place on the window's vertical middle line, with one height for phones and another
    // for pads.
    const auto at = [](float y, float onPad) { return winCenter() + px(0, isPadScreen() ? onPad : y); };
    add(effects.armature(UIAnimationID::PigExplodeEffect, "Ready", Play::Once), at(150, 260));
    containerNode->addChild(makePigLevelBadge(bank->getPigDisplayLevel(), at(150, 260)));
    addSprite("PigAlert/unlock_bg.png", at(850, 850));
    const float titleY = isChinese() ? 937 : byDirection(945, 926);
    addLabel("PigAlert-title", {.size = px(120), .effect = TextEffect::PurpleTitle, .fitWidth = px(840)},
             at(titleY, titleY));

    addLabel(atLastLevel ? "PigUnlockAlert-full" : "PigUnlockAlert-get",
             {.size = pxByLanguage(90, {{Lang::Spanish, 75},
                                        {Lang::Portuguese, 75},
                                        {Lang::French, 75},
                                        {Lang::Russian, 75},
                                        {Lang::Italian, 75},
                                        {Lang::German, 75}})},
             at(-470, -350));
    // A first bank gets "get" with "text", a later one "get" with "add", and one at the last level
    // "full" with "text", however many were bought before.
    const bool hasGrown = !atLastLevel && bank->getPigBuyedTimes() > 0;
    addLabel(
        hasGrown ? "PigUnlockAlert-add" : "PigUnlockAlert-text",
        {.size = px(72), .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 21}}), .fitBox = px(Size(1400, 320))},
        at(-710, -590));

    Sprite* face = makeButtonFace(Button::BigGreen, "PigUnlockAlert-great", pxByLanguage(125, {{Lang::Japanese, 105}}));
    alertMenu->addChildAt(makeButton(
                              "ok", face, [this] { closeAction(); }, true),
                          at(-1072, -942));
    return true;
}

// The alert has no panel of its own, so a plain node of the window's size takes that place.
Node* PigUnlockAlert::getBGNode() { return makeWindowSizedNode(); }

}  // namespace game
