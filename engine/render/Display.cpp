/*
 * Fits the design area into a frame, a window or a pixel surface with one shared function. That
 * keeps viewport, mouse mapping and rendering in agreement. An open Surface supplies the sizes;
 * without one the stored frame size stands in, and nothing is drawn or saved.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Singleton.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

/// The largest box of the content's shape that fits the room, centred, in whole units.
Rect fitInside(Size content, Size room) {
    // Content of 720 x 1280 in a room of 1080 x 1080 gets the scale 0.84375, which gives 608 x
    // 1080 at (236, 0). The lower bound of one unit keeps windowToDesign from dividing by zero.
    const float scale = std::min(room.width / content.width, room.height / content.height);
    const Size size(std::max(1.f, std::round(content.width * scale)),
                    std::max(1.f, std::round(content.height * scale)));
    return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

}  // namespace

Display& display() { return singleton<Display>(); }

bool Display::hasGraphics() const { return Surface::current() != nullptr; }

Size Display::getFrameSize() const { return hasGraphics() ? Surface::current()->getFrameSize() : frameSize; }

Rect Display::getViewport() const { return fitInside(getDesignSize(), getFrameSize()); }

Vec2 Display::windowToDesign(Vec2 point) const {
    const Size window = hasGraphics() ? Surface::current()->getWindowSize() : frameSize;
    const Size design = getDesignSize();
    const Rect shown = fitInside(design, window);
    // Flips y, as windows count down from the top: in a 360 x 640 window, (90, 160) becomes (180,
    // 960) of a 720 x 1280 design.
    return design.at((point.x - shown.minX()) / shown.size.width,
                     (window.height - point.y - shown.minY()) / shown.size.height);
}

void Display::render(const std::function<void(Renderer&)>& draw) const {
    Surface* surface = Surface::current();
    if (!surface) return;
    Renderer& renderer = surface->getRenderer();
    renderer.beginFrame(fitInside(getDesignSize(), surface->getPixelSize()), getDesignSize());
    draw(renderer);
    renderer.endFrame();
}

bool Display::savePicture(const std::string& path) const {
    return hasGraphics() && savePng(Surface::current()->capture(), path);
}

}  // namespace engine
