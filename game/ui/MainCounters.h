#pragma once

#include <string>

#include "game/ui/ScaleMenuItem.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class LabelExt;

/// The bar that both counters above a dialog are made of. They read the player on every step.
class MainCounterItem : public ScaleMenuItem {
protected:
    bool initBar(MenuCallback onActivate);
    /// Adds a part at a place in layout units, which counts from the side on which reading starts.
    template <class T>
    T* addPart(T* part, Vec2 units) {
        return addChildAt(part, placeOf(units));
    }

private:
    Vec2 placeOf(Vec2 units) const;

    VLSpriteFrameLoader sheets;
};

/// The player's coins, counting towards their present number.
class MainCoinItem : public MainCounterItem {
public:
    bool init(MenuCallback onActivate = {});

    /// Shows the present number at once.
    void updateCoin();
    Vec2 getWorldCoinIconPosition() const;
    Vec2 getWorldCoinNumberPosition() const;

    void update(float dt) override;

private:
    void show(double coins);

    Node* coinIcon = nullptr;
    LabelExt* coinLabel = nullptr;
    double shownCoins = 0;
};

/// The player's lives, and the time until the next one or until the end of unlimited ones.
class MainLiveItem : public MainCounterItem {
public:
    bool init(MenuCallback onActivate = {});

    Vec2 getWorldLiveIconPosition() const;
    Vec2 getWorldLiveNumberPosition() const;

    void update(float dt) override;

private:
    void showTime(double seconds);

    Node* heartIcon = nullptr;
    Node* fullLabel = nullptr;
    Node* unlimitedSign = nullptr;
    LabelExt* timerLabel = nullptr;
    VLLabelSpriteFrame* livesLabel = nullptr;
};

}  // namespace game
