/*
 * Connects the host's life cycle to the engine: it configures textures, languages and resolution
 * before the first scene, and passes pauses and returns on to the director, the saved data and the
 * sound. The destructor undoes the start in an order that keeps the singletons until last.
 */
#include "game/app/AppDelegate.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/Languages.h"
#include "game/app/SoundEngine.h"
#include "game/app/SplashLayer.h"
#include "game/data/player/DataManager.h"
#include "game/platform/NotificationManager.h"
#include "vantrel2d/service/VLLanguageManager.h"
#include "vantrel2d/service/VLLocalizedFile.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr bool kGameTextureEncryptionEnable = true;

// A definition with a folder of its own lists it first and the -R folders after it. 480P has only
// -R folders, and an unlisted definition gets no paths at all.
std::vector<std::string> searchPathsFor(VLDefinitionType definition) {
    switch (definition) {
        case VLDefinitionType::D480P: return {"480P-R", "720P-R"};
        case VLDefinitionType::D720P: return {"720P", "720P-R", "480P-R"};
        case VLDefinitionType::D1080P: return {"1080P", "720P-R", "480P-R"};
        case VLDefinitionType::D1620P: return {"1620P", "720P-R", "480P-R"};
        default: return {};
    }
}

}  // namespace

AppDelegate::~AppDelegate() {
    // The sound engine and its player are looked up among the singletons, so both must be wound up
    // before those are destroyed.
    director().shutDown();
    SoundEngine::end();
    destroySingletons();
}

void AppDelegate::configureEngine() {
    // The key is set before the splash, so that it is in place when the first scene is made.
    if (kGameTextureEncryptionEnable) textures().setTextureKey(parseTextureKey(settings::kTextureKey));
    setSupportLanguage();
    setSupportResolutions();
    // Must follow setSupportResolutions(), because it reads the size, scale and definition that
    // the manager derives.
    fitResolution();
}

bool AppDelegate::applicationDidFinishLaunching() {
    configureEngine();
    NotificationManager::clearBadgeNumber();
    director().replaceScene(SplashLayer::scene(false));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().pause();
    // Saved now, since a mobile system may end an app in the background without further notice.
    DataManager::saveDataManager();
    SoundEngine::appResignActive();
}

void AppDelegate::applicationWillEnterForeground() {
    director().resume();
    SoundEngine::appResumeActvie();
    NotificationManager::clearBadgeNumber();
}

// A host may report both this and the move to the background. The sound engine remembers that it
// is inactive, so the second call pauses nothing twice.
void AppDelegate::applicationWillResignActive() { SoundEngine::appResignActive(); }

// After a return to the foreground this does nothing more, as the sound is active already.
void AppDelegate::applicationDidBecomeActive() { SoundEngine::appResumeActvie(); }

void AppDelegate::setSupportLanguage() {
    VLLanguageManager::sharedInstance()->setSupportLanguage(gameLanguages());

    // The host's threads may ask for texts. A lookup that had to build these would wait for the singletons' lock while
    // holding the cache's, which the main thread may take in the opposite order.
    VLLocalizedFile::sharedInstance();
    VLLocalizedString::sharedInstance();
}

void AppDelegate::setSupportResolutions() {
    VLResolutionManager::sharedInstance()->setSupportResolutions(
        {make<VLResolution>(VLResolutionType::R720x1280), make<VLResolution>(VLResolutionType::R1080x1920)});
}

void AppDelegate::fitResolution() {
    const auto* resolution = VLResolutionManager::sharedInstance();
    display().setDesignSize(resolution->getDesignResolutionSize());
    display().setContentScale(resolution->getFitContentScale());
    files::setSearchPaths(searchPathsFor(resolution->getDefinition()));
}

}  // namespace game
