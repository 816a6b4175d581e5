#include "engine/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A GL context belongs to the process, so this is not forgotten when the game restarts.
Surface* openSurface = nullptr;

/// The share of the desktop that a new window may take, which leaves room for its title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestWindowSide = 160;

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // With a depth or stencil buffer Mesa's software renderer gives up its fast path, so masks bring their own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

Size fitDesktop(Size frame) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
    return frame * std::min({1.f, kDesktopShare * desktop.w / frame.width, kDesktopShare * desktop.h / frame.height});
}

/// With no desktop SDL falls back on drivers whose windows nobody can see.
bool hasDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// The GL libraries lose memory each time they are unloaded, so they stay for the rest of the process.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& path : libraries) {
        for (const char* mark : {"/libEGL", "/libGLX", "_dri.so", "/libgallium"}) {
            if (path.find(mark) != path.npos) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

}  // namespace

struct Surface::Handles {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// On failure SDL knows why.
    bool open(const std::string& title, Size frame, bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads events here, so an interrupt must not be turned into one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!videoStarted) return false;
        if (!offscreen && !hasDesktop()) return SDL_SetError("there is no desktop to show a window on") == 0;

        // SDL would drop the click that brings the window to the front.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        askForContext();
        const Size size = offscreen ? frame : fitDesktop(frame);
        const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::lround(size.width), std::lround(size.height), SDL_WINDOW_OPENGL | flags);
        if (!window) return false;
        if (!offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
        context = SDL_GL_CreateContext(window);
        keepDriverLoaded();
        return context != nullptr;
    }
};

std::unique_ptr<Surface> Surface::openWindow(const std::string& title, Size frame) { return open(title, frame, false); }

std::unique_ptr<Surface> Surface::openOffscreen(Size frame) { return open("", frame, true); }

std::unique_ptr<Surface> Surface::open(const std::string& title, Size frame, bool offscreen) {
    if (openSurface) {
        logLine("Cannot open a second drawing surface");
        return nullptr;
    }
    auto opened = std::make_unique<Handles>();
    if (!opened->open(title, frame, offscreen)) {
        logLine(format("Cannot start OpenGL ES 2 graphics: %s", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<Surface> surface(new Surface(std::move(opened), frame));
    surface->synced = !offscreen && SDL_GL_SetSwapInterval(1) == 0;
    return surface;
}

Surface* Surface::current() { return openSurface; }

Surface::Surface(std::unique_ptr<Handles> opened, Size frame)
    : handles(std::move(opened)), renderer(std::make_unique<Renderer>()), frameSize(frame) {
    openSurface = this;
}

Surface::~Surface() { openSurface = nullptr; }

SDL_Window* Surface::getWindow() const { return handles->window; }

Size Surface::getPixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(handles->window, &width, &height);
    return Size(width, height);
}

Size Surface::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(handles->window, &width, &height);
    return Size(width, height);
}

void Surface::present() { SDL_GL_SwapWindow(handles->window); }

void Surface::finish() { glFinish(); }

Pixels Surface::capture() const {
    const Size size = getPixelSize();
    Pixels pixels = Pixels::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    for (int top = 0, bottom = pixels.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.at(0, top), pixels.at(0, top + 1), pixels.at(0, bottom));
    }
    return pixels;
}

}  // namespace engine
