#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "vantrel2d/Prelude.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace vantrel2d {

/// A centre-anchored text with one picture for each character: the sprite frame prefix + character + ".png", whose
/// sheet must be loaded. A character without a frame counts as a space.
class VLLabelSpriteFrame : public Node {
public:
    bool init(const std::string& initialText, const std::string& prefix, const std::string& secondPrefix = {});

    virtual void setString(const std::string& value);
    const std::string& getString() const { return text; }
    /// What the names of its frames start with.
    const std::string& getFramePrefix() const { return framePrefix; }

    /// x is extra space between characters, y between lines.
    void setCharacterOffset(Vec2 offset);
    void setIgnoreSpaceCharacter(bool ignore);
    bool getIgnoreSpaceCharacter() const { return ignoreSpaces; }
    /// With 0, a space is as wide as the widest character before it on its line.
    void setSpaceCharacterWidth(float width);
    float getSpaceCharacterWidth() const { return spaceWidth; }

    /// The parent of the character sprites, each tagged with its index in the text.
    Node* getContentNode() const { return content; }
    /// Lays the text out again, with the frames that the cache has now.
    void updateContent();

private:
    void createContent();
    Sprite* showCharacter(std::size_t index, SpriteFrame* frame);

    std::string text;
    std::u32string characters;
    std::string framePrefix;
    Vec2 characterOffset;
    bool ignoreSpaces = false;
    float spaceWidth = 0;
    Node* content = nullptr;
};

}  // namespace vantrel2d
