/*
 * Sets up a label in the language's font and keeps it within its room by two separate means: a
 * width limit changes the scale, a box changes the font size. Each new text is fitted to the width
 * again, while the box is applied when it is set and in refit.
 */
#include "game/ui/LabelExt.h"

#include <algorithm>

#include "game/ui/Layout.h"

namespace game {

// Chinese puts no spaces between words, so its lines may break at any character. The language is
// read once, when the label is made.
LabelExt::LabelExt() { setBreakAnywhere(isChinese()); }

const char* LabelExt::localizedFontFile() {
    switch (currentLanguage()) {
        case Lang::SimpleChinese: return "Font/SourceHanSansCN-Regular.ttf";
        case Lang::TraditionalChinese:
        case Lang::Japanese: return "Font/GenJyuuGothicX-Bold.ttf";
        case Lang::Arabic: return "Font/NotoNaskhArabic-Bold.ttf";
        case Lang::Thai: return "Font/Itim-Regular.otf";
        default: return kDisplayFont;
    }
}

bool LabelExt::init(const std::string& content, const std::string& fontFile, float fontSize) {
    // A missing font is no failure: the size is still set and the label is made.
    if (!setFont(fontFile, fontSize)) setFontSize(fontSize);
    setString(content);
    return true;
}

LabelExt* LabelExt::createWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth, HAlign hAlign,
                                              VAlign vAlign) {
    auto* label = make<LabelExt>();
    label->initWithLocalizationTTF(text, fontSize, maxWidth, hAlign, vAlign);
    return label;
}

void LabelExt::initWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth, HAlign hAlign,
                                       VAlign vAlign) {
    if (isRightToLeft()) {
        setAlignment(HAlign::Right, VAlign::Top);
    } else {
        setAlignment(hAlign, vAlign);
        setMaxLineWidth(maxWidth);
    }
    reloadWithLocalizationTTF(fontSize);
    // A virtual call, so a subclass receives the text through its own override.
    setString(text);
}

bool LabelExt::reloadWithLocalizationTTF(float fontSize) {
    if (setFont(localizedFontFile(), fontSize)) return true;
    setFontSize(fontSize);
    return false;
}

void LabelExt::setString(const std::string& value) {
    Label::setString(value);
    fitWidth();
}

void LabelExt::setPerfectWidth(float width) {
    perfectWidth = width;
    fitWidth();
}

void LabelExt::setPerfectDimension(Size box) {
    // Without a height only the width limit applies, and an empty box changes nothing.
    if (box.height <= 0) {
        if (box.width > 0) setPerfectWidth(box.width);
        return;
    }
    perfectDimension = box;
    setDimensions({box.width, 0});
    fitHeight();
}

void LabelExt::refit() {
    // The height goes first, because a new font size also changes the width that the scale is
    // worked out from.
    fitHeight();
    fitWidth();
}

void LabelExt::fitWidth() {
    // A text 400 wide with a limit of 300 gets scale 0.75, and a shorter one later returns to 1.
    // Any other scale set on the label is overwritten; without a limit the scale is left alone.
    if (perfectWidth > 0) setScale(getWidth() > perfectWidth ? perfectWidth / getWidth() : 1);
}

void LabelExt::fitHeight() {
    if (perfectDimension.height <= 0 || getHeight() <= perfectDimension.height) return;
    float fits = 0;
    float tooLarge = getFontSize();
    // Halves the range between a size that fits and one that is too tall. From 80 it tries 40,
    // then 20 or 60, and stops after ten steps. The size only ever shrinks.
    while (tooLarge - fits > 0.1f) {
        const float size = (tooLarge + fits) / 2;
        setFontSize(size);
        (getHeight() > perfectDimension.height ? tooLarge : fits) = size;
    }
    // The last size tried may have been too tall. If none fitted, the smallest one tried stays
    // rather than 0.
    if (fits > 0) setFontSize(fits);
}

void LabelExt::enableOutlineWithCustomShader(Color outlineColor) {
    Shader* outline = Shader::fromFile("Shader/labelOutline.fsh");
    if (!outline) return;
    outline->set("u_color", outlineColor);
    setShader(outline);
}

}  // namespace game
