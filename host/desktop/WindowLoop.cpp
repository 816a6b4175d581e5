/*
 * Feeds window events and real time to the host until something ends the run. Each round handles
 * the waiting SDL events, advances the game by the time since the last round, and draws only if
 * that changed something. Closing the window and a signal merely raise a flag that the loop tests,
 * so both still reach the steps after it.
 */
#include "host/desktop/WindowLoop.h"

#include <csignal>

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"

namespace host {
namespace {

using namespace engine;

constexpr int kBackgroundPollMilliseconds = 100;

volatile std::sig_atomic_t signalled = 0;

void touch(DesktopHost& host, TouchPhase phase, int x, int y) {
    const Vec2 point = display().windowToDesign(Vec2(x, y));
    const bool onTheBars = !Rect({}, winSize()).contains(point);
    // A touch cannot begin on the bars around the picture, but a drag may leave it: moves and
    // releases are passed on so that the gesture can end.
    if (phase != TouchPhase::Began || !onTheBars) host.touch(phase, point);
}

void handle(DesktopHost& host, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: director().requestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touch(host, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) touch(host, TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) host.pressBack();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) host.setInBackground(true);
            // Several of these may arrive for one return to the window; the host ignores the
            // repeats.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                host.setInBackground(false);
            }
            break;
    }
}

}  // namespace

void runInWindow(DesktopHost& host, Surface& window) {
    // The handler only sets a sig_atomic_t, as little else is allowed while a signal interrupts
    // the program.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = 1; });

    double lastTime = clocks::steady();
    while (!signalled && !director().isQuitRequested()) {
        // Without a buffer the event stays in the queue for the poll below. The time limit lets
        // the loop notice a signal even when no event comes.
        if (host.isInBackground()) SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(host, event);

        const double now = clocks::steady();
        // The last time moves on in the background too, so the game does not rush to catch up on
        // its return.
        const bool changed = host.advance(now - std::exchange(lastTime, now));
        if (changed) {
            host.draw();
            window.present();
        }
        // Presenting may not wait for the monitor, and an open prompt changes on every round.
        if (!changed || host.getPrompts().isOpen()) SDL_Delay(changed ? 8 : 1);
    }
    // A purchase confirmed in the last moment is still granted.
    runPostedTasks();
    // The app is told directly, because the host would pass nothing on if it were already in the
    // background. Coming after the posted tasks, the save includes what they grant.
    host.getApp().applicationDidEnterBackground();
}

}  // namespace host
