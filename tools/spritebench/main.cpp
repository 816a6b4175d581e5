// Measures what moving sprites from one sheet cost, on an offscreen 720 x 1280 frame.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kFrames = 300;
constexpr int kPictures = 8;
constexpr int kPictureSide = 32;

Scene* makeSwarm() {
    Pixels pixels = Pixels::blank(kPictures * kPictureSide, kPictureSide);
    std::ranges::fill(pixels.bytes, 200);
    auto* sheet = make<Texture>(std::move(pixels));
    const auto anywhere = [] { return Vec2{rng::unit() * winSize().width, rng::unit() * winSize().height}; };

    auto* scene = make<Scene>();
    for (int i = 0; i < kSprites; ++i) {
        // Picture numbers wrap after eight: sprite 10 takes picture 2, which starts at x = 64 on
        // the shared sheet.
        auto* frame = make<SpriteFrame>(sheet, Rect(i % kPictures * kPictureSide, 0, kPictureSide, kPictureSide));
        // The move is given 600 steps, twice the 300 measured, so the sprites are still under way
        // in the last frame.
        scene->addChildAt(make<Sprite>(frame), anywhere())->runAction(moveTo(2 * kFrames * kStepSeconds, anywhere()));
    }
    return scene;
}

// Sorts its own copy. With an even count it takes the upper of the two middle values, so 300
// frames give index 150. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void measure(Surface& surface) {
    using Clock = std::chrono::steady_clock;
    const Renderer::Stats& stats = surface.getRenderer().getStats();
    std::vector<double> ownMs, frameMs;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = Clock::now();
        const auto elapsedMs = [start] {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        director().step();
        director().draw();
        // Read before finish, so that wait is left out, and the renderer's time in GL is taken off
        // as well: 5 ms elapsed with 0.002 s in GL counts as 3 ms.
        ownMs.push_back(elapsedMs() - stats.glSeconds * 1000);
        surface.finish();
        frameMs.push_back(elapsedMs());
    }
    std::printf("{\"sprites\": %d, \"draw_calls\": %d, \"main_thread_ms\": %.3f, \"frame_ms\": %.2f}\n", stats.quads,
                stats.drawCalls, median(ownMs), median(frameMs));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::puts("spritebench takes no options. It prints the median cost of a frame of 2,000 moving sprites.");
        return std::string_view(argv[1]) == "--help" ? 0 : 1;
    }
    const auto surface = Surface::openOffscreen({720, 1280});
    if (!surface) return 1;
    // Seeded before the swarm is made, so that repeated runs draw the same places and targets.
    rng::seed(1);
    director().replaceScene(makeSwarm());
    measure(*surface);
    // The surface is a local that outlives both calls, so it still exists while the scene and the
    // singletons go.
    director().shutDown();
    destroySingletons();
}
