#pragma once

#include "game/data/level/elements/CollectorData.h"
#include "game/elements/ElementSprite.h"

namespace engine {
class ProgressTimer;
}

namespace game {

/// A plane on its pad, whose tank fills with the candies that it collects.
class PlaneSprite : public SpriteKind<PlaneSprite, PlaneData, ElementSprite> {
public:
    bool init(PlaneData* plane);
    PlaneData* getPlaneData() const { return getData(); }

    void refreshSprite() override;
    void update(float dt) override;

    /// Counts an element that fits at once, and shows that when it has landed.
    void collect(ElementSprite* element, float landing);
    /// Shows one more charge.
    void playChargeAni();

    /// Counts down to the landing of the last charge, which a take-off waits for.
    float getTakeOffDelay() const { return takeOffDelay; }
    void setTakeOffDelay(float seconds) { takeOffDelay = seconds; }

private:
    void buildPlane();
    float shownShare() const;
    /// The bar shows the top of its picture, so it rises as it grows.
    Vec2 chargeBarPlace() const;
    SkeletonAnimation* addEffect(const char* clip, bool loop, Id z);

    ProgressTimer* chargeBar = nullptr;
    int shownCharge = 0;
    bool isBouncing = false;
    bool showsFull = false;
    float takeOffDelay = 0;
};

}  // namespace game
