/*
 * Makes buttons that click, and the captioned faces for the kinds that dialogs share. A kind is
 * looked up in kSharedButtons for its frame and caption style, makeButtonFace turns these into a
 * node, and makeButton wraps that node in a menu item. Each action passes through withClick on the
 * way, so callers need not play the sound themselves.
 */
#include "game/ui/Buttons.h"

#include <array>

#include "game/app/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

struct SharedButton {
    const char* frame;
    TextEffect caption;
    bool isGrey = false;
};

/// In the order of `Button`.
constexpr std::array kSharedButtons{
    SharedButton{"AlertBase/btn_green.png", TextEffect::GreenButton},
    SharedButton{"AlertBase/btn_red.png", TextEffect::RedButton},
    SharedButton{"AlertBase/btn_dark.png", TextEffect::GreenButton, true},
    SharedButton{"AlertBase/btn_green_big.png", TextEffect::GreenButton},
    SharedButton{"AlertBase/btn_dark_big.png", TextEffect::GreenButton, true},
};

/// The share of a face's width that its caption may take.
constexpr float kCaptionRoom = 0.8f;

// The enum value is the index, without a range check, so a new Button needs its entry at the same
// place in the array. Button::Dark is 2 and finds "AlertBase/btn_dark.png".
const SharedButton& sharedButton(Button kind) { return kSharedButtons[static_cast<std::size_t>(kind)]; }

}  // namespace

std::string frameOf(Button kind) { return sharedButton(kind).frame; }

MenuCallback withClick(MenuCallback action) {
    return [action = std::move(action)](MenuItem* sender) {
        // The sound comes first, so it is started whatever the action then does to the button or
        // its dialog.
        SoundManager::playButtonEffect();
        action(sender);
    };
}

ScaleMenuItem* makeButton(const std::string& name, const std::string& frame, MenuCallback action, bool idle) {
    return makeButton(name, frameSprite(frame), std::move(action), idle);
}

ScaleMenuItem* makeButton(const std::string& name, Node* face, MenuCallback action, bool idle) {
    auto* button = make<ScaleMenuItem>(face, nullptr, withClick(std::move(action)), idle);
    button->setName(name);
    return button;
}

AutoLocalizeLabel* addCaption(Node* face, const std::string& key, TextLook look, float lift) {
    // Applies only if the look sets neither width nor box: a face 200 wide leaves its caption 160.
    // The look is a copy, so the caller's stays unchanged.
    if (look.fitWidth <= 0 && look.fitBox.isEmpty()) look.fitWidth = kCaptionRoom * face->getWidth();
    return face->addChildAt(localizedLabel(key, look), face->getContentCenter() + Vec2{0, lift});
}

Sprite* makeButtonFace(Button kind, const std::string& key, const LanguageFitNumber& size) {
    const SharedButton& button = sharedButton(kind);
    Sprite* face = frameSprite(button.frame);
    AutoLocalizeLabel* caption = addCaption(face, key, {.size = size, .effect = button.caption}, px(16));
    // Dark kinds share the caption effect of the green ones, and this shader takes the colour out
    // of it.
    if (caption && button.isGrey) caption->setShader(Shader::grey());
    return face;
}

}  // namespace game
