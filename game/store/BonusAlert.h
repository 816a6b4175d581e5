#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/RewardType.h"
#include "game/home/widgets/BonusCollectAniDelegate.h"
#include "game/ui/AlertBase.h"

namespace game {

/// What the daily bonus and the roulette have in common: they fill the window without a panel, and what they grant
/// flies into the screen below, whose counters wait for it.
class BonusAlert : public AlertBase {
public:
    Node* getBGNode() override;
    float alertShadowOpacity() override { return 0.8f; }
    float alertContainerScale() override;

    /// Counters that are still held go on. An override calls this.
    void onExit() override;

protected:
    BonusAlert() { closeOnTapOutside = false; }

    Vec2 fromCenter(Vec2 offset) const { return containerNode->getContentCenter() + offset; }
    /// Where another node stands, in the container.
    Vec2 placeOf(const Node* node) const { return containerNode->toLocal(node->getWorldPosition()); }

    /// Puts a row on a button's face, `lift` above its middle, and shrinks it to fit.
    static void addRow(Node* face, const std::vector<Node*>& nodes, float gap, float lift);
    /// The grey plates that stand in for a button: a turning picture with the word for waiting, and a clock.
    static Node* makeLoadingPlate(const std::string& spinnerFrame, const LanguageFitNumber& size, float gap,
                                  float lift);
    static Node* makeClockPlate(const std::string& iconFrame, Node* clock);

    /// Null if the dialog is shown over anything else.
    BonusCollectAniDelegate* getCollectingScreen() const;
    /// As `collectAniTypeOf`, but the unlimited boosters fly too.
    static std::optional<CollectAniType> flightOf(RewardType reward);
    void holdCounters();
    /// They go on when the flights have had time to arrive, also if nothing flies.
    void releaseCountersSoon();

private:
    bool holdsCounters = false;
};

}  // namespace game
