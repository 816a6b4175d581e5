#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// A picture with words in it, of which there is one for each language. It is anchored in the middle.
class AutoLocalizeSprite : public Node {
public:
    /// The names are those without a language: "AlertLayer/Other/title.webp".
    static AutoLocalizeSprite* create(const std::string& file);
    static AutoLocalizeSprite* createWithSpriteFrameName(const std::string& frame);

    void refreshUIWhenLanguageChanged();

    void onEnter() override;
    void onExit() override;

private:
    static AutoLocalizeSprite* showing(Sprite* picture);
    void fitToSprite();

    std::string fileName;
    std::string frameName;
    Sprite* sprite = nullptr;
};

}  // namespace game
