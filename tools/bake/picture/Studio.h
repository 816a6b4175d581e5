#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "tools/bake/picture/Drawing.h"
#include "tools/bake/source/Scope.h"

namespace bake {

class Cache;
class Icons;
class Sources;
class Typesetter;

/// A folder of the asset root, and the pixels that one unit of the 1620-wide layout has in it.
struct Definition {
    std::string_view folder;
    double scale = 1;
};
inline constexpr std::array kDefinitions{Definition{"720P/", 720.0 / 1620}, Definition{"1080P/", 1080.0 / 1620}};
/// Where both definitions fall back to: for pictures that the game itself enlarges at 1080.
inline constexpr Definition kSharedDefinition{"720P-R/", 720.0 / 1620};

/// Turns picture descriptions into drawings and drawings into pixels. Any thread may call it.
class Studio {
public:
    /// `packages` is the folder that holds the npm lock file and node_modules.
    Studio(const Sources& sources, const Cache& cache, const std::filesystem::path& packages);
    ~Studio();

    /// Works out layer statements in a box of the given size. Cheap. Throws `SourceError`.
    Drawing compose(const std::vector<Statement>& layers, const Scope& scope, double width, double height,
                    const Origin& origin) const;
    /// The same for a statement with a `WxH` word (or `size=W,H`) whose children are the layers.
    Drawing compose(const Statement& picture, const Scope& scope) const;

    /// The drawing on round(size x scale) pixels, through the cache. Throws `SourceError` for broken SVG, an unknown
    /// icon or a picture that comes out empty.
    Image render(const Drawing& drawing, double scale) const;

    const Sources& sources() const { return library; }
    const Icons& icons() const { return *iconSet; }
    const Typesetter& typesetter() const { return *type; }
    const std::filesystem::path& packages() const { return packageFolder; }

private:
    const Sources& library;
    const Cache& cache;
    std::filesystem::path packageFolder;
    std::unique_ptr<Icons> iconSet;
    std::unique_ptr<Typesetter> type;
};

}  // namespace bake
