/*
 * Shows one of two pages of a rating prompt, chosen by the flag given to init. The first asks a
 * question: liking leads to a second RateAlert with the request page, disliking ends the prompt.
 * The second page offers to rate now or later. Disliking and rating both mark the user as having
 * rated, while closing or putting it off leaves the mark unset.
 */
#include "game/dialogs/settings/RateAlert.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"

namespace game {
namespace {

// The two x values mirror each other about 786, because the cloud picture is flipped for languages
// read from the right and its text area moves with it.
Vec2 inCloud(float y) { return px(byDirection(995, 577), y); }

}  // namespace

bool RateAlert::init(bool isQuestion, const std::string& source) {
    // Stored before the page is built, as the choice of page and the caption height in addAnswer
    // both depend on it.
    questionStep = isQuestion;
    sourceText = source;
    loadSheets({{"AlertLayer/Other/RateAlert"}, kAlertBaseSheet});
    if (!AlertBase::init()) return false;

    addCloseButton(mirrored(px(1425, 1074)));
    addSprite("RateAlert/cloud.png", centered(px(694)))->setFlippedX(isRightToLeft());
    if (questionStep)
        addQuestion();
    else
        addRequest();
    return true;
}

void RateAlert::addQuestion() {
    using enum VLLanguageType;
    addTitle("FunAlert-title",
             pxByLanguage(118, {{SimpleChinese, 106},
                                {TraditionalChinese, 106},
                                {French, 96},
                                {Italian, 96},
                                {Spanish, 96},
                                {Russian, 96},
                                {Portuguese, 96},
                                {Indonesian, 96}}),
             px(1160));
    addText("FunAlert-text",
            pxByLanguage(65, {{SimpleChinese, 60},
                              {TraditionalChinese, 60},
                              {Spanish, 60},
                              {Russian, 60},
                              {Portuguese, 60},
                              {Indonesian, 55}}),
            710, 360);
    addAnswer(true, "like", "FunAlert-like", pxByLanguage(96, {{Spanish, 85}, {Russian, 85}, {Arabic, 110}}),
              [this] { likeAction(); });
    addAnswer(false, "dislike", "FunAlert-dislike",
              pxByLanguage(96, {{Spanish, 85}, {Russian, 85}, {Portuguese, 85}, {Arabic, 110}}),
              [this] { dislikeAction(); });
}

void RateAlert::addRequest() {
    using enum VLLanguageType;
    addTitle("RateAlert-title", pxByLanguage(118, {{SimpleChinese, 106}, {TraditionalChinese, 106}}), px(1160));
    addSprite("RateAlert/star.png", inCloud(837));
    addText("RateAlert-text",
            pxByLanguage(
                60, {{SimpleChinese, 55}, {TraditionalChinese, 55}, {Italian, 52}, {Russian, 52}, {Indonesian, 50}}),
            665, 230);
    addAnswer(true, "rate", "RateAlert-rate",
              pxByLanguage(96, {{Spanish, 85}, {Russian, 85}, {Portuguese, 86}, {Arabic, 110}}),
              [this] { rateAction(); });
    addAnswer(false, "later", "RateAlert-later", pxByLanguage(96, {{Arabic, 110}}), [this] { laterAction(); });
}

// The width is fixed at 680 to keep the text within the cloud; only the height of the box varies,
// from 230 to 360, because the request page also has to find room for the star.
void RateAlert::addText(const std::string& key, const LanguageFitNumber& size, float y, float height) {
    addLabel(key, {.size = size, .effect = TextEffect::PurpleText, .fitBox = px(Size(680, height))}, inCloud(y));
}

// The agreeing answer is green and stands 347 to one side of the middle, the other is orange and
// stands as far to the opposite side. Each page has one of both, so they do not collide.
void RateAlert::addAnswer(bool agrees, const std::string& name, const std::string& key, const LanguageFitNumber& size,
                          MenuCallback action) {
    TextLook look{.size = size, .lineSpacing = px(-14)};
    if (agrees)
        look.effect = TextEffect::GreenButton;
    else
        look.outline = {Color(222, 84, 1), px(5)};

    auto* button = addButton(name, agrees ? frameOf(Button::Green) : "RateAlert/btn_orange.png",
                             centered(px(209), px(agrees ? 347 : -347)), std::move(action));
    // Read from the left, the caption is lifted by 17 on both pages; read from the right, by 16 on
    // the question page and by 10 on the request page.
    addCaption(button->getNormalImage(), key, look, px(byDirection(17, questionStep ? 16 : 10)));
}

// Nothing is recorded yet: liking the game only opens the request, and the source goes along with
// it.
void RateAlert::likeAction() { goOnWith(make<RateAlert>(false, sourceText)); }

// Sets the same mark as rateAction, so a dislike settles the matter just as a rating does.
void RateAlert::dislikeAction() {
    DataManager::currentUser()->setUserRated(true);
    dismiss();
}

void RateAlert::rateAction() {
    // Set before leaving, so it holds whatever the player then does in the store.
    DataManager::currentUser()->setUserRated(true);
    leaveForTheStore();
}

}  // namespace game
