/*
 * Lays out a page on personalised ads and waits for the answer to the consent form. The type
 * passed to init changes only the buttons at the bottom. updateConsentsAction merely opens the
 * form; the answer comes back as an event that onEnter subscribes to, and adConsentDidUpdate then
 * either closes the page or leaves it as it is.
 */
#include "game/dialogs/settings/PersonalizedAdsAlert.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/dialogs/settings/SettingsSheet.h"
#include "game/dialogs/settings/TextLink.h"
#include "game/platform/AdManager.h"
#include "game/platform/PlatformEvents.h"
#include "vantrel2d/service/VLResolutionManager.h"

// Without a background the container has no size, so places count from the middle of the screen.

namespace game {
namespace {

constexpr float kColumnWidth = 1380;
constexpr float kMainButtonY = -970;
/// The platform is asked for the new state this long after it has reported an answer.
constexpr float kConsentDelay = 0.1f;

HAlign leadingAlign() { return byDirection(HAlign::Left, HAlign::Right); }

}  // namespace

bool PersonalizedAdsAlert::init(PersonalizedAdsType type) {
    closeOnTapOutside = false;
    loadSheets({kAlertBaseSheet, kSettingsSheet});
    if (!AlertBase::init()) return false;

    addCornerButton();
    addExplanation();
    for (const int number : {1, 2, 3}) addTip(number);
    addButtons(type);
    return true;
}

// Shrinks the page on screens that are short for their width, where the tall column would not fit.
// A ratio of 0.75 gives 0.8, one of 0.6 gives 0.85, and 9:16, which is 0.5625, keeps the full
// size.
float PersonalizedAdsAlert::alertContainerScale() {
    const float ratio = VLResolutionManager::sharedInstance()->getPortraitScreenRatio();
    if (ratio > 0.65f) return 0.8f;
    return ratio > 0.57f ? 0.85f : 1;
}

void PersonalizedAdsAlert::addCornerButton() {
    // Measured from the top edge of the screen and below its safe area, then converted to the
    // menu's own coordinates. The button thus keeps to the corner whatever the container's scale
    // and position are.
    const Vec2 onScreen{px(byDirection(1512, 108)), winSize().height - VLResolutionManager::getSafeTopEdge() - px(128)};
    addButton("close", "SettingAlert/btn_colse.png", alertMenu->toLocal(onScreen), [this] { closeAction(); });
}

void PersonalizedAdsAlert::addExplanation() {
    addLabel("PersonalizedADAlert-Get",
             {.size = pxByLanguage(130, {{Lang::Russian, 100},
                                         {Lang::Spanish, 100},
                                         {Lang::Portuguese, 100},
                                         {Lang::German, 100},
                                         {Lang::French, 100},
                                         {Lang::Italian, 100},
                                         {Lang::Indonesian, 100}}),
              .color = Color(255, 229, 1),
              .outline = {{Color(252, 124, 20), std::trunc(px(5))}},
              .shadow = {{Color(166, 20, 0), px(0, -6)}},
              .fitBox = px(Size(kColumnWidth, 330))},
             px(0, 1015));
    addLabel("PersonalizedADAlert-Order",
             {.size = pxByLanguage(66, {{Lang::Thai, 76}}),
              .color = kWhite,
              .align = leadingAlign(),
              .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 25}, {Lang::TraditionalChinese, 5}}),
              .fitBox = px(Size(kColumnWidth, 660))},
             px(0, 517));
    // Anchored at its leading edge, so the text starts at the side of the column, 1380 / 2 = 690
    // from the middle, and longer translations grow inwards.
    addLabel("PersonalizedADAlert-Help", {.size = px(66), .color = kWhite, .fitWidth = px(kColumnWidth)},
             centered(px(70), px(-kColumnWidth / 2)))
        ->setAnchorPoint(leadingAnchor());
}

void PersonalizedAdsAlert::addTip(int number) {
    // Tips 1, 2 and 3 stand at y -120, -276 and -432.
    const float y = px(-120 - 156 * (number - 1));
    // The check mark is centred 690 - 40 = 650 from the middle on the leading side. The text
    // begins 99 further in, at 551, and is anchored there so that the tips line up whatever their
    // length.
    const float checkX = px(-kColumnWidth / 2 + 40);
    addSprite("SettingAlert/check.png", centered(y, checkX));
    addLabel(format("PersonalizedADAlert-Tip%d", number),
             {.size = px(66),
              .color = kWhite,
              .align = leadingAlign(),
              .lineSpacing = pxByLanguage(-8, {{Lang::Arabic, 0}}),
              .fitBox = px(Size(1300, 150))},
             centered(y, checkX + px(99)))
        ->setAnchorPoint(leadingAnchor());
}

// The way to the form is named "update" for both types. It is the main button for an invitation;
// otherwise it is a text link 210 below a main button that closes the page.
void PersonalizedAdsAlert::addButtons(PersonalizedAdsType type) {
    const auto openForm = [this] { updateConsentsAction(); };
    if (type == PersonalizedAdsType::Invitation) {
        Node* face = addButton("update", frameOf(Button::BigGreen), px(0, kMainButtonY), openForm)->getNormalImage();
        addCaption(face, "PersonalizedADAlert-Update",
                   {.size = pxByLanguage(80, {{Lang::Italian, 70}}),
                    .effect = TextEffect::GreenButton,
                    .lineSpacing = px(-6),
                    .fitBox = px(Size(700, 200))},
                   px(15));
        // Without this return the invitation would get the closing button and the link as well, on
        // top of its own button.
        return;
    }
    Node* face =
        addButton("ok", frameOf(Button::BigGreen), px(0, kMainButtonY), [this] { closeAction(); })->getNormalImage();
    addCaption(face, "BuyResultAlert-button", {.size = px(126), .effect = TextEffect::GreenButton}, px(15));
    LabelExt* link = linkLabel("PersonalizedADAlert-Update", px(60), Color(115, 27, 171));
    link->setOutline(kWhite, px(6));  // purple alone is lost on the dark shadow
    alertMenu->addChildAt(makeButton("update", link, openForm), px(0, kMainButtonY - 210));
}

void PersonalizedAdsAlert::onEnter() {
    AlertBase::onEnter();
    // The event says only that an answer has come. What it was is asked of AdManager in
    // adConsentDidUpdate, after the delay.
    listenLater(this, kAdConsentCallbackEventDidObtain, kConsentDelay, [this] { adConsentDidUpdate(); });
}

// A refusal leaves the page open, so the player can read on, open the form again or close the
// page.
void PersonalizedAdsAlert::adConsentDidUpdate() {
    if (AdManager::isUMPConsentObtainedAndAccepted()) closeAction();
}

void PersonalizedAdsAlert::updateConsentsAction() { AdManager::showUMPConsentOptionsAlert(); }

// Consent closes the page through here too, so the button sound is also heard when no button of
// this page was pressed. dismiss is called directly, without AlertBase::closeAction, which keeps a
// dialog that pushed this page from coming back.
void PersonalizedAdsAlert::closeAction() {
    SoundManager::playButtonEffect();
    dismiss();
}

}  // namespace game
