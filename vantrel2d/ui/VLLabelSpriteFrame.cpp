/*
 * Lays out a text as sprites, one for each character that has a frame. A change of text, offset or
 * space handling ends in updateContent, which hides all sprites and has createContent show the
 * ones it needs, so they are reused by index. Line gathers the measures of the current line, and a
 * newline folds them into those of the whole label.
 */
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

#include <algorithm>
#include <optional>

#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {
namespace {

/// The line that is being laid out.
struct Line {
    float pen = 0;
    float width = 0;
    float height = 0;
    float widestCharacter = 0;
    bool hasCharacter = false;

    void addCharacter(Size size, float spacing) {
        widestCharacter = std::max(widestCharacter, size.width);
        height = std::max(height, size.height);
        // Spacing counts between characters here, but after each one in the pen: two characters 10
        // wide with spacing 2 give a width of 22 and a pen at 24.
        width += size.width + (hasCharacter ? spacing : 0);
        pen += size.width + spacing;
        hasCharacter = true;
    }

    void addSpace(float spaceWidth, float spacing) {
        // Without a set width, spaces before the first character of a line do not advance the pen.
        const float advance = spaceWidth > 0 ? spaceWidth : widestCharacter;
        pen += advance;
        width += advance + spacing;
    }
};

}  // namespace

bool VLLabelSpriteFrame::init(const std::string& initialText, const std::string& prefix,
                              const std::string& secondPrefix) {
    content = addChild(make<Node>());
    content->setCascade(true);
    setCascade(true);
    setAnchorPoint(Anchor::Center);
    // Has to be set before the text, whose layout builds the frame names from it.
    framePrefix = prefix + secondPrefix;
    setString(initialText);
    return true;
}

void VLLabelSpriteFrame::setString(const std::string& value) {
    if (value == text) return;
    text = value;
    characters = decodeUtf8(text);
    updateContent();
}

void VLLabelSpriteFrame::setCharacterOffset(Vec2 offset) {
    if (std::exchange(characterOffset, offset) != offset) updateContent();
}

void VLLabelSpriteFrame::setIgnoreSpaceCharacter(bool ignore) {
    if (std::exchange(ignoreSpaces, ignore) != ignore) updateContent();
}

void VLLabelSpriteFrame::setSpaceCharacterWidth(float width) {
    if (VLNumber::isFloatEqual(width, spaceWidth)) return;
    spaceWidth = width;
    updateContent();
}

void VLLabelSpriteFrame::updateContent() {
    for (const RefPtr<Node>& sprite : content->getOwnChildren()) sprite->setVisible(false);
    createContent();
}

void VLLabelSpriteFrame::createContent() {
    Line line;
    float baseline = 0;
    float widestLine = 0;
    std::optional<float> firstLineHeight;

    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (character == U'\n') {
            baseline -= characterOffset.y + line.height;
            widestLine = std::max(widestLine, line.width);
            if (!firstLineHeight) firstLineHeight = line.height;
            line = {};
            continue;
        }
        SpriteFrame* frame =
            character == U' ' ? nullptr : spriteFrames().find(framePrefix + encodeUtf8({&character, 1}) + ".png");
        if (frame) {
            showCharacter(i, frame)->setPosition(line.pen, baseline);
            line.addCharacter(frame->getSize(), characterOffset.x);
        } else if (!ignoreSpaces) {
            line.addSpace(spaceWidth, characterOffset.x);
        }
    }
    setContentSize({std::max(widestLine, line.width), firstLineHeight.value_or(line.height) - baseline});
    content->setPosition(0, -baseline);
}

Sprite* VLLabelSpriteFrame::showCharacter(std::size_t index, SpriteFrame* frame) {
    // A sprite from an earlier text is taken over; those beyond the end of a shorter text stay
    // hidden.
    auto* sprite = content->getChildByTag<Sprite>(index);
    if (!sprite) sprite = content->addChild(make<Sprite>(), 0, index);
    sprite->setFrame(frame);
    sprite->setAnchorPoint(Anchor::BottomLeft);
    sprite->setVisible(true);
    sprite->setOpacity(255);
    return sprite;
}

}  // namespace vantrel2d
