#pragma once

#include <array>

#include "engine/scene/Menu.h"
#include "game/ui/MainCounters.h"

namespace game {

/// The lives, coins and silver above the room. Each is a button; what it opens is up to the scene.
class TopInfoNode : public Node {
public:
    /// The callbacks are those of the coins, the lives and the silver. They do not click by themselves.
    bool init(MenuCallback onCoins, MenuCallback onLives, MenuCallback onHelp, bool shortLayout);

    /// Builds the bar anew; numbers that are being counted go on from where they were.
    void refresh();
    void setIsShort(bool value);

    void show();
    void hide(bool animated);
    void setMenuEnabled(bool enabled) { topMenu->setEnabled(enabled); }

    /// Where the counters and their icons are while the bar is shown, even if it is not.
    Vec2 getLiveItemPosInWorld() const { return placeOf(0); }
    Vec2 getCoinItemPosInWorld() const { return placeOf(1); }
    Vec2 getSilverItemPosInWorld() const { return placeOf(2); }
    Vec2 getLiveIconPosInWorld() const { return iconPlaceOf(0); }
    Vec2 getCoinIconPosInWorld() const { return iconPlaceOf(1); }
    Vec2 getSilverIconPosInWorld() const { return iconPlaceOf(2); }

    ScaleMenuItem* getCoinItem() const { return coinItem; }
    ScaleMenuItem* getLivesItem() const { return livesItem; }
    bool getLiveReddotVisible() const { return livesReddot && livesReddot->isVisible(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    /// In the order of reading, which is also that of the indices below.
    std::array<MainCounterItem*, 3> counters() const;
    Vec2 placeOf(int index) const;
    Vec2 iconPlaceOf(int index) const;
    void addCounters();

    MenuCallback coinCallback;
    MenuCallback livesCallback;
    MenuCallback helpCallback;

    Menu* topMenu = nullptr;
    MainLiveItem* livesItem = nullptr;
    MainCoinItem* coinItem = nullptr;
    MainSilverItem* silverItem = nullptr;
    Node* livesReddot = nullptr;
    Node* coinReddot = nullptr;

    bool isShort = true;
    bool isShow = true;
};

}  // namespace game
