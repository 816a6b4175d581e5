/*
 * Lays out a list of tick boxes with a submit and a cancel button. Rows are numbered from 1, and
 * that number yields a row's height, its node name and its text key. The boxes keep their own
 * state; submit and cancel both end in closeAction without reading it.
 */
#include "game/dialogs/settings/FeedbackAlert.h"

#include <array>

#include "engine/core/Text.h"

namespace game {
namespace {

// The position here fixes the choice number, so the order has to match the texts
// "FeedbackAlert-text1" to "FeedbackAlert-text6". A further entry adds a row by itself but needs
// its own text and space above the buttons.
constexpr std::array kCategories{"Graphic", "Level", "Sound", "AD", "NotEnoughRoom", "Hard"};

MenuItem* boxState(const char* frame) { return make<MenuItemSprite>(frameSprite(frame), nullptr); }

}  // namespace

std::string FeedbackAlert::getFeedbackString(int choice) {
    // Choice 4 reads index 3 and gives "AD"; 0 and 7 fall outside the range and give an empty
    // string.
    return choice >= 1 && choice <= std::ssize(kCategories) ? kCategories[choice - 1] : "";
}

bool FeedbackAlert::init() {
    using enum VLLanguageType;
    // Loaded before the layout, since the boxes in addChoice take their pictures from sprite
    // sheets.
    loadSheets({{"AlertLayer/Other/FeedbackAlert", VLTextureFormat::PvrZ}, kAlertBaseSheet});
    if (!AlertBase::init()) return false;

    addLabel("FeedbackAlert-title",
             {.size = pxByLanguage(82, {{SimpleChinese, 76},
                                        {TraditionalChinese, 76},
                                        {Italian, 90},
                                        {German, 90},
                                        {Spanish, 90},
                                        {Portuguese, 90},
                                        {Arabic, 90},
                                        {Japanese, 72},
                                        {Indonesian, 68}}),
              .effect = TextEffect::Title,
              .fitWidth = px(1080)},
             centered(px(1710)));
    addCloseButton(mirrored(px(1411, 1699)));
    for (int choice = 1; choice <= std::ssize(kCategories); ++choice) addChoice(choice);
    addButton("submit", Button::Green, "FeedbackAlert-submit",
              pxByLanguage(104, {{French, 86}, {German, 86}, {Russian, 86}}), centered(px(233), px(340)),
              [this] { submitAction(); });
    addButton("cancel", Button::Red, "FeedbackAlert-cancel", pxByLanguage(104, {{Italian, 92}, {German, 92}}),
              centered(px(233), px(-340)), [this] { closeAction(); });
    return true;
}

Node* FeedbackAlert::getBGNode() { return makeBackground("AlertBG/SettingsAlertBG.webp", 2.2f); }

void FeedbackAlert::addChoice(int choice) {
    using enum VLLanguageType;
    // The first row lies at 1415 and each further one 174 lower, so the sixth is at 545, still
    // above the buttons at 233.
    const float y = 1415 - 174 * (choice - 1);
    // The toggle swaps its two pictures by itself, so the click handler has nothing to do. Boxes
    // are independent of each other, and several can be ticked.
    auto* box = make<MenuItemToggle>(boxState("FeedbackAlert/unchoose.png"), boxState("FeedbackAlert/choose.png"),
                                     withClick([] {}));
    box->setName(format("choice%d", choice));
    box->setCascadeOpacity(true);
    alertMenu->addChildAt(box, mirrored(px(213, y)));

    addLabel(format("FeedbackAlert-text%d", choice),
             {.size = pxByLanguage(90, {{German, 80},
                                        {Russian, 80},
                                        {SimpleChinese, 84},
                                        {TraditionalChinese, 84},
                                        {French, 84},
                                        {Italian, 84},
                                        {Japanese, 84}}),
              .effect = TextEffect::Body,
              .fitWidth = px(1060)},
             mirrored(px(329, y)))
        ->setAnchorPoint(leadingAnchor());
}

}  // namespace game
