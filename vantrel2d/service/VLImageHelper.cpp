/*
 * Loads pictures on a worker and hands them to the callbacks waiting in pending under the resolved
 * path.
 */
#include "vantrel2d/service/VLImageHelper.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

VLImageHelper* VLImageHelper::sharedInstance() { return &singleton<VLImageHelper>(); }

void VLImageHelper::loadImageAsync(const std::string& file, Ref* target, const VLImageLoader::Function& callback) {
    const std::string path = files::fullPath(file);
    if (!files::exists(path)) {
        if (!file.empty()) reportMissingAsset("picture", file);
        // A missing file is answered at once, before this method returns.
        if (callback) callback(nullptr);
        return;
    }
    if (!pending.add(path, target, callback)) return;

    const auto image = makeOwned<Image>();
    const auto loaded = std::make_shared<bool>(false);
    // The decoder is fetched here, on the calling thread, not on the worker. The shared flag
    // carries the worker's result to the second function, as each lambda has its own copies.
    runOnWorker(
        Worker::Loader, [=, decoder = textures().getDecoder()] { *loaded = image->init(path, decoder); },
        [=, this] {
            if (!*loaded) reportMissingAsset("picture", file);
            pending.deliver(path, *loaded ? image.get() : nullptr);
        });
}

void VLImageHelper::unbindLoadImageAsync(const std::string& file, const Ref* target) {
    // Resolved as in loadImageAsync(), so that both use the same key.
    pending.withdraw(files::fullPath(file), target);
}

}  // namespace vantrel2d
