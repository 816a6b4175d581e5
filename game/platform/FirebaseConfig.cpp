/*
 * Reads remote parameters from the host and gives them to the game as typed settings. Answers are
 * kept in one cache, which the host's report of an update empties before the event goes out, so
 * listeners read fresh values. The named getters below add the rules for unset or unusable values,
 * mostly a fallback to the game's own constants. Numbers and texts are fetched separately, and the
 * test for whether a parameter exists goes by its text.
 */
#include "game/platform/FirebaseConfig.h"

#include <map>
#include <variant>

#include "engine/bridge/Bridge.h"
#include "engine/core/Singleton.h"
#include "game/data/player/AppInfo.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"
#include "vantrel2d/value/VLVersion.h"

namespace game {

namespace {

constexpr const char* kConfigClass = "Analysis/Firebase/FirebaseConfig";
constexpr int kDefaultANRCoolHours = 72;

constexpr const char* kMediation = "ad_mediation";
constexpr const char* kStageLevels = "interstitial_ad_levels";
constexpr const char* kStageWinValues = "interstitial_ad_win_value";
constexpr const char* kStageFailValues = "interstitial_ad_fail_value";

/// The host's answers since its last update. A parameter can be known both as a text and as a number.
struct ConfigCache {
    std::map<std::string, std::string> texts;
    std::map<std::string, VLNumber> numbers;
    // Stays true from the first report on, and lets a 0 from the host be told from one that merely
    // means nothing has arrived yet.
    bool didUpdate = false;
};

ConfigCache& cache() { return singleton<ConfigCache>(); }

template <class T>
VLNumber numberFor(const std::string& name, const char* method, const char* signature) {
    // An empty name gives a default number without a call to the host.
    if (name.empty()) return {};
    auto& numbers = cache().numbers;
    // The lookup comes first because emplace alone would have its argument built, and so the host
    // called, on each read. Entries are keyed by name only, and the type of the first read decides
    // what is kept, so read a parameter through one numeric type throughout.
    if (!numbers.contains(name)) numbers.emplace(name, VLNumber(callJava<T>(kConfigClass, method, signature, name)));
    return numbers.at(name);
}

int positiveOr(const std::string& name, int fallback) {
    // Unset, 0 and negative values all give the fallback, so a limit cannot be set to 0 from the
    // host. A value of 5 is used as it is.
    const int value = FirebaseConfig::hasConfigForKey(name) ? FirebaseConfig::getIntForKey(name) : 0;
    return value > 0 ? value : fallback;
}

/// The value for stage 1, 2 or 3 from a list such as "41,145,251".
int stageValue(const std::string& name, std::size_t stage, int fallback) {
    const auto values = VLString::componentsSeparatedByStringV(FirebaseConfig::getStringForKey(name), ",", false);
    // Stages count from 1; a stage of 0 would wrap the index. From "41,145,251" stage 2 gives 145,
    // while "41,145" has nothing for stage 3 and gives the fallback.
    return values.size() >= stage ? VLString::intValue(values[stage - 1]) : fallback;
}

}  // namespace

void FirebaseManager::init() { callJava("Analysis/Firebase/FirebaseManager", "staticInit", "()V"); }

void FirebaseConfig::updateConfig() { callJava(kConfigClass, "update", "()V"); }

void FirebaseConfig::callbackUpdateCompleted(bool /*success*/) {
    // The reset also clears didUpdate, so the flag must be set after it. Both come before the
    // event, whose listeners may read the configuration straight away. A failed update is treated
    // like a successful one.
    cache() = {};
    cache().didUpdate = true;
    VLEventCenter::sharedInstance()->postEvent(kFirebaseConfigCallbackEventDidUpdate);
}

bool FirebaseConfig::hasConfigForKey(const std::string& name) { return !getStringForKey(name).empty(); }

std::string FirebaseConfig::getStringForKey(const std::string& name) {
    if (name.empty()) return {};
    std::string& text = cache().texts[name];
    // An empty answer is not remembered: the host is asked again on the next read, so a text that
    // turns up later is found even without an update.
    if (text.empty()) {
        text = callJava<std::string>(kConfigClass, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", name);
    }
    return text;
}

bool FirebaseConfig::getBoolForKey(const std::string& name) {
    return numberFor<bool>(name, "getBoolForKey", "(Ljava/lang/String;)Z").boolValue();
}

std::int64_t FirebaseConfig::getLongForKey(const std::string& name) {
    return numberFor<std::int64_t>(name, "getLongForKey", "(Ljava/lang/String;)J").int64Value();
}

double FirebaseConfig::getDoubleForKey(const std::string& name) {
    return numberFor<double>(name, "getDoubleForKey", "(Ljava/lang/String;)D").doubleValue();
}

// Narrowed from 64 bits, so parameters read this way must fit an int.
int FirebaseConfig::getIntForKey(const std::string& name) { return static_cast<int>(getLongForKey(name)); }
float FirebaseConfig::getFloatForKey(const std::string& name) { return static_cast<float>(getDoubleForKey(name)); }

VLVersion* FirebaseConfig::getLatestVersion() {
    const std::string text = getStringForKey("latest_client_version");
    // Null while the host has no version to offer; callers must check for it.
    return text.empty() ? nullptr : make<VLVersion>(text);
}

bool FirebaseConfig::isNewVersionAvailable(bool strict) {
    const VLVersion* latest = getLatestVersion();
    // An unknown latest version counts as no update.
    if (!latest) return false;
    const VLVersion* current = AppInfo::currentAppVersion();
    return strict ? AppUpdate::isUpperVersionWithTwoCode(latest, current) : latest->isHigherThan(current);
}

AdMediation FirebaseConfig::getAdMediation() {
    // Any number but IronSource's means Admob, also 0 for an unset one. None is not returned,
    // which matters to AdManager, where None stands for a mediation not yet chosen.
    const bool ironSource = getLongForKey(kMediation) == static_cast<int>(AdMediation::IronSource);
    return ironSource ? AdMediation::IronSource : AdMediation::Admob;
}

// getAdMediation answers Admob for an unset parameter too, so this tells whether its answer rests
// on the host. A value other than 0 is proof even before the first report of this run.
bool FirebaseConfig::didUpdateAdMediationConfig() { return cache().didUpdate || getLongForKey(kMediation) != 0; }

AdMediationANR FirebaseConfig::getAdMediationANR() {
    const std::int64_t value = getLongForKey("ad_mediation_anr");
    // Checked before the cast, so that -1 or 7 becomes CoolDown. DisableAds has to remain the
    // highest value, or this bound must move with it.
    const bool known = value >= 0 && value <= static_cast<int>(AdMediationANR::DisableAds);
    return known ? static_cast<AdMediationANR>(value) : AdMediationANR::CoolDown;
}

int FirebaseConfig::getAdANRUserCoolTimeHours() {
    const int hours = getIntForKey("ad_anr_cool_hours");
    // A 0 before the first report gives 72 hours. After it, 0 is taken at its word, and a
    // mediation found bad is then not held back by AdManager's cooling time.
    return hours != 0 || cache().didUpdate ? hours : kDefaultANRCoolHours;
}

bool FirebaseConfig::getAdMediationFill() { return getLongForKey("ad_mediation_fill") == 1; }
bool FirebaseConfig::isAdConsentDisabled() { return getBoolForKey("ad_consent_disabled"); }
bool FirebaseConfig::isLowValueCountry() { return getBoolForKey("low_value_user"); }
// On unless the host switches it off: an unset parameter counts as on.
bool FirebaseConfig::isNewPlayOn() { return !hasConfigForKey("levelplayon_new") || getBoolForKey("levelplayon_new"); }

int FirebaseConfig::getVideoCoinCount() { return positiveOr("video_coin_count", kMaxTimesForVideoCoinsPerDay); }
int FirebaseConfig::getVideoLifeCount() { return positiveOr("video_life_count", kMaxTimesForVideoLivesPerDay); }
int FirebaseConfig::getVideoPlayOnCount() { return positiveOr("video_playon_count", kMaxTimesForVideoPlayOnPerDay); }
int FirebaseConfig::getVideoPigCount() { return positiveOr("video_pig_count", kMaxTimesForVideoPigPerDay); }

int FirebaseConfig::getVideoPreboosterCount() {
    return positiveOr("video_prebooster_count", kMaxTimesForVideoPreBoosterPerDayForNormalUser);
}

int FirebaseConfig::getVideoRouletteCount() {
    return positiveOr("video_roulette_count_new", kMaxTimesForVideoRoulettePerDay);
}

int FirebaseConfig::getVideoRouletteCooltime() {
    // As with the counts above, a 0 does not remove the waiting time but brings back the default.
    return positiveOr("video_roulette_cooltime", kCoolTimeForVideoRoulette);
}

// The three stages share one list, and each falls back by itself: a list with one entry sets stage
// 1 and leaves stages 2 and 3 at their constants.
int FirebaseConfig::getInterstitialBeginLevel1() { return stageValue(kStageLevels, 1, kInterstitialADBeginCountLevel); }
int FirebaseConfig::getInterstitialBeginLevel2() {
    return stageValue(kStageLevels, 2, kInterstitialADBeginCountLevel2);
}
int FirebaseConfig::getInterstitialBeginLevel3() {
    return stageValue(kStageLevels, 3, kInterstitialADBeginCountLevel3);
}

// Wins and failures have a list each, read in the same way. Unlike the video counts, an entry of 0
// is accepted here.
int FirebaseConfig::getInterstitialSuccessAdd1() { return stageValue(kStageWinValues, 1, kInterstitialADWinAdd1); }
int FirebaseConfig::getInterstitialSuccessAdd2() { return stageValue(kStageWinValues, 2, kInterstitialADWinAdd2); }
int FirebaseConfig::getInterstitialSuccessAdd3() { return stageValue(kStageWinValues, 3, kInterstitialADWinAdd3); }
int FirebaseConfig::getInterstitialFailAdd1() { return stageValue(kStageFailValues, 1, kInterstitialADFailAdd1); }
int FirebaseConfig::getInterstitialFailAdd2() { return stageValue(kStageFailValues, 2, kInterstitialADFailAdd2); }
int FirebaseConfig::getInterstitialFailAdd3() { return stageValue(kStageFailValues, 3, kInterstitialADFailAdd3); }

}  // namespace game
