#pragma once

#include <string>

#include "game/ui/ScaleMenuItem.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class LabelExt;
class ShineSprite;

/// Dialogs have room for long counters; the three above the room are short.
enum class CounterBar { Long, Short };

/// The bar, with an icon at its start, that all counters are made of. They read the player on every step.
class MainCounterItem : public ScaleMenuItem {
public:
    /// Adds a part at a place in layout units, which counts from the side on which reading starts.
    template <class T>
    T* addPart(T* part, Vec2 units) {
        return addChildAt(part, placeOf(units));
    }
    ShineSprite* getIcon() const { return icon; }

protected:
    bool initBar(MenuCallback onActivate, CounterBar bar, const std::string& iconFrame);
    /// In layout units.
    Vec2 getTextPlace() const { return textPlace; }

private:
    Vec2 placeOf(Vec2 units) const;

    VLSpriteFrameLoader sheets;
    ShineSprite* icon = nullptr;
    Vec2 textPlace;
};

/// A number that counts towards what the player has.
class MainAmountItem : public MainCounterItem {
public:
    double getShownAmount() const { return shownAmount; }
    void showAmount(double amount);

    void update(float dt) override;

protected:
    bool initAmount(MenuCallback onActivate, CounterBar bar, const std::string& iconFrame);
    virtual int amountToShow() const = 0;

    LabelExt* amountLabel = nullptr;

private:
    double shownAmount = 0;
};

/// The player's coins.
class MainCoinItem : public MainAmountItem {
public:
    bool init(MenuCallback onActivate = {}, CounterBar bar = CounterBar::Long);

    /// Shows the present number at once.
    void updateCoin() { showAmount(amountToShow()); }
    Vec2 getWorldCoinIconPosition() const;
    Vec2 getWorldCoinNumberPosition() const;

private:
    int amountToShow() const override;
};

/// The player's silver.
class MainSilverItem : public MainAmountItem {
public:
    bool init(MenuCallback onActivate = {}, CounterBar bar = CounterBar::Long);

private:
    int amountToShow() const override;
};

/// The player's lives, and the time until the next one or until the end of unlimited ones.
class MainLiveItem : public MainCounterItem {
public:
    bool init(MenuCallback onActivate = {}, CounterBar bar = CounterBar::Long);

    Vec2 getWorldLiveIconPosition() const;
    Vec2 getWorldLiveNumberPosition() const;

    void update(float dt) override;

private:
    void showTime(double seconds);

    Node* fullLabel = nullptr;
    Node* unlimitedSign = nullptr;
    LabelExt* timerLabel = nullptr;
    VLLabelSpriteFrame* livesLabel = nullptr;
};

}  // namespace game
