#pragma once

#include <string>
#include <vector>

#include "vantrel2d/ui/VLSpriteFrameManager.h"

namespace vantrel2d {

/// The sprite sheets of one owner, which keeps this as a member: each is loaded once, and unloaded with the owner.
class VLSpriteFrameLoader : public Ref {
public:
    VLSpriteFrameLoader() = default;
    VLSpriteFrameLoader(const VLSpriteFrameLoader&) = delete;
    VLSpriteFrameLoader& operator=(const VLSpriteFrameLoader&) = delete;
    ~VLSpriteFrameLoader() override;

    void load(const std::string& name, VLTextureFormat format);
    bool isLoaded(const std::string& name) const;
    void unload(const std::string& name);

private:
    std::vector<std::string> names;
};

}  // namespace vantrel2d
