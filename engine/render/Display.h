#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

/// The screen as the game sees it, with graphics or without: a frame of pixels that shows the whole design area, in
/// points, centred and as large as fits. Hosts give it graphics by opening a `Surface`.
class Display {
public:
    /// That of the open surface; without one, 720 x 1280 until it is set.
    Size getFrameSize() const;
    void setFrameSize(Size pixels) { frameSize = pixels; }

    /// The size of the world that is shown; the frame size until it is set.
    Size getDesignSize() const { return designSize.isEmpty() ? getFrameSize() : designSize; }
    void setDesignSize(Size points) { designSize = points; }
    /// The part of the frame, in its pixels, that shows the design area.
    Rect getViewport() const;
    /// Picture pixels per point.
    float getContentScale() const { return contentScale; }
    void setContentScale(float factor) { contentScale = factor; }

    bool hasGraphics() const;
    /// From a mouse position (or, with no window, a pixel of the frame), counted from the top left, to a world point.
    /// A point on the black bars lies outside the design area.
    Vec2 windowToDesign(Vec2 point) const;

    /// Clears the surface and lets the function draw on it, in world points. Nothing happens without graphics.
    void render(const std::function<void(Renderer&)>& draw) const;
    /// Writes the frame that was last rendered, and not yet presented, to a PNG file.
    bool savePicture(const std::string& path) const;

private:
    Size frameSize{720, 1280};
    Size designSize;
    float contentScale = 1;
};

Display& display();

}  // namespace engine
