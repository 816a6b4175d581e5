/*
 * Paints pictures and finds icons for looking at, chosen by patterns or written out as sketches.
 * For pictures, the sets are read and their frames filtered on several threads, then each frame is
 * painted once to find the faulty ones, and the rest are collected with their captions in the
 * order of the sets. Sketches are parsed and painted directly, one after the other.
 */
#include "tools/bake/Previews.h"

#include <algorithm>

#include "tools/bake/jobs/Report.h"
#include "tools/bake/jobs/Runner.h"
#include "tools/bake/outputs/PictureSet.h"
#include "tools/bake/picture/Icons.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

bool matchesAny(const std::string& name, const std::vector<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return matches(name, pattern); });
}

std::string captionOf(const Frame& frame) {
    if (frame.alphabet) return "";
    // "ui/star.big.png" becomes "star". Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, so the whole name is used.
    const std::string file = frame.name.substr(frame.name.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

}  // namespace

std::vector<Exhibit> exhibitPictures(const Studio& studio, const std::vector<std::string>& patterns, double scale,
                                     unsigned threads, Report& report) {
    const std::vector<PictureSet> sets = readPictureSets(studio.sources(), report);
    // Each task writes only to the list at its own index, so no lock is needed and the order
    // doesn't depend on the threads.
    std::vector<std::vector<Frame>> framesOfSets(sets.size());
    inParallel(sets.size(), threads, [&](std::size_t i) {
        report.attempt(sets[i].origin(), [&] { framesOfSets[i] = sets[i].frames(studio); });
        std::erase_if(framesOfSets[i], [&](const Frame& frame) {
            return !matchesAny(sets[i].path + ' ' + frame.name + ' ' + frame.drawing.origin.file, patterns);
        });
    });

    std::vector<Exhibit> exhibits;
    for (std::vector<Frame>& frames : framesOfSets) {
        // Painting fills the cache on all threads, and tells which frames to leave out.
        inParallel(frames.size(), threads, [&](std::size_t i) {
            const Drawing& drawing = frames[i].drawing;
            // An empty name marks a frame that failed. Erasing it here would move the frames that
            // other threads are using.
            if (!report.attempt(drawing.origin, [&] { studio.render(drawing, scale); })) frames[i].name.clear();
        });
        std::erase_if(frames, [](const Frame& frame) { return frame.name.empty(); });
        // Runs after the erasing, because images and frames are paired by index below.
        std::vector<Image> images = renderFrames(studio, frames, scale);
        for (std::size_t i = 0; i < frames.size(); ++i)
            exhibits.push_back({captionOf(frames[i]), std::move(images[i])});
    }
    return exhibits;
}

std::vector<Exhibit> exhibitSketches(const Studio& studio, const std::vector<std::string>& sketches, double scale) {
    std::vector<Exhibit> exhibits;
    for (const std::string& sketch : sketches) {
        // The added word gives the statement its head, so the sketch itself starts with the size.
        const Statement picture = parseStatements("sketch " + sketch, "sketch").front();
        exhibits.push_back({"", studio.render(studio.compose(picture, studio.sources().emptyScope()), scale)});
    }
    return exhibits;
}

std::vector<std::string> findIcons(const Studio& studio, const std::vector<std::string>& patterns) {
    // A pattern that matches the word "tone" itself brings the variants in.
    const bool withTones = std::ranges::any_of(patterns, [](const std::string& word) { return matches(word, "tone"); });
    std::vector<std::string> names;
    for (const auto& [name, body] : studio.icons().all()) {
        if (matchesAny(name, patterns) && (withTones || !name.ends_with("-skin-tone"))) names.push_back(name);
    }
    return names;
}

}  // namespace bake
