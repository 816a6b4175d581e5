#pragma once

#include <array>

#include "game/data/player/DailyCounter.h"
#include "game/data/player/StoredRecord.h"

namespace game {

/// Decides whether the player is offered rewarded videos, and counts those of the three play-on steps.
class VideoData : public StoredRecord {
public:
    /// Whether the player has come far enough for the features that use videos.
    bool isOpen() const;
    /// Whether, beyond that, there are ads to show.
    bool ifShowVideoAD() const;
    bool isEmpty() const { return !isOldUserBefore1_31_0; }
    bool getIsOldUserBefore1_31_0() const { return isOldUserBefore1_31_0; }
    void setIsOldUserBefore1_31_0(bool value) { isOldUserBefore1_31_0 = value; }

    /// The counter of step 1, 2 or 3. Prefer its `record()` to the setters, whose order matters just after midnight.
    DailyCounter& newPlayOnVideos(int step) { return playOnSteps.at(step - 1); }

    int getTodayWatchVideoForNewPlayOnTimes1WithReset() { return playOnSteps[0].today(); }
    int getTodayWatchVideoForNewPlayOnTimes1() const { return playOnSteps[0].count; }
    void setTodayWatchVideoForNewPlayOnTimes1(int count) { playOnSteps[0].count = count; }
    double getLastWatchVideoForNewPlayOnTime1() const { return playOnSteps[0].lastTime; }
    void setLastWatchVideoForNewPlayOnTime1(double time) { playOnSteps[0].lastTime = time; }

    int getTodayWatchVideoForNewPlayOnTimes2WithReset() { return playOnSteps[1].today(); }
    int getTodayWatchVideoForNewPlayOnTimes2() const { return playOnSteps[1].count; }
    void setTodayWatchVideoForNewPlayOnTimes2(int count) { playOnSteps[1].count = count; }
    double getLastWatchVideoForNewPlayOnTime2() const { return playOnSteps[1].lastTime; }
    void setLastWatchVideoForNewPlayOnTime2(double time) { playOnSteps[1].lastTime = time; }

    int getTodayWatchVideoForNewPlayOnTimes3WithReset() { return playOnSteps[2].today(); }
    int getTodayWatchVideoForNewPlayOnTimes3() const { return playOnSteps[2].count; }
    void setTodayWatchVideoForNewPlayOnTimes3(int count) { playOnSteps[2].count = count; }
    double getLastWatchVideoForNewPlayOnTime3() const { return playOnSteps[2].lastTime; }
    void setLastWatchVideoForNewPlayOnTime3(double time) { playOnSteps[2].lastTime = time; }

private:
    void store(StoredFields& fields) override;

    bool isOldUserBefore1_31_0 = false;
    std::array<DailyCounter, 3> playOnSteps;
};

}  // namespace game
