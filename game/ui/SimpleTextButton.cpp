/*
 * Builds a button from one frame name and a caption, drawn as three faces for the normal, pressed
 * and disabled states. A node can have only one parent, so both creators pass a function that
 * makes a new caption for each face.
 */
#include "game/ui/SimpleTextButton.h"

#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/SpriteUtil.h"

namespace game {

SimpleTextButton* SimpleTextButton::createWithLocalizationTTF(const std::string& frame, const std::string& key,
                                                              const LanguageFitNumber& size, MenuCallback onActivate,
                                                              bool idle) {
    // Captures the arguments by reference, so it must not outlive this call. init() uses it at
    // once and does not store it.
    const auto caption = [&] {
        return AutoLocalizeLabel::createWithLocalizationTTF(key, size, TextEffect::GreenButton);
    };
    return make<SimpleTextButton>(frame, caption, std::move(onActivate), idle);
}

SimpleTextButton* SimpleTextButton::createWithStringTTF(const std::string& frame, const std::string& text,
                                                        const LanguageFitNumber& size, MenuCallback onActivate,
                                                        bool idle) {
    const auto caption = [&] { return AutoLocalizeLabel::createWithStringTTF(text, size, TextEffect::GreenButton); };
    return make<SimpleTextButton>(frame, caption, std::move(onActivate), idle);
}

bool SimpleTextButton::init(const std::string& frame, const std::function<LabelExt*()>& makeCaption,
                            MenuCallback onActivate, bool idle) {
    const auto makeFace = [&](Shader* paint) {
        Sprite* face = frameSprite(frame);
        face->setShader(paint);
        // On a frame of 200 by 100 the caption is placed at (100, 56). If no caption comes back,
        // the face is used without one.
        if (LabelExt* caption = face->addChildAt(makeCaption(), face->getContentSize().at(0.5f, 0.56f)))
            caption->setShader(paint);
        return face;
    };
    // Only the disabled face gets the grey shader, on its frame and caption alike.
    return ScaleMenuItem::init(makeFace(nullptr), makeFace(nullptr), makeFace(Shader::grey()), std::move(onActivate),
                               idle);
}

}  // namespace game
