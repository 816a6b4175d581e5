#pragma once

#include "game/data/player/StoredRecord.h"
#include "vantrel2d/value/VLVersion.h"

namespace game {

/// Tells the player about a newer version, not too often, and remembers the bonus owed for installing it.
class AppUpdate : public TrackedRecord {
public:
    /// Whether a newer version is announced. An announcement not seen before starts the reminders afresh.
    bool hasNewVersion();

    bool shouldShowRedDot() { return hasNewVersion() && redDot.isDue(); }
    void didTouchRedDot() { count(redDot); }
    bool shouldAutoPopUpdateAlert() { return hasNewVersion() && autoPop.isDue(); }
    void didAutoPopUpdateAlert() { count(autoPop); }

    bool isUpdateAfterShowStore() const { return touchUpdateShowStore; }
    void didTouchUpdateShowStore() { change(touchUpdateShowStore, true); }

    bool hasUpdateBonus() const { return updateBonusPending; }
    void didClaimBonus();
    /// Owes the player the bonus when the update raised the major or the minor number.
    void checkVersionUpdate(const VLVersion* old, const VLVersion* current);
    /// Whether `a` is above `b` in its major or minor number. False when either is null.
    static bool isUpperVersionWithTwoCode(const VLVersion* a, const VLVersion* b);
    void clearWithVersionChanged();

private:
    /// Something shown at most once a day and three times in all.
    struct Reminder {
        int times = 0;
        double lastTime = -1;

        bool isDue() const;
    };

    void store(StoredFields& fields) override;
    void count(Reminder& reminder);

    RefPtr<VLVersion> latestRemoteVersion;
    Reminder redDot;
    Reminder autoPop;
    bool touchUpdateShowStore = false;
    bool updateBonusPending = false;
};

}  // namespace game
