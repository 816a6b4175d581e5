#pragma once

namespace game {

class ElementData;
class ElementSprite;

/// Makes the sprite that shows an element.
class ElementSpriteCreator {
public:
    /// Null for an unknown kind, and for a record that is not of the class that its kind has.
    static ElementSprite* createElementSprite(ElementData* data);
};

}  // namespace game
