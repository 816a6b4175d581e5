#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace engine {

/// A label's text as it was last painted, and what decides when to paint it again: at once when it has grown blurred,
/// and exactly when its scale has come to rest. So a caption that pops up or breathes is painted a few times at most.
class TextPicture {
public:
    std::vector<TextPiece> pieces;

    /// Notes how the label is drawn in this frame, and answers with the density to paint it at, if it should be.
    std::optional<float> follow(const Affine& world, float screenDensity) {
        const float scale = std::max(Vec2(world.a, world.b).length(), Vec2(world.c, world.d).length());
        const float wanted = scale * screenDensity;
        const bool isFirst = painted == 0;
        resting = isFirst || world == lastWorld;
        steadyFrames = isAlike(wanted, lastWanted) ? steadyFrames + 1 : 0;
        lastWorld = world;
        lastWanted = wanted;

        if (isFirst || (steadyFrames == kFramesToSettle && !isAlike(wanted, painted))) return painted = wanted;
        if (wanted > painted * kMostBlur) return painted = std::max(wanted, screenDensity);
        return std::nullopt;
    }

    /// Whether its pixels can be laid exactly on the screen's. A moving text is not, or it would move in jerks.
    bool fitsPixelGrid() const {
        return resting && lastWorld.b == 0 && lastWorld.c == 0 && isAlike(lastWanted, painted);
    }

private:
    static constexpr int kFramesToSettle = 3;
    static constexpr float kMostBlur = 1.25f;

    static bool isAlike(float a, float b) { return std::abs(a - b) <= 1e-4f * a; }

    /// In pixels per point of the label.
    float painted = 0;
    float lastWanted = 0;
    Affine lastWorld;
    int steadyFrames = 0;
    bool resting = false;
};

Label::Label() : layout(std::make_unique<TextLayout>()) { setAnchorPoint(Anchor::Center); }

Label::~Label() = default;

bool Label::init(const std::string& content, const std::string& fontFile, float fontSize) {
    if (!setFont(fontFile, fontSize)) return false;
    setString(content);
    return true;
}

bool Label::init(const std::string& content, const std::string& fontFile, const TextFormat& textFormat) {
    format = textFormat;
    return init(content, fontFile, format.fontSize);
}

bool Label::init(const std::string& content, const std::string& bitmapFontFile) {
    const Typeface* font = Typeface::load(bitmapFontFile);
    return font && init(content, bitmapFontFile, font->getNativeSize());
}

void Label::setString(const std::string& content) {
    dropLetters();
    if (content == text) return;
    text = content;
    characters = decodeUtf8(text);
    layOut();
}

bool Label::setFont(const std::string& file, float fontSize) {
    Typeface* font = Typeface::load(file);
    if (!font) return false;
    typeface = font;
    fontName = file;
    format.fontSize = fontSize;
    layOut();
    return true;
}

void Label::setFormat(const TextFormat& value) {
    if (std::exchange(format, value) != value) layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    setAlignment(horizontal);
    change(&TextFormat::vAlign, vertical);
}

int Label::getLineCount() const { return static_cast<int>(layout->underlines.size()); }

void Label::layOut() {
    if (!typeface) return;
    *layout = layOutText(characters, *typeface, format);
    picture.reset();
    setContentSize(layout->size);
    if (!letters.empty()) placeLetters();
}

// Look

void Label::setTextColor(Color fill) { change(&TextInk::color, fill); }

void Label::setOutline(Color outlineColor, float width) {
    change(&TextInk::outlineColor, outlineColor);
    change(&TextFormat::outlineWidth, std::max(0.f, width));
}

void Label::setShadow(Color shadowColor, Vec2 offset) {
    change(&TextInk::shadowColor, shadowColor);
    change(&TextInk::shadowOffset, offset);
}

void Label::setUnderlined(bool underlined) { change(&TextInk::underlined, underlined); }

void Label::clearEffects() {
    setOutline(kTransparent, 0);
    setShadow(kTransparent, {});
}

void Label::setInk(const TextInk& value) {
    if (std::exchange(ink, value) != value) picture.reset();
}

// Letters

Sprite* Label::getLetter(int index) {
    if (!typeface || index < 0 || index >= getLength()) return nullptr;
    if (letters.empty()) {
        letters.resize(characters.size());
        setCascade(true);
        picture.reset();
        placeLetters();
    }
    return letters[index];
}

// A letter has no picture of its own: the label draws them all, so that no outline covers a neighbour's face.
void Label::placeLetters() {
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::optional<Rect>& cell = layout->cells[i];
        if (!cell) continue;
        if (!letters[i]) letters[i] = addChild(make<Sprite>());
        letters[i]->setContentSize(cell->size);
        letters[i]->setPosition(cell->center());
    }
}

void Label::dropLetters() {
    if (letters.empty()) return;
    for (const RefPtr<Sprite>& letter : std::exchange(letters, {})) {
        if (letter) letter->removeFromParent();
    }
    picture.reset();
}

// Drawing

void Label::draw(Renderer& renderer, const Affine& world) {
    if (layout->glyphs.empty() || getDisplayedOpacity() == 0 || !world.inverse()) return;
    if (!picture) {
        // Rows far down a list are not painted before they come near.
        if (letters.empty() && !renderer.isInView(world, reachOf(*layout, format, ink))) return;
        picture = std::make_unique<TextPicture>();
    }
    if (const auto density = picture->follow(world, renderer.getPixelsPerPoint())) {
        picture->pieces = typeface->paint({*layout, format, ink, *density, !letters.empty()});
    }

    Affine placement = world;
    if (picture->fitsPixelGrid()) {
        const Vec2 origin = renderer.snapToPixel({world.tx, world.ty});
        placement.tx = origin.x;
        placement.ty = origin.y;
    }
    for (const TextPiece& piece : picture->pieces) drawPiece(renderer, placement, piece);
}

void Label::drawPiece(Renderer& renderer, const Affine& world, const TextPiece& piece) const {
    Paint paint = paintWith(piece.texture);
    Affine placement = world;
    if (piece.character >= 0 && !letters.empty()) {
        const Sprite& letter = *letters[piece.character];
        if (letter.getParent() != this || !letter.isVisible()) return;
        paint.color = letter.getDisplayedTint();
        placement = world * letter.getTransform() * Affine::translation(-layout->cells[piece.character]->origin);
    }
    paint.color = paint.color * piece.tint;
    renderer.drawQuad(paint, placement, piece.box, piece.part);
}

}  // namespace engine
