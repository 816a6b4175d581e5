#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// A picture that fills its content size by stretching only its middle: corners keep their size and edges their
/// thickness, unless there is no room for them.
///
///     auto* panel = make<NineSlice>("Guide/skip_bg.png", middle, Size{300, 120});
class NineSlice : public Sprite {
public:
    using Sprite::init;
    bool init(const std::string& frameOrFile, const Rect& insets);
    bool init(const std::string& frameOrFile, const Rect& insets, Size size);

    /// The part that stretches, in points from the picture's top left; the middle third until it is set. Along an axis
    /// on which it lies outside the picture, the picture is scaled as a whole.
    void setCapInsets(const Rect& insets) { middle = insets; }
    Rect getCapInsets() const;

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::optional<Rect> middle;
};

}  // namespace engine
