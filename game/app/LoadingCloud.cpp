/*
 * Hides the building of a screen behind a picture. The picture's action sequence fades it in,
 * builds the next screen and sets a flag; the scheduled check sees the flag, fades the picture out
 * and finishes the transition when that is done.
 */
#include "game/app/LoadingCloud.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

/// The picture's actions set the real pace, which is about a second.
constexpr float kNominalSeconds = 1.6f;
constexpr int kPictureZOrder = 2;
constexpr int kPictureTag = 9999;

Sprite* makePicture() {
    Sprite* picture = SpriteUtil::create("Loading/Loading.webp");
    picture->setScale(backgroundScale());
    const TextLook look{.size = pxByLanguage(80, {{Lang::Thai, 100}}),
                        .outline = {{{124, 139, 14}, std::trunc(px(5))}}};
    // The caption is as large, and as far down, whatever the scale of the picture.
    const Vec2 place = picture->getContentCenter() - px(0, 760) / backgroundScale();
    // The inverse scale cancels the picture's own: at 1.5 the caption is scaled by 1 / 1.5 and
    // shows at its plain size.
    if (Node* caption = picture->addChildAt(localizedLabel("LoadingCloud-loading", look), place))
        caption->setScale(1 / backgroundScale());
    return picture;
}

}  // namespace

// The base gets an empty scene at once; the factory is kept and called only when the picture
// covers the screen.
LoadingCloud::LoadingCloud(Factory makeScreen)
    : Transition(kNominalSeconds, make<Scene>()), factory(std::move(makeScreen)) {}

void LoadingCloud::goTo(Factory makeScreen) { director().replaceScene(make<LoadingCloud>(std::move(makeScreen))); }

void LoadingCloud::onEnter() {
    getIncomingScene()->setVisible(false);
    Sprite* picture = addChildAt(makePicture(), getContentCenter(), kPictureZOrder, kPictureTag);
    picture->setOpacity(0);
    // Building waits for the full fade and another 0.1 seconds, so it starts at about 0.6 seconds,
    // behind an opaque picture. The scene is revealed 0.1 seconds later.
    picture->runAction(sequence(fadeIn(0.5f), after(0.1f, [this] { buildNextScreen(); }), after(0.1f, [this] {
                                    revealIncomingScene();
                                    readyToExit = true;
                                })));
    schedule("exit", [this] { updateForExit(); });
}

void LoadingCloud::buildNextScreen() {
    if (factory) getIncomingScene()->addChild(factory());
}

void LoadingCloud::updateForExit() {
    // Reading the flag also clears it, so repeated checks start only one fade-out.
    if (!std::exchange(readyToExit, false)) return;
    if (Node* picture = getChildByTag(kPictureTag)) picture->runAction(sequence(fadeOut(0.25f), [this] { finish(); }));
}

void LoadingCloud::onExit() { removeChildByTag(kPictureTag, false); }

}  // namespace game
