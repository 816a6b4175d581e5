#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Held while a scene is built, it has the scene's pictures decoded on several threads at once. `textures().load` then
/// reads only a picture's size; when this goes, it waits until every texture has its pixels. A picture whose body
/// proves damaged is reported then, and stays transparent. Inside another, and without graphics, it does nothing.
class ParallelLoading {
public:
    ParallelLoading();
    ~ParallelLoading();

private:
    friend class TextureCache;

    struct Pending {
        RefPtr<Texture> texture;
        std::future<std::optional<Pixels>> pixels;
    };
    using Job = std::packaged_task<std::optional<Pixels>()>;

    /// From the file that is its key.
    void decodeInto(Texture& texture);
    void finishOldest();
    void work(std::stop_token stop);

    std::deque<Pending> pending;
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace engine
