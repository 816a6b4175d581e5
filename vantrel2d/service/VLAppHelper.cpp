/*
 * Carries out app and store actions by calling one Java class by method name and JNI signature.
 * The signature has to agree with the arguments and the result type given to callJava. The contact
 * mail is put together here from the app's name, its version and localized texts, and opening an
 * address goes through the device layer instead.
 */
#include "vantrel2d/service/VLAppHelper.h"

#include <utility>

#include "engine/bridge/Bridge.h"
#include "engine/bridge/Device.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Singleton.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLLocalizedString.h"

namespace vantrel2d {
namespace {

constexpr char kJavaClass[] = "Vantrel2D/Utility/VLAppHelper";

struct ExitState {
    bool requested = false;
};

}  // namespace

const char* const kContactEmail = settings::kContactAddress;

std::string VLAppHelper_Android::appVersion() {
    return callJava<std::string>(kJavaClass, "getAppVersion", "()Ljava/lang/String;");
}

std::string VLAppHelper_Android::appName() {
    return callJava<std::string>(kJavaClass, "getAppName", "()Ljava/lang/String;");
}

void VLAppHelper_Android::openInAppUrl(const std::string& url) {
    callJava(kJavaClass, "openInAppUrl", "(Ljava/lang/String;)V", url);
}

bool VLAppHelper_Android::isSupportInAppReview() { return callJava<bool>(kJavaClass, "isSupportInAppReview", "()Z"); }

void VLAppHelper_Android::tryToOpenInAppReview() { callJava(kJavaClass, "tryToOpenInAppReview", "()V"); }

void VLAppHelper_Android::showStoreRate() { callJava(kJavaClass, "showStoreRate", "()V"); }

void VLAppHelper_Android::showStore(const std::string& appId, const std::string& marketId) {
    // Each Ljava/lang/String; stands for one text argument, in the order passed, and the closing V
    // means no result.
    callJava(kJavaClass, "showStore", "(Ljava/lang/String;Ljava/lang/String;)V", appId, marketId);
}

bool VLAppHelper_Android::isInstalledApp(const std::string& packageName) {
    return callJava<bool>(kJavaClass, "isInstalledApp", "(Ljava/lang/String;)Z", packageName);
}

void VLAppHelper_Android::openInstalledApp(const std::string& packageName) {
    callJava(kJavaClass, "openInstalledApp", "(Ljava/lang/String;)V", packageName);
}

void VLAppHelper_Android::showContactEmail() {
    const std::string name = appName();
    // The translated text follows the version directly, so any gap between them has to be part of
    // the translation.
    const std::string subject = name + " Android V" + appVersion() + localizedText("Support");
    // Four line breaks leave three empty lines between the two texts.
    const std::string body = localizedText("SupportMessage") + "\n\n\n\n" + localizedText("SupportMessageKeep");
    callJava(kJavaClass, "showContactEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             std::string(kContactEmail), subject, body);
}

void VLAppHelper_Android::exitGame() {
    // The exchange sets the flag before Java is called and gives back the old value: false the
    // first time, true from then on, so a second call stops here.
    if (!std::exchange(singleton<ExitState>().requested, true)) callJava(kJavaClass, "exitGame", "()V");
}

void VLAppHelper::openUrl(const std::string& url) { device::openUrl(url); }

}  // namespace vantrel2d
