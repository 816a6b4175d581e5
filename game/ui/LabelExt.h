#pragma once

#include <string>

#include "engine/text/Label.h"
#include "game/Prelude.h"

namespace game {

/// The font of Latin scripts, and of numbers in every language.
inline constexpr const char* kDisplayFont = "Font/PoetsenOne-Regular.ttf";

/// A label that knows the font of the game's language and can shrink into its room. It is never null: while its font
/// is missing it stays empty, and the font's loader has said so.
///
///     make<LabelExt>("250", kDisplayFont, px(66))
///     LabelExt::createWithLocalizationTTF(text, px(70), px(1200), HAlign::Center)
class LabelExt : public Label {
public:
    LabelExt();
    using Label::init;
    bool init(const std::string& content, const std::string& fontFile, float fontSize);

    /// In the language's font. Arabic is always set right and top aligned, and without a maximum width.
    static LabelExt* createWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth = 0,
                                               HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    void initWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth = 0,
                                 HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    /// Changes to the font of the language that is current now; false if that is missing.
    bool reloadWithLocalizationTTF(float fontSize);
    static const char* localizedFontFile();

    void setString(const std::string& text) override;

    /// From now on the label scales itself down to this width whenever its text is wider; 0 or less ends that.
    void setPerfectWidth(float width);
    /// Wraps at the width, and takes the largest font size at which the text is no taller than the box.
    void setPerfectDimension(Size box);

    void setLetterKerning(float extra) { setLetterSpacing(extra); }
    void setLineKerning(float extra) { setLineSpacing(extra); }

    /// An outline of a fixed, thin width that a shader draws.
    void enableOutlineWithCustomShader(Color outlineColor);

protected:
    /// For a new font: fits the text to the box or the width again.
    void refit();

private:
    void fitWidth();
    void fitHeight();

    float perfectWidth = -1;
    Size perfectDimension;
};

}  // namespace game
