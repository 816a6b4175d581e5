#include "host/desktop/Services.h"

#include <cctype>
#include <memory>

#include <SDL.h>

#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "game/platform/HostCalls.h"
#include "vantrel2d/service/HostCalls.h"
#include "vantrel2d/value/VLJson.h"

namespace host {
namespace {

using namespace engine;
using std::string;

constexpr int kSdkLevel = 33;
constexpr char kGameName[] = "ROZevododu";

string percentEncoded(const string& text) {
    // The bytes are unsigned because std::isalnum is undefined for most negative values. Each byte
    // of a UTF-8 letter gets its own code, and "a b&c" becomes "a%20b%26c".
    string encoded;
    for (const unsigned char byte : text) encoded += std::isalnum(byte) ? string(1, byte) : format("%%%02X", byte);
    return encoded;
}

bool isTraditionalChinese(const string& locale) {
    return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
}

void defineLinks(JavaClasses& classes, Prompts& prompts, const Answers& answers) {
    const auto open = [&prompts, &answers](const string& address) {
        // The tests stop at the first that fails, so SDL is asked only for openable addresses, and
        // only while links are switched on. Every other outcome shows a notice, so the tap never
        // goes unanswered.
        if (answers.opensLinks && isOpenable(address) && SDL_OpenURL(address.c_str()) == 0) return;
        prompts.notify(hostText("link-title"), hostText(isPlaceholder(address) ? "link-none" : "link-failed"));
    };
    const auto openStore = [open] { open(settings::kStoreUrl); };

    classes["Engine/Host"].define("openUrl", open);
    JavaClass& app = classes["Vantrel2D/Utility/VLAppHelper"];
    app.define("openInAppUrl", open);
    app.define("showStore", openStore);
    app.define("showStoreRate", openStore);
    app.define("showContactEmail", [open](const string& recipient, const string& subject, const string& body) {
        // Unencoded, an & in the subject would start a new field and a # would cut the address
        // short.
        open("mailto:" + recipient + "?subject=" + percentEncoded(subject) + "&body=" + percentEncoded(body));
    });
}

void defineAlerts(JavaClasses& classes, Prompts& prompts) {
    classes["Vantrel2D/Utility/VLSystemMessageHelper"].define(
        "showMessage", [&prompts](const string& message) { prompts.notify("", message); });
    classes["Vantrel2D/Utility/VLSystemAlertHelper"].define(
        "showAlert", [&prompts](int id, const string& title, const string& message, std::vector<string> buttons) {
            // The alert has neither a time limit nor a back button, so without a button nothing
            // could close it. The added one reports index 0.
            if (buttons.empty()) buttons.push_back(hostText("ok"));
            prompts.show({.title = title, .message = message, .buttons = buttons, .onAnswer = [id](int button) {
                              vantrel2d::hostcalls::alertCallback(id, button);
                          }});
        });
}

/// The parameter as a text, whether the file holds a text, a number or a switch.
string remoteParameter(const string& name, const Answers& answers, const vantrel2d::VLJsonObject* file) {
    // A scripted answer wins over the file, and a name found in neither gives an empty text.
    if (const auto scripted = answers.remoteConfig.find(name); scripted != answers.remoteConfig.end())
        return scripted->second;
    const auto member = file ? file->newObjectForKey(name) : nullptr;
    if (!member) return {};
    if (member->isNumber()) return numberToText(member->doubleValue());
    if (member->isBool()) return Value(member->boolValue()).asString();
    return file->getStringForKey(name);
}

RefPtr<vantrel2d::VLJsonObject> readRemoteConfigFile() {
    const string path = files::writablePath() + "remote-config.json";
    // Having no file is normal and is not logged; a file that yields no object is.
    if (!files::exists(path)) return nullptr;
    auto* file = vantrel2d::VLJson::parseFile(path);
    if (file && file->isDictionary()) return file;
    logLine(path + " is not a JSON object; using the defaults");
    return nullptr;
}

}  // namespace

bool isPlaceholder(const string& address) {
    const auto scheme = address.find("://");
    const auto hostEnd = address.find_first_of("/?#", scheme == string::npos ? 0 : scheme + 3);
    return address.empty() || address.substr(0, hostEnd).ends_with(".invalid");
}

bool isOpenable(const string& address) {
    return !isPlaceholder(address) &&
           (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:"));
}

void defineSystem(JavaClasses& classes, Prompts& prompts, const Answers& answers) {
    // Cuts the locale at its territory, encoding or modifier: "de_DE.UTF-8" gives "de", and "en",
    // which has none of them, stays whole.
    classes["Engine/Host"].define("getLanguageCode",
                                  [&answers] { return answers.locale.substr(0, answers.locale.find_first_of("_.@")); });
    classes["Vantrel2D/Date/VLDateBoot"].define("getSystemRealUpTime", clocks::boot);

    JavaClass& device = classes["Vantrel2D/Utility/VLDeviceHelper"];
    device.define("isChineseTraditionalSystem", [&answers] { return isTraditionalChinese(answers.locale); });
    device.constant("isAndroidCutoutEnabled", false);
    device.constant("getSafeInsets", std::vector{0, 0, 0, 0});
    device.constant("getDeviceFPS", 60.f);
    device.constant("getSDKVersion", kSdkLevel);

    JavaClass& app = classes["Vantrel2D/Utility/VLAppHelper"];
    app.constant("getAppVersion", settings::kAppVersion);
    app.constant("getAppName", kGameName);
    app.constant("isSupportInAppReview", false);
    app.constant("tryToOpenInAppReview");
    app.constant("isInstalledApp", false);
    app.constant("openInstalledApp");
    app.define("exitGame", vantrel2d::hostcalls::exitGame);

    defineLinks(classes, prompts, answers);
    defineAlerts(classes, prompts);
}

void defineAnalysis(JavaClasses& classes, const Answers& answers) {
    // Each getter below keeps a copy of this lambda and with it a reference to the parsed file,
    // which so lives as long as the getters do.
    const auto parameter = [&answers, file = readRemoteConfigFile()](const string& name) {
        return Value(remoteParameter(name, answers, file));
    };
    JavaClass& config = classes["Analysis/Firebase/FirebaseConfig"];
    // Nothing has to be fetched, so success is reported within the call itself.
    config.define("update", [] { game::hostcalls::firebaseConfigUpdateCompleted(true); });
    config.define("getStringForKey", [parameter](const string& name) { return parameter(name).asString(); });
    config.define("getBoolForKey", [parameter](const string& name) { return parameter(name).asBool(); });
    config.define("getLongForKey", [parameter](const string& name) { return std::int64_t{parameter(name).asInt()}; });
    config.define("getDoubleForKey", [parameter](const string& name) { return parameter(name).asDouble(); });

    classes["Analysis/Firebase/FirebaseManager"].constant("staticInit");
    // The events do nothing, yet each needs an entry, or DesktopHost would log it as missing on
    // every call.
    for (const char* event :
         {"appLaunch", "pay", "levelEnd", "videoAdCompleted", "coinsChanged", "abTestStart", "abTestLevel"}) {
        classes["Analysis/ThinkingAnalytics/TAManager"].constant(event);
    }
}

void installTimeService(const Answers& answers) {
    http::setTransport([&answers](const http::Request& request, const std::atomic<bool>& cancelled) -> http::Response {
        if (!answers.timeService) return {.error = "The network is switched off"};
        // A request goes out only if neither the build's first time address nor its own is a
        // placeholder, and only under the real clock, since a server's time would not match a
        // virtual one.
        const bool configured = !isPlaceholder(settings::kTimeUrl1) && !isPlaceholder(request.url);
        if (configured && !clocks::isVirtual()) return http::fetch(request, cancelled);
        // The reply is in milliseconds: a wall time of 1700000000.5 seconds becomes 1700000000500.
        return {200, format("{\"servertimestamp\": %.0f}", clocks::wall() * 1000)};
    });
}

}  // namespace host
