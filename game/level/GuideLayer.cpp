// The overlay's frame: its dimming, the speaker and her text, the order of the steps, and the touches.

#include "game/level/GuideLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/render/Clips.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/config/GuideCfg.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/LevelLayout.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/LabelAnimated.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr Color kDim(0, 0, 0, 178);
constexpr Color kInk(140, 51, 210);
constexpr Color kMarkedInk(255, 79, 18);
/// The texts are written with this number wherever the host's own belongs.
constexpr std::string_view kNumberMark = "16";
constexpr std::array kUnskippable{GuideID::RandomSpecials, GuideID::SuperCake, GuideID::DoubleMissile,
                                  GuideID::HomeBuild};

constexpr Size kTextRoom{1050, 350};

float fontSize(float alertScale) { return std::floor(px(68 * alertScale)); }

/// The caption and the icon on a plate that grows with the caption.
Node* makeSkipFace() {
    const float captionSize = px(63);
    const float gap = px(16);
    Node* icon = frameSprite("Guide/skip.png");
    Node* caption =
        LabelExt::createWithLocalizationTTF(localizedText("Skip", "Text/GuideText/GuideText.plist"), captionSize);
    auto* row = make<AutoCenterNode>(std::vector{caption, icon}, std::vector{static_cast<int>(gap)});
    const float usualWidth =
        LabelExt::createWithLocalizationTTF("SKIP", captionSize)->getWidth() + icon->getWidth() + gap;

    auto* plate = make<NineSlice>();
    plate->setPicture("Guide/skip_bg.png");
    plate->setCapInsets({px(100), plate->getHeight(), px(2), 0});
    // The plate widens in step with the row, measured against a row with the English word: one
    // 1.25 times as wide gets a plate 1.25 times as wide. A shorter caption keeps the picture's
    // own width.
    plate->setContentSize({plate->getWidth() * std::max(1.f, row->getWidth() / usualWidth), plate->getHeight()});
    plate->setCascadeOpacity(true);
    plate->addChild(row)->place(Anchor::Center, plate->getContentCenter() + px(2, 2));
    return plate;
}

}  // namespace

// No step is shown yet, and the speaker is missing until the first refresh that finds a step. With
// a null cfg there is no step to find.
bool GuideLayer::init(GuideCfg* cfg, float lowerPanelHeight) {
    guideCfg = cfg;
    setContentSize(winSize());
    place(Anchor::Bottom, winSize().at(0.5f, 0));
    setCascadeOpacity(true);
    buildDimming(lowerPanelHeight);
    buildSkipButton();
    listenToTouches();
    return true;
}

void GuideLayer::buildDimming(float lowerPanelHeight) {
    clip = addChild(make<StencilClip>());
    clip->setContentSize(winSize());
    // Inverted, the clip shows the dimming everywhere except where the stencil is drawn, so
    // whatever is put there cuts a hole in it. The threshold leaves out the fainter parts of a
    // stencil picture.
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    clip->setCascadeOpacity(true);
    fullDim = clip->addChild(make<ColorLayer>(kDim));
    lowerDim = clip->addChild(make<ColorLayer>(kDim, Size(getWidth(), lowerPanelHeight)));
    lowerDim->setVisible(false);
}

void GuideLayer::buildSkipButton() {
    Menu* menu = addChild(make<Menu>(), Z::Skip);
    menu->setCascadeOpacity(true);
    skipButton = menu->addChild(make<MenuItemSprite>(makeSkipFace(), nullptr, [this] { skipAction(); }));
    skipButton->setName("skip");
    const Vec2 corner(getWidth() - px(64), getHeight() - px(134) - VLResolutionManager::getSafeTopEdge());
    skipButton->place(trailingAnchor(), mirroredIn(this, corner));
    skipButton->setVisible(std::ranges::count(kUnskippable, getGuideID()) == 0);
}

GuideID GuideLayer::getGuideID() const { return guideCfg ? guideCfg->getGuideID() : GuideID::None; }

// Null before the first step and after the last: with three steps, -1 and 3 both mean that no step
// is showing. nextStep relies on this to tell the start and the end of the guide.
GuideStepCfg* GuideLayer::getCurrentStep() const {
    if (!guideCfg || currentStep < 0 || currentStep >= std::ssize(guideCfg->getAllSteps())) return nullptr;
    return guideCfg->getAllSteps()[currentStep];
}

// The speaker is built late because her label takes its text from a step. She is placed before the
// text is centred, since the text's position depends on the bubble's.
void GuideLayer::refresh(bool textChanged) {
    GuideStepCfg* step = getCurrentStep();
    if (!step) return;
    if (!speaker) buildSpeaker(*step);
    placeSpeaker(*step);
    centerText();
    if (textChanged) showText(*step);

    clearStep();
    lightCells(*step);
    showPointers(*step);
    if (getGuideID() == GuideID::HomeBuild && currentStep >= 2) fullDim->setVisible(false);
    if (!showRoleCallback) return;
    // The dimming changes only inside the loop, so a step without roles leaves it as it is.
    for (int role : step->getAllLightRoles()) {
        showRoleCallback(role);
        dimAroundRoles(true);
    }
}

// The ended step's roles are hidden while currentStep still points to it; after the increment they
// could no longer be looked up.
void GuideLayer::nextStep() {
    const GuideStepCfg* ended = getCurrentStep();
    if (ended && hideRoleCallback) {
        for (int role : ended->getAllLightRoles()) {
            hideRoleCallback(role);
            dimAroundRoles(false);
        }
    }
    ++currentStep;
    // The first step counts as new text. A later one with the same text key as the step before
    // leaves the label alone.
    if (const GuideStepCfg* next = getCurrentStep())
        refresh(!ended || next->getTextKey() != ended->getTextKey());
    else if (guideEndCallback)
        guideEndCallback();
}

void GuideLayer::skipAction() {
    if (!locked && guideEndCallback) guideEndCallback();
}

// The guests layer dims its own part of the screen, so that one guest can stand above it.
void GuideLayer::dimAroundRoles(bool rolesLit) {
    fullDim->setVisible(!rolesLit);
    lowerDim->setVisible(rolesLit);
}

void GuideLayer::buildSpeaker(const GuideStepCfg& step) {
    speaker = addChild(frameSprite("Guide/guide-bg.png"), Z::Speaker);
    bubble = addChild(frameSprite("Guide/text_bg.png"), Z::Speaker);
    bubble->setName("speech");
    bubble->setAnchorPoint(leadingAnchor());
    bubble->setFlippedX(isRightToLeft());

    textLabel = addChild(
        LabelAnimated::createWithLocalizationTTF(step.getLocalizeText(), fontSize(alertScale), 0, HAlign::Center),
        Z::Text);
    textLabel->setPerfectDimension(px(kTextRoom) * alertScale);
    textLabel->setTextColor(kWhite);
    textLabel->setNormalTextColor(kInk);
    textLabel->setRedTextColor(kMarkedInk);
    textLabel->setLineKerning(currentLanguage() == Lang::SimpleChinese ? px(15) : 0);

    pointerArrow = addChild(frameSprite("Guide/arrow.png"), Z::Pointer);
    bubbleArrow = bubble->addChildAt(frameSprite("Guide/text_arrow.png"), mirroredIn(bubble, px(1519, 80)));
    bubbleArrow->setFlippedX(isRightToLeft());
    bubbleArrow->runAction(repeatForever(moveBy(0.45f, px(0, 20)), moveBy(0.45f, px(0, -20))));
    hand = addChild(frameSprite("Guide/hand.png"), Z::Pointer);
    hand->setAnchorPoint(Anchor::TopLeft);
}

// The height is in layout units above the table's lower edge. Without a value the speaker stays
// where she was.
std::optional<float> GuideLayer::speakerHeight(const GuideStepCfg& step) const {
    const GuideID guide = getGuideID();
    if (!isSquatScreen()) {
        const std::array<float, 3> heights{156, guide == GuideID::HomeBuild ? 1092.f : 1292.f, 1592};
        // Head positions 0, 1 and 2 pick 156, 1292 (1092 for HomeBuild) and 1592; others give no
        // height.
        const int position = step.getHeadPos();
        return position >= 0 && position < std::ssize(heights) ? std::optional(heights[position]) : std::nullopt;
    }
    // A squat screen has little room, so the speaker goes wherever she hides least.
    if (guide == GuideID::FirstLevel || isStep(GuideID{4}, 4) || isStep(kRoundLightGuide, 1)) return 80;
    if (guide == GuideID::HomeBuild) return currentStep == 2 ? 1000 : currentStep == 3 ? 850 : 800;
    if (DeviceUtil::isScaleForPad()) return 1506 * alertScale;
    return guide == GuideID::RandomSpecials ? 1286 : 1686;
}

void GuideLayer::placeSpeaker(const GuideStepCfg& step) {
    if (const std::optional<float> height = speakerHeight(step)) {
        // Half the table's height below gameTablePosY is the lower edge. With px at 1 to 1, a
        // position of 600, a height of 400 and a speaker height of 156 put her at 556.
        const Vec2 spot(px(216) / alertScale, gameTablePosY - gameTableHeight / 2 + px(*height));
        speaker->setPosition(mirroredIn(this, spot));
        // The offset is added before mirroring, so in a mirrored layout the bubble lies on the
        // speaker's other side.
        bubble->setPosition(mirroredIn(this, spot + px(151 * alertScale, 0)));
    }
    if (isSquatScreen() && isStep(kRoundLightGuide, 1) && currentLanguage() == Lang::Russian)
        skipButton->setPositionY(skipButton->getPositionY() - px(DeviceUtil::isScaleForPad() ? 130 : 100));
}

// The middle is given in the bubble's space, so it has to be converted while the label hangs on
// the overlay instead.
void GuideLayer::centerText() {
    const Vec2 middle = px(byDirection(650.f, 577.f), 228);
    textLabel->setPosition(textLabel->getParent() == bubble ? middle : toLocal(bubble->toWorld(middle)));
}

void GuideLayer::showText(const GuideStepCfg& step) {
    // Only the first mark is replaced: with a callback that returns 24, "16 cakes" becomes "24
    // cakes". Without a callback the text keeps its number.
    std::string text = step.getLocalizeText();
    if (const size_t mark = text.find(kNumberMark); textNumberCallback && mark != std::string::npos)
        text.replace(mark, kNumberMark.size(), std::to_string(textNumberCallback()));
    // A long text shrinks to its room, and the next one starts from the full size again.
    textLabel->setString({});
    textLabel->setFontSize(fontSize(alertScale));
    textLabel->setString(text);
}

// The text rides on the bubble while that grows, and goes back to the overlay at the end.
void GuideLayer::headEntering() {
    if (!speaker) return;
    const auto popIn = [](Node* node, float scale) {
        node->setScale(0.001f);
        node->setOpacity(0);
        return together(easeSineOut(scaleTo(0.25f, scale)), fadeIn(0.25f));
    };
    speaker->runAction(popIn(speaker, gameBottomScale));
    moveTextTo(bubble);
    // popIn runs while the sequence is being built, so the bubble is tiny and transparent at once
    // and grows only after the delay.
    bubble->runAction(sequence(delay(0.1f), popIn(bubble, alertScale), [this] { moveTextTo(this); }));
}

// The label must come out the same size under either parent. In a bubble scaled to 0.8 it is
// scaled by 1.25, which cancels out, while on the overlay it stays at 1.
void GuideLayer::moveTextTo(Node* holder) {
    textLabel->removeFromParent(false);
    holder->addChild(textLabel, Z::Text);
    // The font is already sized for the bubble's final scale.
    textLabel->setScale(holder == bubble ? 1 / alertScale : 1);
    // Has to follow the change of parent, since the position is worked out for the present one.
    centerText();
}

// The result tells whether the overlay keeps the touch; while locked or without a step it keeps
// them all. Tracking is cleared first, so that an earlier swap cannot carry on into this touch.
bool GuideLayer::onTouchBegan(const Touch& touch) {
    tracking = false;
    const GuideStepCfg* step = getCurrentStep();
    if (locked || !step) return true;
    const bool onTarget = touchInRect(toLocal(touch.location));
    switch (step->getGuideStepType()) {
        case GuideStepType::Tap: nextStep(); return true;
        case GuideStepType::Swap:
            // The swap is followed only if it starts on one of its cells, but the touch is kept
            // either way.
            tracking = onTarget;
            if (tracking && touchBeganCallback) touchBeganCallback(touch);
            return true;
        case GuideStepType::Arrow:
        case GuideStepType::ThreeArrows: return false;
        // A touch on the target is let through to what lies beneath, and one beside it is kept.
        default: return !onTarget;
    }
}

void GuideLayer::onTouchMoved(const Touch& touch) {
    if (!tracking) return;
    // Off the swapped cells the position is not passed on, but touchMovingCallback still runs.
    if (touchMovedCallback && touchInRect(toLocal(touch.location))) touchMovedCallback(touch);
    if (touchMovingCallback) touchMovingCallback();
}

// A touch that ends off the cells is not reported. The tracking flag keeps its value until the
// next touch begins.
void GuideLayer::onTouchEnded(const Touch& touch) {
    if (tracking && touchEndedCallback && touchInRect(toLocal(touch.location))) touchEndedCallback(touch);
}

bool GuideLayer::touchInRect(Vec2 point) const {
    const GuideStepCfg* step = getCurrentStep();
    if (!step) return false;
    const TilePosList& swapped = step->getSwapCandyPos();
    const std::vector<TilePosList>& lit = step->getAllLightPosArray();
    switch (step->getGuideStepType()) {
        case GuideStepType::Swap:
            // A swap has two cells at most, so a step with a longer list accepts no touch, and
            // neither does one with an empty list.
            return swapped.size() <= 2 &&
                   std::ranges::any_of(swapped, [&](const auto& cell) { return isOnCell(point, *cell); });
        // Only the first cell of the first lit group accepts the booster.
        case GuideStepType::UseBooster: return !lit.empty() && !lit[0].empty() && isOnCell(point, *lit[0][0]);
        case GuideStepType::ChooseBooster:
            // Only the size of buttonArea counts here; the centre comes from the callback for the
            // step's booster.
            return buttonArea && boosterPositionCallback &&
                   Rect::around(boosterPositionCallback(step->getGuideBoostID()), buttonArea->size).contains(point);
        case GuideStepType::SlotButton:
        case GuideStepType::SlotDetail:
        case GuideStepType::StartButton: return buttonArea && buttonArea->contains(point);
        default: return false;
    }
}

bool GuideLayer::isOnCell(Vec2 point, const TilePos& cell) const {
    // The square is as large as the cell appears on the overlay: a tile of 60 at a scale of 0.9
    // gives 54. Without tilePositionCallback no point counts as being on a cell.
    const float side = ConstantRes::getTileSize() * gameTileScale;
    return tilePositionCallback && Rect::around(cellPosition(cell.getCell()), {side, side}).contains(point);
}

}  // namespace game
