/*
 * Shows a dark page with six texts and an animated picture, then fades away as a whole. The init
 * builds the texts at their final places, and show starts each from elsewhere and lets it slide
 * home, so the building has to come first. One flag, isBusy, covers both the entrance and the exit
 * and turns taps and the back key away. The order in which texts are added ties them to their rows
 * in the table of entrances.
 */
#include "game/home/widgets/BuildHelpLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "game/ui/AlertBase.h"

namespace game {
namespace {

/// How a text comes in: after a wait, from so many layout units above its place and so many past it.
struct Entrance {
    float wait;
    // A negative number lets the text rise from below.
    float from;
    float past;
    // Starts at a fifth of its height and opens as it moves.
    bool unfolds = false;
};

/// In the order in which the texts are added.
constexpr Entrance kEntrances[]{{0, 200, -30, true}, {0.1f, 200, -30, true}, {0.3f, 100, -20},
                                {0.6f, 100, -20},    {0.9f, -100, 10},       {1.1f, -100, 0}};

void bringIn(Node* text, const Entrance& entrance) {
    // The place given when the text was added is where it must end. The entry {0.3, 100, -20}
    // starts 100 above it, is 20 below it at 0.5 seconds and rests at 0.7.
    const Vec2 rest = text->getPosition();
    text->setPosition(rest + px(0, entrance.from));
    text->setOpacity(0);
    if (entrance.unfolds) text->setScaleY(0.2f);
    text->runAction(
        sequence(delay(entrance.wait),
                 together(easeSineOut(moveTo(0.2f, rest + px(0, entrance.past))), fadeIn(0.2f), scaleTo(0.2f, 1)),
                 easeSineIn(moveTo(0.2f, rest))));
}

}  // namespace

bool BuildHelpLayer::init() {
    dimLayer = addChild(make<ColorLayer>(kBlack.withAlpha(204)));
    container = addChild(make<Layer>());
    // Lets the fade in dismiss reach the texts and the picture, which are the container's
    // children.
    container->setCascadeOpacity(true);
    initUI();
    listenToTouches();
    listenToKeys();
    show();
    return true;
}

void BuildHelpLayer::initUI() {
    const Vec2 middle = getContentCenter();
    const auto addText = [&](const std::string& key, const TextLook& look, float x, float y) {
        // A caption changes sides with its picture.
        container->addChildAt(localizedLabel(key, look), centeredIn(container, y, x));
    };
    const LanguageFitNumber textSize = pxByLanguage(60, {{Lang::Thai, 70}});
    const Size caption = px(Size(620, 180));

    // The higher of two places: with a screen 2560 units high, 2258 from the middle beats 2080
    // from the top, but at 3200 the top wins with 2720 over 2578.
    const float titleY = std::max(middle.y + px(978), getHeight() - px(480));
    addText("BuildHelpLayer-title",
            {.size = pxByLanguage(
                 100, {{Lang::French, 90}, {Lang::German, 90}, {Lang::Italian, 90}, {Lang::Indonesian, 65}}),
             .color = Color(254, 247, 185),
             .outline = {{Color(177, 87, 8), px(6)}},
             .fitBox = px(Size(1500, 170))},
            0, titleY);
    addText(
        "BuildHelpLayer-text1",
        {.size = textSize, .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 21}}), .fitBox = px(Size(1400, 280))},
        0, (middle.y + px(512) + titleY - px(50)) / 2);
    addText("BuildHelpLayer-text2", {.size = textSize, .fitBox = caption}, 0, middle.y + px(30));
    addText("BuildHelpLayer-text3",
            {.size = pxByLanguage(60, {{Lang::Russian, 50}, {Lang::Thai, 70}}), .fitBox = caption}, px(480),
            middle.y - px(645));
    addText("BuildHelpLayer-text4", {.size = textSize, .fitBox = caption}, px(-480), middle.y - px(645));
    // Halfway between the lower edge and a line just beneath the captions.
    addText("GameLayer-skip", {.size = pxByLanguage(80, {{Lang::Thai, 90}})}, 0, (middle.y - px(757)) / 2);
}

void BuildHelpLayer::show() {
    isBusy = true;
    const Entrance* entrance = kEntrances;
    // The table is walked without a check for its end, so it needs a row for every label in the
    // container.
    for (Label* text : container->getChildren<Label>()) bringIn(text, *entrance++);

    if (Node* pictures = effects.skeleton(UISpineFileID::BuildHelp, "BuildHelpAni", Play::Once)) {
        pictures->setScaleX(readingSign());
        container->addChildAt(pictures, getContentCenter() - px(0, 200));
    }
    // The last text waits 1.1 seconds and moves for 0.4, so all are at rest when taps begin to
    // count.
    runAction(after(1.5f, [this] { isBusy = false; }));
    VLEventCenter::sharedInstance()->postEvent(AlertBase::kEventAlertWillShow);
}

void BuildHelpLayer::dismiss() {
    // Stays set for good, so a second tap cannot start the exit again.
    isBusy = true;
    container->runAction(sequence(scaleTo(0.2f, 1.1f), together(fadeOut(0.1f), scaleTo(0.1f, 0.8f))));
    dimLayer->runAction(fadeOut(0.4f));
    // Waits for the dark layer, whose fade of 0.4 seconds outlasts the container's 0.3.
    runAction(sequence(delay(0.4f), removeSelf()));
    VLEventCenter::sharedInstance()->postEvent(AlertBase::kEventAlertWillDismiss);
}

bool BuildHelpLayer::onTouchBegan(const Touch&) {
    if (!isBusy) dismiss();
    // True even while busy, so the page claims the touch although it does nothing with it.
    return true;
}

void BuildHelpLayer::onKeyReleased(KeyEvent& event) {
    event.consume();
    if (event.isBack() && !isBusy) dismiss();
}

}  // namespace game
