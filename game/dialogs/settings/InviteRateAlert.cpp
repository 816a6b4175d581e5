/*
 * Builds a prompt with a row of stars and routes the answer. A tap on a star ends in starAction,
 * which stores the count, and refresh derives from that count alone which of the hint, the result
 * text, the grey picture and the two rate buttons can be seen. Both rate buttons share one place
 * and one action, rateAction, which goes on to the store or to the feedback form. refresh uses the
 * nodes without null checks, so init calls it only after everything has been added.
 */
#include "game/dialogs/settings/InviteRateAlert.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/settings/FeedbackAlert.h"

namespace game {
namespace {

constexpr int kTargetsZOrder = -10;
constexpr int kPulseOpacity = 127;
constexpr Color kHintColor{41, 174, 50};
constexpr float kButtonY = 212;

// The name is the only handle on a pulse: starAction finds the outline again by the same string,
// for example "starAni3".
std::string pulseName(int star) { return format("starAni%d", star); }

Node* makePulse(int star) {
    Node* outline = frameSprite("InviteRateAlert/star_dark_outline.png");
    outline->setName(pulseName(star));
    // Runs once before the first round and then at the end of each. Without it the second round
    // would start at scale 1.3 and fully faded, so nothing more would be seen.
    const auto reset = [outline] {
        outline->setOpacity(kPulseOpacity);
        outline->setScale(1);
    };
    reset();
    // One round lasts 1.5 seconds: one of growing and fading together, then a rest of half a
    // second while the outline is invisible.
    outline->runAction(repeatForever(sequence(together(scaleTo(1, 1.3f), fadeOut(1)), delay(0.5f), reset)));
    return outline;
}

LanguageFitNumber rateSize() { return pxByLanguage(110, {{Lang::German, 100}}); }

float captionLift() { return px(byDirection(17, 10)); }

}  // namespace

bool InviteRateAlert::init() {
    loadSheets({{"AlertLayer/Other/InviteRateAlert"}});
    if (!AlertBase::init()) return false;

    addButton("close", "InviteRateAlert/close.png", px(byDirection(1323, 150), 1700), [this] { closeAction(); });
    Menu* targets = containerNode->addChild(make<Menu>(), kTargetsZOrder);
    for (int number = 1; number <= kMaxStars; ++number) addStar(number, targets);

    const Size room = px(Size(1240, 170));
    tapHint = addLabel("InviteRateAlert-tap",
                       {.size = pxByLanguage(66, {{Lang::SimpleChinese, 72},
                                                  {Lang::TraditionalChinese, 72},
                                                  {Lang::French, 60},
                                                  {Lang::German, 60},
                                                  {Lang::Russian, 60}}),
                        .color = kHintColor,
                        .fitBox = room},
                       centered(px(510)));
    // The first key is only a starting value. refresh hides the label while the count is 0, and
    // starAction sets the key of the tapped star before the label is shown.
    resultText = addLabel("InviteRateAlert-text1", {.size = px(100), .color = kHintColor}, centered(px(510)));
    addButtons();
    refresh();
    return true;
}

void InviteRateAlert::addStar(int number, Menu* targets) {
    // Counts places from the left, so that star 1 is always first in reading order. Star 2 stands
    // at x 190 + 272 = 462 when reading from the left, and as fourth from the left at 190 + 272 *
    // 3 = 1006 otherwise.
    const int fromLeft = byDirection(number, kMaxStars + 1 - number);
    const Vec2 place = px(190 + 272 * (fromLeft - 1), 730);
    add(makePulse(number), place);
    addSprite("InviteRateAlert/star_dark.png", place);
    addSprite(format("InviteRateAlert/%d.png", number), place);
    // Added last at the shared place, to cover the dark star and its number once it is visible.
    Node* lit = litStars[number - 1] = addSprite("InviteRateAlert/star.png", place);
    lit->setName("lit");

    auto* target = targets->addChildAt(make<MenuItem>(withClick([this, number] { starAction(number); })), place);
    // The item has no picture of its own, so the area to tap is taken from the lit star.
    target->setContentSize(lit->getContentSize());
    target->setName(format("star%d", number));
}

void InviteRateAlert::addButtons() {
    using enum VLLanguageType;
    rateButton = addRateButton("rate", "InviteRateAlert-rate", rateSize());
    storeRateButton = addRateButton("store", "InviteRateAlert-googlerate",
                                    pxByLanguage(86, {{German, 76},
                                                      {SimpleChinese, 80},
                                                      {TraditionalChinese, 80},
                                                      {French, 80},
                                                      {Spanish, 80},
                                                      {Russian, 80},
                                                      {Portuguese, 80},
                                                      {Arabic, 80}}));
    // A picture and not a button, so nothing can be sent before a star is chosen.
    greyRatePicture = addSprite("InviteRateAlert/btn_rate_grey.png", centered(px(kButtonY)));
    addCaption(greyRatePicture, "InviteRateAlert-rate",
               {.size = rateSize(), .color = kWhite, .outline = {{Color(107, 107, 107), px(5)}}}, captionLift());
}

// Both buttons get the same action. rateAction tells the cases apart by the star count, not by the
// button that was pressed.
Node* InviteRateAlert::addRateButton(const std::string& name, const std::string& key, const LanguageFitNumber& size) {
    auto* button = addButton(name, "InviteRateAlert/btn_long.png", centered(px(kButtonY)), [this] { rateAction(); });
    addCaption(button->getNormalImage(), key, {.size = size, .effect = TextEffect::GreenButton}, captionLift());
    return button;
}

// The pulses go for good at the first tap, as only init makes them. The stars stay active, so a
// later tap can still raise or lower the count.
void InviteRateAlert::starAction(int stars) {
    for (int number = 1; number <= kMaxStars; ++number)
        containerNode->removeChild(containerNode->getChildByName(pulseName(number)));
    starCount = stars;
    resultText->setKey(format("InviteRateAlert-text%d", stars));
    refresh();
}

// With 3 stars the hint and the grey picture go, the result text and the plain rate button show,
// and the stars at index 0 to 2 are lit. With 5 the store button takes the plain one's place, and
// with 0 neither is there.
void InviteRateAlert::refresh() {
    const bool hasChosen = starCount > 0;
    tapHint->setVisible(!hasChosen);
    greyRatePicture->setVisible(!hasChosen);
    resultText->setVisible(hasChosen);
    rateButton->setVisible(hasChosen && starCount < kMaxStars);
    storeRateButton->setVisible(starCount == kMaxStars);
    for (int index = 0; index < kMaxStars; ++index) litStars[index]->setVisible(index < starCount);
}

void InviteRateAlert::rateAction() {
    // Set before the ways part, so that it holds for both. Closing the dialog without pressing a
    // rate button leaves it unset.
    DataManager::currentUser()->setUserRated(true);
    if (starCount == kMaxStars)
        leaveForTheStore();
    else
        goOnWith(make<FeedbackAlert>());
}

}  // namespace game
