/*
 * Keeps the state behind the desktop's ad calls: whether a video is loaded, whether the banner is
 * up and what was chosen about consent.
 */
#pragma once

#include <string>

#include "host/desktop/Answers.h"
#include "host/desktop/JavaClass.h"
#include "host/desktop/Prompts.h"

namespace host {

/// Stands in for the ad networks and their consent form.
class Ads {
public:
    Ads(JavaClasses& classes, Prompts& prompts, const Answers& answers);

private:
    void defineConsent(JavaClass& manager);
    void defineBanner(JavaClass& banner);
    void loadVideo();
    // The answers are held by reference, so they are asked again here in case they became
    // Unavailable after loading.
    bool isVideoReady() const { return videoLoaded && answers.video != Answers::Video::Unavailable; }
    bool showVideo();
    bool showInterstitial();
    void showConsentForm();

    Prompts& prompts;
    const Answers& answers;
    bool videoLoaded = false;
    bool bannerShown = false;
    std::string consent;
};

}  // namespace host
