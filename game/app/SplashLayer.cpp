/*
 * Shows the logo, loads the game and then fades to the home screen. Loading waits for the end of
 * the transition into this layer and then for a short delay, and it runs in one go on the calling
 * thread. The start-up sequence has to finish before the home scene is built, because that scene
 * needs the player's current room.
 */
#include "game/app/SplashLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "game/app/StartUp.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr char kLogo[] = "Logo/Logo.png";
constexpr float kLoadDelay = 0.01f;  // lets the logo be drawn before loading blocks the thread
// Counted from the start of loading, not from the moment the logo appears.
constexpr double kLeastLogoSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

SplashLayer::SplashLayer(bool flag) : flag(flag) {
    addChild(make<ColorLayer>(kWhite));
    if (auto* logo = addChildAt(make<Sprite>(kLogo), winCenter())) {
        // The logo keeps its share of the screen width: at a definition half as wide as 1080p, the
        // scale is 0.5.
        logo->setScale(VLResolution::getPortraitWidth(VLResolutionManager::sharedInstance()->getDefinition()) /
                       VLResolution::getPortraitWidth(VLDefinitionType::D1080P));
    }
    textures().remove(kLogo);
}

void SplashLayer::onTransitionFinished() {
    scheduleOnce("loadGame", kLoadDelay, [this] { loadGame(); });
}

// If start-up and building the home scene take 0.3 s, the change waits another 0.7 s; if they take
// 1.4 s, it comes at once. The steady clock keeps a change of the device's time from altering the
// wait.
void SplashLayer::loadGame() {
    const double start = clocks::steady();
    runStartUpSequence();
    // Built before the time left is worked out, so that its cost counts towards the logo's second.
    // The RefPtr in the lambda keeps the scene alive during the wait.
    const auto showHome = [home = RefPtr(prepareScene())] { director().replaceScene(home); };

    const double secondsLeft = kLeastLogoSeconds - (clocks::steady() - start);
    if (secondsLeft > 0) {
        runAction(after(static_cast<float>(secondsLeft), showHome));
    } else {
        showHome();
    }
}

// Call this after runStartUpSequence, which loads the configuration and brings the player's rooms
// up to date.
Scene* SplashLayer::prepareScene() {
    RoomData* room = DataManager::currentUser()->getCareerData()->getCurrentRoom();
    return make<FadeTransition>(kFadeSeconds, BuildMainLayer::scene(0, room));
}

}  // namespace game
