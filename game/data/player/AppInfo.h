#pragma once

#include <string>

#include "game/data/player/AppUpdate.h"
#include "game/platform/AdTypes.h"

namespace game {

/// Facts about the installation: the version that last ran, consent, and the health of the ad networks.
class AppInfo : public TrackedRecord {
public:
    /// The version that last ran; empty before the first start.
    const std::string& localAppVersionStr() const { return version; }
    VLVersion* localAppVersion() const;
    /// The installed version.
    static std::string currentAppVersionStr();
    static VLVersion* currentAppVersion();
    /// Records the installed version, and answers whether a different one ran before it.
    bool updateVersion();
    AppUpdate* getAppUpdate() { return &appUpdate; }

    bool isFirstRun() const { return firstRun; }
    void setFirstRun(bool value) { change(firstRun, value); }
    bool isAdRemoved() const { return adRemoved; }
    void setIsAdRemoved(bool value) { change(adRemoved, value); }
    /// Whether an ad or the consent form has ever been loaded.
    bool isAdSuccessCached() const { return adSuccessCached; }
    void setIsAdSuccessCached(bool value) { change(adSuccessCached, value); }

    /// Whether the data-protection dialog has been answered.
    bool isGDPR() const { return gdpr; }
    void setIsGDPR(bool value) { change(gdpr, value); }
    double getGDPRTime() const { return gdprTime; }
    void setGDPRTime(double time) { change(gdprTime, time); }

    void didUMPConsentObtain();
    void addAutoPopupUMPConsentTimes();
    /// Whether the form for personalised ads may open by itself now.
    bool shouldAutoPopupUMPConsent() const;

    void detectedUserANRRate(AdUserANRRate rate) { detected(anr, rate); }
    AdUserANRRate getUserANRRate() const { return anr.rate; }
    double getUserANRDetectedTime() const { return anr.detectedTime; }
    void detectedUserANRRateIronSource(AdUserANRRate rate) { detected(anrIronSource, rate); }
    AdUserANRRate getUserANRRateIronSource() const { return anrIronSource.rate; }
    double getUserANRDetectedTimeIronSource() const { return anrIronSource.detectedTime; }
    bool isANRUser() const { return anr.rate == AdUserANRRate::Bad || anrIronSource.rate == AdUserANRRate::Bad; }

    bool isCoderNeed() const override;
    void markSaved() override;

private:
    /// What one ad network last said about how often it makes the app stop responding.
    struct ANRReport {
        AdUserANRRate rate = AdUserANRRate::Unknown;
        double detectedTime = 0;  ///< When the rate was last reported as bad.
    };

    void store(StoredFields& fields) override;
    void detected(ANRReport& report, AdUserANRRate rate);

    std::string version;
    AppUpdate appUpdate;
    bool firstRun = true;
    bool adRemoved = false;
    bool adSuccessCached = false;
    bool gdpr = false;
    double gdprTime = 0;
    int autoPopupUMPNum = 0;
    double lastPopupUMPDate = 0;
    ANRReport anr;
    ANRReport anrIronSource;
};

}  // namespace game
