#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "tools/bake/picture/Drawing.h"

namespace bake {

/// The icon package. It is large, so it is read only when a picture really has to be painted.
class Icons {
public:
    /// Icons are drawn in a square of this side.
    static constexpr double kSide = 128;

    explicit Icons(std::filesystem::path file) : file(std::move(file)) {}

    /// The SVG of an icon layer, its colours swapped. Throws `SourceError` for an unknown icon.
    std::string markup(const Layer& layer) const;
    /// The SVG of every icon, by name.
    const std::map<std::string, std::string>& all() const;

private:
    void read() const;

    std::filesystem::path file;
    mutable std::once_flag wasRead;
    mutable std::map<std::string, std::string> bodies;
};

/// Makes the ids in a piece of SVG its own, so that it can share a document with any other.
std::string withOwnIds(std::string markup);

}  // namespace bake
