/*
 * Times frames by wrapping the session's steps: each step is followed by a draw and a wait for GL,
 * and its costs are added to a list. Several calls of shoot add to the same list, so the figures
 * then describe all of them together. Quantiles are worked out from a sorted copy when asked for,
 * which keeps the frames in the order they were shot.
 */
#include "tools/gametool/bench/Film.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace gametool {
namespace {

constexpr std::size_t kFramesPerPicture = 60;

double processorMilliseconds() { return std::clock() * 1000.0 / CLOCKS_PER_SEC; }

}  // namespace

Film::Film(Session& session, std::string name, std::string pictureFolder)
    : session(session), name(std::move(name)), pictureFolder(std::move(pictureFolder)) {}

void Film::shoot(const std::function<void()>& act, const std::function<void()>& check) {
    // What was built unseen has its labels painted now, as it would have been while it came in.
    timeFrame([] {});
    session.wrapSteps([&](const std::function<void()>& step) {
        frames.push_back(timeFrame(step));
        if (check) check();
        // The count runs on over all calls of shoot, so pictures fall on frames 60, 120 and so on,
        // and their numbers do not repeat within a film.
        if (pictureFolder.empty() || frames.size() % kFramesPerPicture != 0) return;
        session.savePicture(format("%s/%s-%04zu.png", pictureFolder.c_str(), name.c_str(), frames.size()));
    });
    act();
    // The wrapper refers to this call's check, which may not outlive the call.
    session.wrapSteps(nullptr);
}

FrameCost Film::timeFrame(const std::function<void()>& step) {
    const double processorStart = processorMilliseconds();
    const Stopwatch watch;
    step();
    session.getHost().draw();
    const Renderer::Stats& stats = Surface::current()->getRenderer().getStats();
    // Read before finish(), or waiting for GL would pass for game logic. With 9 ms gone by and
    // 0.002 s of it inside GL, 7 ms remain.
    const double logicMs = watch.milliseconds() - stats.glSeconds * 1000;
    Surface::current()->finish();
    return {watch.milliseconds(), logicMs, processorMilliseconds() - processorStart, double(stats.drawCalls)};
}

double Film::quantile(double FrameCost::*measure, double share) const {
    std::vector<FrameCost> sorted = frames;
    std::ranges::sort(sorted, {}, measure);
    // Rounds down to a frame that was really measured: of 120 frames, a share of 0.5 gives index
    // 59 and 0.99 gives 117. There must be at least one frame.
    return sorted.at(static_cast<std::size_t>(share * (sorted.size() - 1))).*measure;
}

std::string Film::describe() const {
    return format("%s: %zu frames, processor time %.2f ms (99%%: %.2f, most: %.2f), %g draw calls", name.c_str(),
                  frames.size(), median(&FrameCost::processorMs), quantile(&FrameCost::processorMs, 0.99),
                  quantile(&FrameCost::processorMs, 1), median(&FrameCost::drawCalls));
}

}  // namespace gametool
