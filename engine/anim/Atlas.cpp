/*
 * Loads an atlas description and a texture for each of its pages, looked up in the folder of the
 * source file.
 */
#include "engine/anim/Atlas.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

// A file that cannot be read becomes empty text, which has no pages and is refused and reported by
// the parser's caller below.
bool Atlas::init(const std::string& sourceFile) { return init(sourceFile, files::read(sourceFile).value_or("")); }

bool Atlas::init(const std::string& sourceFile, std::string_view text) {
    file = sourceFile;
    std::optional<AtlasLayout> parsed = AtlasLayout::parse(text);
    if (!parsed) {
        reportMissingAsset("atlas", file);
        return false;
    }
    layout = std::move(*parsed);
    for (const AtlasLayout::Page& page : layout.pages) {
        // The namespace is spelled out because the member `textures` hides the function. Textures
        // are added in page order, so a region's page number finds its own.
        Texture* texture = engine::textures().load(files::folderOf(file) + page.file);
        if (!texture) return false;
        textures.emplace_back(texture);
    }
    return true;
}

std::vector<std::string> Atlas::getPageFiles() const {
    std::vector<std::string> names;
    for (const AtlasLayout::Page& page : layout.pages) names.push_back(page.file);
    return names;
}

}  // namespace engine
