#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Pixels.h"

struct SDL_Window;

namespace engine {

class Renderer;

/// Where frames go: a window, or a hidden surface that is only photographed. A process has at most one. It belongs to
/// the host, is opened before the game starts, and outlives its restarts. Without one the game runs with no graphics:
/// pictures and texts know their size and nothing more.
class Surface {
public:
    /// Both give null, and log why, when there is no OpenGL ES 2 to be had. The frame, in pixels, is the fixed screen
    /// that the game lays itself out for. A window starts as large as that, or as the desktop allows, and at any size
    /// shows the whole frame between black bars.
    static std::unique_ptr<Surface> openWindow(const std::string& title, Size frame);
    static std::unique_ptr<Surface> openOffscreen(Size frame);
    /// The open surface, or null.
    static Surface* current();

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    Size getFrameSize() const { return frameSize; }
    /// The real size just now, in pixels and in the units of mouse events.
    Size getPixelSize() const;
    Size getWindowSize() const;

    /// Shows what was drawn, and waits for the monitor if `isSynced`.
    void present();
    bool isSynced() const { return synced; }
    /// Waits until GL has really drawn the frame, for measurements.
    void finish();
    /// What was drawn and not yet presented.
    Pixels capture() const;

    Renderer& getRenderer() { return *renderer; }
    SDL_Window* getWindow() const;

private:
    struct Handles;

    Surface(std::unique_ptr<Handles> opened, Size frame);
    static std::unique_ptr<Surface> open(const std::string& title, Size frame, bool offscreen);

    std::unique_ptr<Handles> handles;
    std::unique_ptr<Renderer> renderer;
    Size frameSize;
    bool synced = false;
};

}  // namespace engine
