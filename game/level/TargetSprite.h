#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class ProgressTimer;
}
namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class TargetItemData;

/// The icon in a guest's bubble: what the guest wants, and how many are still missing. It counts what the player has
/// seen arrive, so it lags behind the run's own count while pieces are in the air.
class TargetSprite : public Node {
public:
    /// Fails without a target.
    bool init(TargetItemData* target);

    /// Counts one delivered item; the last one turns the number into a tick.
    void collect();
    /// Raises the target itself by one, as when jam spreads.
    void targetIncrease();
    /// Shows the present state without any animation.
    void reload();

    TargetItemData* getTargetItemData() const { return targetItem.get(); }
    /// How many items the icon has counted.
    int getShowNum() const { return showNum; }
    void setShowNum(int value) { showNum = value; }

private:
    void bounceCount();
    void writeCount();
    void showTick();

    RefPtr<TargetItemData> targetItem;
    VLLabelSpriteFrame* countLabel = nullptr;
    ProgressTimer* tick = nullptr;
    int showNum = 0;
    /// The number is fading out, and will be rewritten once it is gone.
    bool changing = false;
};

}  // namespace game
