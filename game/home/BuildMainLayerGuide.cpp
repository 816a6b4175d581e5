// The home screen's tutorials, and its short prompts.

#include "engine/action/Actions.h"
#include "engine/render/NineSlice.h"
#include "game/config/DataConfig.h"
#include "game/config/GuideCfg.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/HomeLayout.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/room/SlotDetail.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/level/GuideLayer.h"
#include "game/ui/Labels.h"

namespace game {
namespace {

constexpr float kPromptFadeSeconds = 0.45f;
constexpr float kPromptSeconds = 2.5f;
/// The plate's picture is clear for 90 at either side; the words keep 80 further in.
constexpr float kPromptMargin = 170;

// A missing node gives the zero vector, so the guide's position callbacks can be asked before
// their button exists.
Vec2 worldPositionOf(const Node* node) { return node ? node->getWorldPosition() : Vec2{}; }

// Builds the plate without starting it; showPrompt places it, fades it and takes it away. Only the
// picture's 10 by 10 middle stretches, so the ends keep their shape at both widths. Gives null
// when the plate can't be made, which showPrompt then meets after trying to add it.
Node* makePrompt(PromptType type) {
    const bool item = type == PromptType::ItemObtained;
    const Size size = px(Size(item ? 1056 : 1466, 199));
    auto* plate = make<NineSlice>("BuildMainLayer/prompt_bg.png", px(Rect(200, 86, 10, 10)), size);
    if (!plate) return nullptr;
    plate->setName("prompt");
    // The fades run on the plate alone. Without the cascade the words would stay at full strength
    // while the plate comes and goes.
    plate->setCascadeOpacity(true);
    // The margin is taken off both sides: 1056 - 340 leaves 716 for the words of an obtained item,
    // 1466 - 340 leaves 1126 for the other prompt.
    const TextLook look{.size = pxByLanguage(60, {{Lang::Russian, item ? 60.f : 52.f}}),
                        .color = Color(36, 119, 163),
                        .fitWidth = size.width - px(2 * kPromptMargin)};
    plate->addChildAt(localizedLabel(item ? "BuyBuildItemAlert-get" : "UpdateAlert-continue", look),
                      centeredIn(plate, px(111)));
    return plate;
}

Action* fadeAway() { return sequence(fadeOut(kPromptFadeSeconds), removeSelf()); }

}  // namespace

// Does nothing when the guide has no configuration or no steps, so a guide already on screen stays
// in that case. Otherwise the old one is replaced, and endGuide undoes the button and arrow
// changes made here.
void BuildMainLayer::showGuide(GuideID id) {
    GuideCfg* cfg = DataConfig::shareInstance()->getGuideCfg(id);
    if (!cfg || cfg->getAllSteps().empty()) return;
    removeChild(guideLayer);
    // The overlay copies the button where it is now, so the room must not glide on.
    if (id == GuideID::HomeBuild) roomLayer->autoLocateToSlotButton(roomLayer->getSlotButton(1), false);
    guideLayer = addChild(make<GuideLayer>(cfg, 0.f), Z::Overlay);
    guideLayer->setBuildLayerScale(roomLayer->getscaleForiPad());
    guideLayer->guideEndCallback = [this] { endGuide(); };
    // The callbacks are in place before the first refresh, so the guide can ask for positions from
    // its first step on.
    pointGuideAtButtons();
    guideLayer->refresh(true);
    guideLayer->headEntering();

    guideLayer->setOpacity(0);
    guideLayer->runAction(fadeIn(0.2f));
    // The lock lasts 0.4 seconds, twice the fade, so the guide is fully visible before it is
    // released. The delayed step runs after the setButtonEnabled call below and leaves the room's
    // menu enabled.
    guideLayer->lock();
    guideLayer->runAction(after(0.4f, [this] {
        guideLayer->unlock();
        roomLayer->setRoomMenuEnabled(true);
    }));

    setButtonEnabled(false);
    // Must follow the general switch-off above, which would otherwise take back this one
    // exception.
    if (id == GuideID::HomeStart) roomButtonLayer->getRoomButtonMenu()->setEnabled(true);
    if (id == GuideID::HomeBuild) roomLayer->hideSlotsForGuideBuild();
    roomButtonLayer->setScrollArrowVisible(false);
}

void BuildMainLayer::pointGuideAtButtons() {
    // The positions are worked out when the guide asks, not now, so they follow a button that has
    // moved or been replaced since.
    guideLayer->slotButtonPositionCallback = [this] { return worldPositionOf(roomLayer->getSlotButton(1)); };
    guideLayer->slotDetailPositionCallback = [this] { return worldPositionOf(roomLayer->getCurrentSlotMenuItem()); };
    guideLayer->startButtonPositionCallback = [this] { return roomButtonLayer->getStartPosInWorld(); };
    // The items and the confirm button of the strip, once it has slid in.
    guideLayer->markerPositionCallback = [this](int item) { return toWorld(px(343 + 384.f * (item - 1), 325)); };
    guideLayer->arrowPositionCallback = [this] { return toWorld(px(1450, 325)); };
}

// Harmless when no guide is running. The guide is made visible first because it may have been
// hidden between two steps.
void BuildMainLayer::nextGuide() {
    if (!guideLayer) return;
    guideLayer->setVisible(true);
    guideLayer->nextStep();
}

void BuildMainLayer::endGuide() {
    GuideLayer* ended = std::exchange(guideLayer, nullptr);
    removeChild(ended);
    setButtonEnabled(true);
    roomButtonLayer->setScrollArrowVisible(true);
    if (!ended || ended->getGuideID() != GuideID::HomeBuild) return;
    roomLayer->showAllSlots();
    // Picked up by playProgressFlyPaticle, which then brings the second story instead of the
    // flight to the progress bar.
    scenario2Pending = true;
}

// The prompt lives for 0.45 + 2.5 + 0.45 = 3.4 seconds and then removes itself. Only an
// ItemObtained prompt is remembered in promptNode, and only between its two fades, so hidePrompt
// can't cut into a fade or touch the other kind.
void BuildMainLayer::showPrompt(PromptType type) {
    Node* prompt = addChildAt(makePrompt(type), {winCenter().x, homeTopEdge() - px(460)}, Z::Overlay);
    if (!prompt) return;
    const auto setHideable = [this, type](Node* node) {
        return call([this, type, node] {
            if (type == PromptType::ItemObtained) promptNode = node;
        });
    };
    // An earlier prompt is merely forgotten here; it still runs out by its own sequence.
    if (type == PromptType::ItemObtained) promptNode = nullptr;
    prompt->setOpacity(0);
    prompt->runAction(sequence(fadeIn(kPromptFadeSeconds), setHideable(prompt), delay(kPromptSeconds),
                               setHideable(nullptr), fadeAway()));
}

// Shortens the waiting part of an ItemObtained prompt. The old actions are stopped first, or their
// own fade and removal would still follow; promptNode is already cleared, so a second call does
// nothing.
void BuildMainLayer::hidePrompt() {
    Node* prompt = std::exchange(promptNode, nullptr);
    if (!prompt) return;
    prompt->stopAllActions();
    prompt->runAction(fadeAway());
}

}  // namespace game
