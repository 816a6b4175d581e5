#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "vantrel2d/service/VLPendingLoads.h"

namespace vantrel2d {

/// Decodes image files on the loader thread, one at a time, and delivers them on the main thread in a later step.
class VLImageHelper final : public engine::Ref {
public:
    using VLImageLoader = VLLoader<engine::Image>;

    static VLImageHelper* sharedInstance();

    /// The callback gets the image, which it must retain to keep, or null; for a missing file it gets null at once.
    /// The target, if any, is kept alive meanwhile, and its second request for a pending file is dropped.
    void loadImageAsync(const std::string& file, engine::Ref* target, const VLImageLoader::Function& callback);
    /// Withdraws the target's callback; the decoding goes on.
    void unbindLoadImageAsync(const std::string& file, const engine::Ref* target);

private:
    VLPendingLoads<engine::Image> pending;
};

}  // namespace vantrel2d
