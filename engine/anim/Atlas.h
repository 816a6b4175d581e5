#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AtlasLayout.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

/// The pictures of an animation. It holds its textures, whatever becomes of the texture cache.
class Atlas : public Ref {
public:
    /// Reads an ".atlas" file and the pages beside it. A failure is reported as a missing asset.
    bool init(const std::string& file);
    /// The same for the text of an atlas that stands inside `file`.
    bool init(const std::string& file, std::string_view text);

    /// The file that it was read from.
    const std::string& getFile() const { return file; }
    const AtlasLayout& getLayout() const { return layout; }
    /// The file names of the pages, without their folder. There is at least one.
    std::vector<std::string> getPageFiles() const;
    Texture* getPageTexture(int page) const { return textures[page]; }

private:
    std::string file;
    AtlasLayout layout;
    std::vector<RefPtr<Texture>> textures;
};

}  // namespace engine
