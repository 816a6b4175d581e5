/*
 * Lays out the bar with the hammer buttons and passes what happens on them to its owner. init
 * builds the buttons and lists them for the other methods. The owner then sets the buy and select
 * callbacks and calls reloadItemMenu, which gives them to the buttons. A tap on a locked button
 * comes back to the bar itself, which shows one tip at a time above that button.
 */
#include "game/level/GameBottomLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/SoundManager.h"
#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/level/GameData.h"
#include "game/level/LevelLayout.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/PropMenuItem.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

enum class Z { Menu = 10, Tip = 11 };

}  // namespace

bool GameBottomLayer::init(GameData* run) {
    gameData = run;
    // GameLayer places the bar by its bottom anchor, so the anchor has to count.
    setIgnoreAnchor(false);
    setCascadeOpacity(true);
    setContentSize({winSize().width, px(284)});

    auto* menu = addChild(make<Menu>(), Z::Menu);
    // The safe bottom edge lifts the buttons by px(24) at most: an edge of px(40) still adds only
    // px(24).
    const float y = px(isSquatScreen() ? 138 : 168) + std::min(VLResolutionManager::getSafeBottomEdge(), px(24));
    const auto addItem = [&](BoostID booster, float x) {
        auto* item = menu->addChildAt(make<PropMenuItem>(booster), centeredIn(this, y, x), 0, booster);
        // A button that could not be added stays out of the list, so getPropMenuItem gives null
        // for its booster.
        if (!item) return;
        item->setScale(PropMenuItem::kInLevelScale);
        item->lockedCallback = [this](BoostID locked) { showUnlockTips(locked); };
        items.push_back(item);
    };
    addItem(BoostID::Hammer, -px(152));
    addItem(BoostID::CrossHammer, px(152));
    return true;
}

void GameBottomLayer::reloadItemMenu() {
    for (PropMenuItem* item : items) {
        item->buyCallback = buyItemCallback;
        item->selectedCallback = selectItemCallback;
        item->reload();
    }
}

PropMenuItem* GameBottomLayer::getPropMenuItem(BoostID booster) const {
    const auto found = std::ranges::find(items, booster, &PropMenuItem::getBoostID);
    return found == items.end() ? nullptr : *found;
}

void GameBottomLayer::showUnlockTips(BoostID booster) {
    const PropCfg* cfg = DataConfig::shareInstance()->getPropCfg(booster);
    if (!gameData || !gameData->isBoardOpen() || !cfg) return;
    // The pointer is cleared along with the removal, so it is not left on the old tip if the
    // method returns early below.
    removeChild(std::exchange(unlockTipsSprite, nullptr));
    const PropMenuItem* item = getPropMenuItem(booster);
    if (!item) return;

    Sprite* tip = addChildAt(frameSprite("PropMenuItem/bg_tips.png"), item->getPosition() + px(0, 230), Z::Tip);
    tip->setName("unlockTip");
    const std::string text = uiText("BeginLevelAlert-unlocktip1") + " " + std::to_string(cfg->getUnlockLevel()) + " " +
                             uiText("BeginLevelAlert-unlocktip2");
    const TextLook look{.size = pxByLanguage(50, {{Lang::French, 40}}),
                        .effect = TextEffect::Body,
                        .fitWidth = tip->getWidth() - px(70)};
    tip->addChildAt(plainLabel(text, look), {tip->getWidth() / 2, px(115)});
    // The tip goes after 2.5 seconds. The pointer is cleared before the tip removes itself, so
    // that a later call does not try to remove it again.
    tip->runAction(sequence(delay(2), fadeOut(0.5f), [this] { unlockTipsSprite = nullptr; }, removeSelf()));
    unlockTipsSprite = tip;
}

void GameBottomLayer::pauseAction() {
    SoundManager::playButtonEffect();
    if (pauseCallback) pauseCallback();
}

void GameBottomLayer::itemAction(const Node* sender) {
    SoundManager::playButtonEffect();
    // Buttons are matched by address; any other sender gets the sound but no selection.
    for (const PropMenuItem* item : items) {
        if (item == sender && selectItemCallback) selectItemCallback(item->getBoostID());
    }
}

}  // namespace game
