/*
 * Builds the alert shown before a level, animates it in, and runs the tutorial for a booster that
 * the level introduces. PreLevelAlert supplies the level, the booster items and the start of the
 * game; this class adds the layout and the overlay. Once the alert is fully shown, didShow looks
 * for a booster to teach and showGuide lays the overlay on top. Selecting a booster then moves the
 * tutorial on, and endGuide takes the overlay away. The guideLayer pointer is set only while a
 * tutorial runs, and other methods use it to tell.
 */
#include "game/dialogs/level/BeginLevelAlert.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/LevelRewards.h"
#include "game/data/player/LevelData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/home/BuildMainLayer.h"
#include "game/level/GuideLayer.h"
#include "game/ui/AutoCenterNode.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "game/ui/PropMenuItem.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

using enum Lang;

constexpr Sheet kGuideSheet{"Guide/GuideLayer"};
constexpr int kGuideZOrder = 9999;

GuideID guideOf(BoostID booster) {
    switch (booster) {
        case BoostID::RandomSpecials: return GuideID::RandomSpecials;
        case BoostID::SuperCake: return GuideID::SuperCake;
        case BoostID::DoubleMissile: return GuideID::DoubleMissile;
        default: return GuideID::None;
    }
}

/// Hides a node, and gives the action that brings it back.
Action* popUp(Node* node, float wait) {
    // The node is hidden at once, not when the action starts, so the returned action must be run
    // or the node stays invisible.
    node->setOpacity(0);
    node->setScale(0.0001f);
    return sequence(delay(wait), together(fadeIn(0.2f), easeBackOut(scaleTo(0.2f, 1))));
}

/// Lets the reward's label swing on its pin.
void swing(Node* label) {
    const Vec2 pin{0.18f, 1};
    // Moving the anchor alone would make the label jump, so its position moves by the same share
    // of its size. From a centred anchor the shift is (-0.32, 0.5), which for a 100 by 50 label is
    // 32 left and 25 up.
    const Vec2 shift = pin - label->getAnchorPoint();
    label->place(pin, label->getPosition() + label->getContentSize().at(shift.x, shift.y));
    // The turns of 10, -15 and 5 add up to zero, so the label ends at the angle it began with.
    label->runAction(sequence(rotateBy(0.2f, 10), rotateBy(0.2f, -15), rotateBy(0.2f, 5)));
}

}  // namespace

bool BeginLevelAlert::init(LevelData* level, const std::string& /*from*/) {
    // The base goes first because the layout below reads levelData and the difficulty.
    if (!PreLevelAlert::init(level)) return false;
    initUI();
    return true;
}

void BeginLevelAlert::loadResources() {
    PreLevelAlert::loadResources();
    loadSheets({kGuideSheet, kTargetSheet});
}

Node* BeginLevelAlert::getBGNode() { return makePanel(1.35f, difficulty); }

// Layout

void BeginLevelAlert::initUI() {
    addLevelTitle(px(isChinese() ? 1597.74f : byDirection(1602.39f, 1593.09f)), px(byDirection(1632.15f, 1613.55f)),
                  px(1543.8f));
    addCloseButton(mirrored(px(1425, 1525.2f)), difficulty);
    addTargets();
    addLabel("FailAlert-booster", {.size = pxByLanguage(80, {{French, 72}}), .effect = bodyEffect(difficulty)},
             centered(px(904)));
    addBoosters(px(635), px(413));
    // The items exist only after addBoosters, so the callbacks are attached here.
    for (PropMenuItem* item : boosterItems) item->selectedCallback = [this](BoostID id) { whenPropSelected(id); };

    // A level that teaches a booster gets the plain play button even when a video is on offer. On
    // the video path playLabel stays null.
    if (findTaughtBooster() == BoostID::None && isVideoOnOffer()) {
        addPlayAndWatch(px(264), [this] { beginAction(); });
    } else {
        addPlayButton();
    }
    // The reward is shown only on harder levels that have not earned a star yet.
    if (difficulty != LevelDifficulty::Normal && levelData->getLevelStars() < 1) addCoinReward();
}

void BeginLevelAlert::addTargets() {
    // The background is added before the configuration is checked, so it is there even when no
    // targets can be shown.
    addSprite(gradedPicture("BeginLevelAlert/target_bg_", difficulty), centered(px(1200)));
    const LevelCfg* cfg = levelData->getLevelCfg();
    if (!cfg) return;
    const std::vector<Node*> icons =
        makeTargets(cfg->getAllTargetItemMap(), difficulty,
                    {.scale = 1.2f, .outline = 6, .countInset = 84, .mirroredCountX = -5, .countY = 26});
    add(makeSpacedRow(icons, px(icons.size() == 3 ? 338 : 383), px(1200)), centered(px(1195)));
}

void BeginLevelAlert::addPlayButton() {
    Sprite* face = frameSprite(frameOf(Button::BigGreen));
    const LanguageFitNumber size = pxByLanguage(
        130, {{SimpleChinese, 120}, {TraditionalChinese, 120}, {Russian, 120}, {German, 120}, {Thai, 140}});
    playLabel = addCaption(face, "BeginLevelAlert-play", {.size = size, .effect = TextEffect::GreenButton},
                           px(isChinese() ? 15 : byDirection(28, 0)));
    alertMenu->addChildAt(makeButton(
                              "play", face, [this] { beginAction(); }, true),
                          centered(px(264)));
}

void BeginLevelAlert::addCoinReward() {
    const TextLook::Outline outline{Color(18, 93, 184), px(5)};
    const LanguageFitNumber size =
        pxByLanguage(60, {{Italian, 48}, {Spanish, 48}, {Portuguese, 48}, {French, 48}, {German, 55}, {Thai, 70}});
    // Everything that is not Hard gets the Hell amount, which works because initUI has already
    // ruled out Normal.
    const int amount = difficulty == LevelDifficulty::Hard ? kHardLevelRewardCoin : kHellLevelRewardCoin;
    const std::pair<Node*, Vec2> parts[] = {
        {frameSprite("BeginLevelAlert/coin.png"), px(132, 122)},
        {localizedLabel("BeginLevelAlert-reward", {.size = size, .outline = outline, .fitWidth = px(240)}),
         px(175, 230)},
        {numberLabel(amount, {.size = px(72), .outline = outline}), px(247, 151)},
    };
    coinRewardNode = addSprite("BeginLevelAlert/coin_bg.png", mirrored(px(140, 1069.5f)));
    coinRewardNode->setName("coinReward");
    // The parts are tilted one by one, while the node that carries them stays upright; swing turns
    // that node.
    for (const auto& [part, point] : parts) coinRewardNode->addChildAt(part, point)->setRotation(-10);
}

void BeginLevelAlert::reloadLevelTitle() {
    // The old title goes first, so calling this again does not stack a second one on it.
    if (levelTitleNode) levelTitleNode->removeFromParent();
    std::vector<Node*> words{AutoLocalizeSprite::createWithSpriteFrameName("BeginLevelAlert/level.png"),
                             make<VLLabelSpriteFrame>(std::to_string(getLevelID()), "BeginLevelAlert/LevelNum/")};
    if (isChinese()) words.push_back(AutoLocalizeSprite::createWithSpriteFrameName("BeginLevelAlert/level2.png"));
    const float gap = pxByLanguage(20, {{SimpleChinese, 27}, {TraditionalChinese, 27}, {Russian, 22}}).floatValue();
    levelTitleNode = add(makeRow(words, gap), centered(px(1911)));
    levelTitleNode->setScale(byLanguage(1.f, {{Russian, 0.91f}}));
}

void BeginLevelAlert::onEnter() {
    PreLevelAlert::onEnter();
    listen(this, kNotificationChangeLanguage, [this] { refreshUIWhenLanguageChanged(); });
}

void BeginLevelAlert::refreshUIWhenLanguageChanged() {
    // There is no label when the play and watch buttons were built, hence the check.
    if (playLabel) playLabel->setPositionY(playLabel->getParent()->getHeight() / 2 + px(isChinese() ? 10 : 28));
}

// Coming and going

void BeginLevelAlert::showInNode(Node* node, Animation how) {
    if (!node || isAnimating()) return;
    // The base builds the pop, and the extras then hide their nodes and bring them back with a
    // delay.
    if (how == Animation::Pop) {
        PreLevelAlert::showInNode(node, how);
        popInExtras();
        return;
    }
    // Only the pop has a sound.
    setTag(alertTag());
    // This skips PreLevelAlert and goes straight to VLAlertBase, so the tag and the event are
    // handled here.
    VLAlertBase::showInNode(node, how);
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

void BeginLevelAlert::popInExtras() {
    // Each item starts 0.05 seconds after the one before: 0.07, 0.12, 0.17.
    for (int i = 0; PropMenuItem * item : boosterItems) item->runAction(popUp(item, 0.07f + 0.05f * i++));
    // The swing waits for the pop to finish, since both change the same node.
    if (coinRewardNode) coinRewardNode->runAction(sequence(popUp(coinRewardNode, 0.12f), callWithTarget(swing)));
}

void BeginLevelAlert::didShow() {
    PreLevelAlert::didShow();
    const BoostID taught = findTaughtBooster();
    // The flag limits the tutorial to one per alert, should didShow run again.
    if (!isGuideShown && taught != BoostID::None) showGuide(taught);
}

void BeginLevelAlert::beginAction() {
    if (requireLife()) startGame(false);
}

void BeginLevelAlert::willStartGame() {
    // The scroll position is saved only if the parent is the home layer; under other parents the
    // cast gives null.
    if (auto* home = dynamic_cast<BuildMainLayer*>(getParent())) home->saveContentOffsetX();
}

void BeginLevelAlert::closeAction() {
    hideUnlockTips();
    PreLevelAlert::closeAction();
}

void BeginLevelAlert::onKeyReleased(KeyEvent& event) {
    // Keys are ignored during the tutorial, so the back key cannot close the alert beneath the
    // overlay.
    if (!guideLayer) PreLevelAlert::onKeyReleased(event);
}

// The tutorial

BoostID BeginLevelAlert::findTaughtBooster() const {
    // The order settles which booster is taught if a level introduces more than one.
    for (const BoostID booster : {BoostID::RandomSpecials, BoostID::DoubleMissile, BoostID::SuperCake}) {
        if (isTaughtHere(booster)) return booster;
    }
    return BoostID::None;
}

void BeginLevelAlert::showGuide(BoostID booster) {
    // An overlay without steps would never end, and would swallow every touch.
    GuideCfg* cfg = DataConfig::shareInstance()->getGuideCfg(guideOf(booster));
    if (!cfg) return;
    for (PropMenuItem* item : boosterItems) {
        // The tutorial for RandomSpecials marks all the items, the others only their own.
        if (booster != BoostID::RandomSpecials && booster != item->getBoostID()) continue;
        item->setToGuide(true);
        item->setUnselectAble(false);
    }

    const float scale = alertContainerScale();
    guideLayer = make<GuideLayer>(cfg, 0.f);
    // The overlay is a child of the alert and not of the scaled panel, so the panel's measures are
    // multiplied by its scale.
    guideLayer->setGameTablePosY(winCenter().y - px(150) * scale);
    guideLayer->setGameTableHeight(containerNode->getHeight() / 2 * scale);
    guideLayer->setGameBottomScale(scale);
    guideLayer->setAlertScale(scale);
    // The callbacks must be in place before refresh is called below.
    guideLayer->guideEndCallback = [this] { endGuide(); };
    guideLayer->boosterPositionCallback = [this](BoostID id) { return getItemPosInWorld(id); };
    guideLayer->refresh(true);
    guideLayer->setOpacity(0);
    guideLayer->runAction(fadeIn(0.2f));
    guideLayer->headEntering();
    addChild(guideLayer, kGuideZOrder);
    guideLayer->lock();
    // Touches are held back for 0.4 seconds, beyond the fade of 0.2. The lambda keeps its own
    // pointer because endGuide may have cleared the member by then, and the action runs on the
    // overlay itself.
    guideLayer->runAction(after(0.4f, [overlay = guideLayer] { overlay->unlock(); }));
    isGuideShown = true;
}

void BeginLevelAlert::whenPropSelected(BoostID /*booster*/) {
    hideUnlockTips();
    if (guideLayer) guideLayer->nextStep();
}

void BeginLevelAlert::endGuide() {
    // The member is cleared first. A second call then finds no overlay to fade, and
    // whenPropSelected no longer asks for a next step while the items are selected below.
    if (GuideLayer* overlay = std::exchange(guideLayer, nullptr)) {
        overlay->runAction(sequence(fadeOut(0.2f), removeSelf()));
        // The overlay lives on for the fade, so it is locked until it is removed.
        overlay->lock();
    }
    // The three unlock together, so one tutorial hands out all of them.
    for (PropMenuItem* item : boosterItems) item->select();
}

Vec2 BeginLevelAlert::getItemPosInWorld(BoostID booster) const { return getBoosterItem(booster)->getWorldPosition(); }

}  // namespace game
