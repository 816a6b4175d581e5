#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

enum class GirlStatus { Waiting = 0, Busy = 1, Happy = 2 };

/// The shop girl behind the counter.
class GirlSprite : public Node {
public:
    /// With `juice` she serves drinks instead of ice cream.
    bool init(bool juice);

    void wait();
    /// Prepares an order, unless she is in the middle of another gesture; returns whether she accepted.
    bool busy();
    /// Hands over an order. It interrupts `busy`.
    void happy();

    GirlStatus getGirlStatus() const { return status; }
    bool getIsJuice() const { return isJuice; }
    std::string getWaitName() const { return clipName("Wait"); }
    std::string getBusyName() const { return clipName("Busy"); }
    std::string getHappyName() const { return clipName("Happy"); }

private:
    std::string clipName(const std::string& gesture) const { return isJuice ? gesture + "_Juice" : gesture; }
    void playGesture(GirlStatus gesture, const std::string& clip, float mixSeconds);
    void rest(float mixSeconds);

    SkeletonAnimation* skeleton = nullptr;
    GirlStatus status = GirlStatus::Waiting;
    bool isJuice = false;
};

}  // namespace game
