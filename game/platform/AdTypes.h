#pragma once

namespace game {

/// The service that chooses among the ad networks.
enum class AdMediation { None = 0, Admob = 1, IronSource = 2 };

/// How often a mediation makes the app stop responding on this device. The host may report other values as well.
enum class AdUserANRRate { Unknown = 0, Bad = 4 };

/// What to do about a mediation whose rate is bad.
enum class AdMediationANR {
    CoolDown = 0,  ///< Use the other one for a while.
    Ignore = 1,
    UseIronSource = 2,
    DisableAds = 3,
};

enum class AdMediationFill { Off = 0, On = 1 };

/// The host's number for the network that served an ad.
enum class AdVideoPlatform {};
enum class AdInterstitialPlatform {};

}  // namespace game
