/*
 * Plays a dialogue: up to four characters, a text box, thought clouds and black bands at the top
 * and bottom. init loads the pictures, builds the nodes and shows the current step through
 * refresh; headEntering can then slide everything in from outside. A touch first completes a line
 * that is still being typed and otherwise goes to the next step. After the last step endCallback
 * receives the scenario's ID and the layer removes itself. currentStep selects the step, while
 * isTyping, isEntering and isLocked decide what a touch may do.
 */
#include "game/home/widgets/ScenarioLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/LabelAnimated.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

using enum ScenarioFocus;

// Above the 1 and 2 that zOrderOf gives the characters, so the text box and the skip button cover
// them.
constexpr int kFrontZOrder = 10;
constexpr int kThoughtTag = 0;
constexpr float kMaskHeight = 400;
constexpr float kLineSize = 72;
constexpr float kListenerScale = 0.94f;
constexpr Color kListenerTint{166, 166, 166};
/// The one role whose name needs smaller letters.
constexpr int kLongNamedRole = 4;

/// Who stands in a place; a role of 0 is nobody.
struct Actor {
    int role;
    int picture;
};

/// By the `ScenarioFocus` of their places.
std::array<Actor, 4> actorsOf(const ScenarioStepCfg& step) {
    // The order must match the values of ScenarioFocus, because indexOf turns a place straight
    // into an index here and in roles.
    return {{{step.getRightRole(), step.getRightRoleIndex()},
             {step.getLeftRole(), step.getLeftRoleIndex()},
             {step.getRightRole2(), step.getRightRole2Index()},
             {step.getLeftRole2(), step.getLeftRole2Index()}}};
}

constexpr std::size_t indexOf(ScenarioFocus place) { return static_cast<std::size_t>(place); }
constexpr std::array kPlaces{Left, SecondLeft, Right, SecondRight};

/// The places change sides in a mirrored layout.
bool isOnLeftOfScreen(ScenarioFocus place) { return (place == Left || place == SecondLeft) != isRightToLeft(); }
bool isSecond(ScenarioFocus place) { return place == SecondLeft || place == SecondRight; }

/// Where the lower outer corner of the picture in a place lies.
Vec2 footOf(ScenarioFocus place) {
    // A first place begins outside the screen, 220 units past the left edge or 230 past the right,
    // so the outer part of its picture is cut off. A second place begins inside it.
    const float x =
        isOnLeftOfScreen(place) ? px(isSecond(place) ? 80 : -220) : winSize().width + px(isSecond(place) ? -70 : 230);
    return {x, px(515) + VLResolutionManager::getSafeBottomEdge()};
}

/// Of the two on a side, the first stands in front until a second one speaks.
int zOrderOf(ScenarioFocus place, ScenarioFocus speaker) {
    // The front one gets 2 and the other 1. While Left speaks, secondInFront is false, so Left
    // gets 2 and SecondLeft 1.
    const bool onLeft = place == Left || place == SecondLeft;
    const bool secondInFront = speaker == SecondLeft || (speaker == SecondRight && !onLeft);
    return isSecond(place) == secondInFront ? 2 : 1;
}

std::string storyText(const std::string& key) { return localizedText(key, "Text/ScenarioText/ScenarioText.plist"); }

Node* nameLabelOf(int role) {
    const LanguageFitNumber size = role != kLongNamedRole ? px(72)
                                                          : pxByLanguage(55, {{Lang::SimpleChinese, 60},
                                                                              {Lang::TraditionalChinese, 60},
                                                                              {Lang::Arabic, 48},
                                                                              {Lang::Russian, 40},
                                                                              {Lang::Italian, 48},
                                                                              {Lang::Indonesian, 50}});
    return plainLabel(storyText(format("role_name%d", role)),
                      {.size = size, .outline = {{Color(15, 115, 171), px(5)}}, .fitWidth = px(410)});
}

void popIn(Node* node) {
    // Grows past full size to 1.1 and settles at 1 after 0.4 seconds. It ends at 1 whatever the
    // scale was before, so it suits only nodes that rest at scale 1; the characters do not, and
    // slide instead.
    node->setScale(0.001f);
    node->runAction(sequence(easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1))));
}

/// Puts the node at a start and returns the move back to where it was.
Action* comingFrom(Node* node, Vec2 start) {
    // The target has to be read before the node is moved, or the action would lead to the start
    // itself.
    Action* back = moveTo(0.4f, node->getPosition());
    node->setPosition(start);
    return back;
}

}  // namespace

// Building

bool ScenarioLayer::init(ScenarioCfg* scenario) {
    // Nothing has been built at this point, so a layer whose init failed must not be used.
    if (!scenario) return false;
    scenarioCfg = scenario;
    place(Anchor::Center, winCenter());
    setCascadeOpacity(true);

    // The order matters: the sheets hold the pictures that initUI and the skip button ask for, and
    // refresh fills nodes that initUI makes.
    loadSheets();
    addMasks();
    initUI();
    addSkipButton();
    refresh();
    listenToTouches();
    return true;
}

void ScenarioLayer::loadSheets() {
    frameLoader.load("Scenario/ScenarioLayer", VLTextureFormat::Webp);
    // Goes through all steps in advance, so that placeRoles can change a picture in the middle of
    // the dialogue without loading. A role of 0 has no sheet.
    for (const auto& [number, step] : scenarioCfg->getAllSteps())
        for (const Actor& actor : actorsOf(*step))
            if (actor.role != 0) frameLoader.load(format("Scenario/Role%d", actor.role), VLTextureFormat::Webp);
}

void ScenarioLayer::addMasks() {
    topMask = addChild(make<ColorLayer>(kBlack));
    // Each band is anchored by its inner edge, 400 units from the edge of the screen. headEntering
    // relies on this when it starts the bands at the full height and at 0.
    topMask->place(Anchor::BottomLeft, {0, getHeight() - px(kMaskHeight)});
    bottomMask = addChild(make<ColorLayer>(kBlack));
    bottomMask->place(Anchor::TopLeft, {0, px(kMaskHeight)});
}

void ScenarioLayer::addSkipButton() {
    Node* word = plainLabel(localizedText("Skip", "Text/GuideText/GuideText.plist"), {.size = px(63)});
    Sprite* sign = frameSprite("ScenarioLayer/skip.png");
    sign->setFlippedX(isRightToLeft());
    auto* skip = make<MenuItemLabel>(makeRow({word, sign}, px(16)), [this] { skipAction(); });
    skip->setName("skip");
    const float y = getHeight() - px(134) - VLResolutionManager::getSafeTopEdge();
    skip->place(trailingAnchor(), mirroredIn(this, {getWidth() - px(64), y}));
    addChild(make<Menu>(), kFrontZOrder)->addChild(skip);
}

void ScenarioLayer::initUI() {
    textBox = addChildAt(frameSprite("ScenarioLayer/bg.png"),
                         {getWidth() / 2, px(480) + VLResolutionManager::getSafeBottomEdge()}, kFrontZOrder);
    textBox->setFlippedX(true);
    // The box stays hidden if there is no current step, since refresh then returns without filling
    // it.
    textBox->setVisible(getCurrentStepCfg() != nullptr);

    textLabel = textBox->addChild(LabelAnimated::createWithLocalizationTTF("", px(kLineSize)));
    textLabel->setName("line");
    textLabel->setNormalTextColor(Color(36, 119, 162));
    textLabel->setRedTextColor(Color(229, 51, 122));
    textLabel->setLineKerning(pxByLanguage(5, {{Lang::SimpleChinese, 15}}).floatValue());
    textLabel->setPerfectDimension(px(Size(1427, 370)));
    // The text hangs from the corner where reading starts: x 45 for left to right, 1472 for a
    // mirrored layout.
    textLabel->place(byDirection(Anchor::TopLeft, Anchor::TopRight), px(byDirection(45, 1472), 464));

    Node* nextArrow = textBox->addChildAt(frameSprite("ScenarioLayer/arrow.png"), px(byDirection(1402, 115), 60));
    nextArrow->runAction(repeatForever(moveBy(0.45f, px(0, 20)), moveBy(0.45f, px(0, -20))));

    // The sprites start empty; placeRoles gives them pictures and places at each step.
    for (const ScenarioFocus where : kPlaces) roles[indexOf(where)] = addChild(make<Sprite>());
    for (Sprite*& cloud : clouds) {
        cloud = addChild(frameSprite("ScenarioLayer/cloud.png"));
        // The thought is a child of its cloud and moves and hides with it; placeClouds finds it
        // again by this tag.
        cloud->addChildAt(make<Sprite>(), px(198, 206), 0, kThoughtTag);
        cloud->setVisible(false);
    }
}

// Showing a line

ScenarioStepCfg* ScenarioLayer::getCurrentStepCfg() const {
    // Null means that no step has this number, which refresh and onTouchBegan both check.
    const auto found = scenarioCfg->getAllSteps().find(currentStep);
    return found == scenarioCfg->getAllSteps().end() ? nullptr : found->second.get();
}

void ScenarioLayer::refresh() {
    const ScenarioStepCfg* step = getCurrentStepCfg();
    // Without a step, what was shown last stays.
    if (!step) return;
    textBox->setVisible(true);
    // Must come before placeRoles, which measures the characters at the scale set here.
    highlightSpeaker(*step);
    placeRoles(*step);
    placeClouds(*step);
    // Joined letters cannot appear one by one.
    showLine(*step, !isRightToLeft());
}

void ScenarioLayer::highlightSpeaker(const ScenarioStepCfg& step) {
    const ScenarioFocus speaker = step.getFocus();
    // A focus outside the four places keeps the former highlight, tab and name, and avoids reading
    // past the end of the arrays.
    if (indexOf(speaker) >= roles.size()) return;
    for (const ScenarioFocus where : kPlaces) {
        Sprite* role = roles[indexOf(where)];
        role->setColor(where == speaker ? kWhite : kListenerTint);
        // Set from the background scale each time, not from the present one, so the 0.94 of a
        // listener does not pile up over the steps.
        role->setScale(backgroundScale() * (where == speaker ? 1 : kListenerScale));
        role->setZOrder(zOrderOf(where, speaker));
    }

    // The box has a tab for the name, which goes to the speaker's side.
    const bool tabOnLeft = isOnLeftOfScreen(speaker);
    textBox->setFlippedX(tabOnLeft);
    // The label is made anew for each step, so the former one has to go or the names would lie
    // over each other.
    textBox->removeChild(roleNameLabel);
    roleNameLabel = textBox->addChildAt(nameLabelOf(actorsOf(step)[indexOf(speaker)].role),
                                        {tabOnLeft ? textBox->getWidth() - px(1264) : px(1264), px(562)});
}

void ScenarioLayer::placeRoles(const ScenarioStepCfg& step) {
    for (const ScenarioFocus where : kPlaces) {
        const Actor actor = actorsOf(step)[indexOf(where)];
        Sprite* role = roles[indexOf(where)];
        role->setVisible(actor.role != 0);
        // The new picture has to be set before the size is read below, since pictures may differ
        // in size.
        if (actor.role != 0) role->setPicture(format("Role%d/%d.png", actor.role, actor.picture));

        const bool onLeft = isOnLeftOfScreen(where);
        const Size size = role->getScaledSize();
        role->setFlippedX(!onLeft);
        // The position is the picture's centre, so half its size is added to the foot. With a foot
        // at x -220 and a width of 600 the centre lies at 80; on the right, a foot at 1310 gives
        // 1010. The outer lower corner thus stays put when the scale or the picture changes.
        role->setPosition(footOf(where) + Vec2{onLeft ? size.width : -size.width, size.height} / 2);
    }
}

void ScenarioLayer::placeClouds(const ScenarioStepCfg& step) {
    // Only the two first places can have a thought; 0 means none and hides the cloud.
    for (const auto& [where, thought] :
         {std::pair{Left, step.getLeftRoleThinking()}, std::pair{Right, step.getRightRoleThinking()}}) {
        Sprite* cloud = clouds[indexOf(where)];
        cloud->setVisible(thought != 0);
        if (thought != 0)
            cloud->getChildByTag<Sprite>(kThoughtTag)->setPicture(format("ScenarioLayer/Thingking/%d.png", thought));

        const bool onLeft = isOnLeftOfScreen(where);
        cloud->setFlippedX(!onLeft);
        cloud->setPosition(onLeft ? px(630) : getWidth() - px(660),
                           px(1408) + VLResolutionManager::getSafeBottomEdge());
    }
}

void ScenarioLayer::showLine(const ScenarioStepCfg& step, bool typed) {
    const std::string line = storyText(step.getTextKey());
    // The label shrinks its letters for a long line, and would keep them so.
    textLabel->setString("");
    textLabel->setFontSize(px(kLineSize));
    textLabel->setString(line);
    // While this is set, a touch calls showLine again with typed false, which writes the whole
    // line and clears it, so the touch after that goes on.
    isTyping = typed;
    // The invisible blanks between Thai words take no time to type.
    const float seconds = 0.02f * replaceAll(line, "\u200B", "").size();
    // The time follows the length of the string in bytes at 0.02 seconds each: 50 plain Latin
    // letters take one second, and letters stored in several bytes take longer.
    if (typed) textLabel->animateInTypeWriter(seconds, false, [this] { isTyping = false; });
}

// Playing

void ScenarioLayer::headEntering() {
    // A second call on the way would take the positions of that moment for the resting places. The
    // first call needs the places that refresh has set.
    if (isEntering) return;
    isEntering = true;
    popIn(textBox);
    for (Sprite* cloud : clouds) popIn(cloud);
    topMask->runAction(comingFrom(topMask, {0, getHeight()}));
    bottomMask->runAction(comingFrom(bottomMask, {0, 0}));
    for (const ScenarioFocus where : kPlaces) {
        Sprite* role = roles[indexOf(where)];
        // The start is the resting place reflected in the nearer edge: x 80 comes from -80, and on
        // a layer 1080 wide x 1010 comes from 1150.
        const Vec2 rest = role->getPosition();
        role->runAction(
            easeSineOut(comingFrom(role, {(isOnLeftOfScreen(where) ? 0 : 2 * getWidth()) - rest.x, rest.y})));
    }
    // Slightly longer than the 0.4 seconds of the movements, so touches count only once everything
    // is in place.
    runAction(after(0.5f, [this] { isEntering = false; }));
}

bool ScenarioLayer::onTouchBegan(const Touch&) {
    const ScenarioStepCfg* step = getCurrentStepCfg();
    // A touch is still claimed when it may not do anything, as every path returns true.
    if (isLocked || isEntering || !step) return true;
    if (isTyping)
        showLine(*step, false);
    else
        nextStep();
    return true;
}

void ScenarioLayer::nextStep() {
    // Steps are counted up to and including their number: with four steps, 4 is still shown and 5
    // ends the dialogue. This needs step numbers without gaps, as refresh shows nothing new for a
    // missing one.
    if (++currentStep <= static_cast<int>(scenarioCfg->getAllSteps().size())) return refresh();
    // Called before the removal is started, so the layer still exists while the receiver reacts.
    if (endCallback) endCallback(scenarioCfg->getScenarioID());
    runAction(removeSelf());
}

void ScenarioLayer::skipAction() {
    // Reports the same ID as a dialogue played to its end, so the receiver cannot tell the two
    // apart. It works during typing and entering too; only isLocked holds it back. The layer is
    // not removed here.
    if (!isLocked && endCallback) endCallback(scenarioCfg->getScenarioID());
}

}  // namespace game
