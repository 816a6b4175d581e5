/*
 * Workers decode pictures while the owning thread carries on, and the owning thread alone fills
 * the textures. Each decodeInto adds a job for the workers and a pending entry holding its future,
 * and finishOldest settles the entries in that same order, blocking if it must. Only the job queue
 * is shared, under the mutex.
 */
#include "engine/render/ParallelLoading.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// More would only wait for the main thread, which hands the pixels to GL.
constexpr unsigned kMostThreads = 6;

bool isReady(const auto& future) { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace

ParallelLoading::ParallelLoading() {
    if (display().hasGraphics() && !textures().parallel) textures().parallel = this;
}

// Threads are declared last and so destroyed first: each is stopped and joined while the queue and
// mutex still exist.
ParallelLoading::~ParallelLoading() {
    if (textures().parallel == this) textures().parallel = nullptr;
    while (!pending.empty()) finishOldest();
}

void ParallelLoading::decodeInto(Texture& texture) {
    Job job([path = texture.getKey(), decoder = textures().getDecoder()] {
        std::optional<Pixels> pixels = decoder.decode(path);
        if (pixels) pixels->premultiply();
        return pixels;
    });
    pending.push_back({&texture, job.get_future()});
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    jobAdded.notify_one();
    // One thread per picture up to the limit; hardware_concurrency may return 0, hence the lower
    // bound.
    if (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads))
        threads.emplace_back([this](std::stop_token stop) { work(stop); });

    // Decoded pictures do not pile up in memory.
    while (!pending.empty() && isReady(pending.front().pixels)) finishOldest();
}

void ParallelLoading::finishOldest() {
    Pending oldest = std::move(pending.front());
    pending.pop_front();
    std::optional<Pixels> pixels = oldest.pixels.get();
    if (!pixels) {
        reportMissingAsset("picture", oldest.texture->getKey());
        textures().remove(oldest.texture.get());
    }
    oldest.texture->fill(std::move(pixels).value_or(Pixels::blank(1, 1)));
}

void ParallelLoading::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the loop still runs until the queue is empty.
    while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while decoding, or the workers would take turns.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
