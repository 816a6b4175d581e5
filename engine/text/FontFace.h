#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A closed polygon. A glyph is a few of them, filled by the non-zero rule.
using Contour = std::vector<Vec2>;
using Shape = std::vector<Contour>;

struct FreeTypeCloser {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeCloser>;
FreeTypeLibrary openFreeType();

/// One TrueType or OpenType file. Nothing is hinted, so one set of measures, in ems, serves every size.
class FontFace {
public:
    /// What FreeType's measures of these faces are divided by to give ems.
    static constexpr float kUnitsPerEm = 1024 * 64;

    /// Null, and reported, if the file is missing or damaged.
    static std::unique_ptr<FontFace> open(const std::string& file);

    bool has(char32_t character) const;
    /// From the top of a line down to its baseline, and to the top of the next.
    float getAscent() const;
    float getLineHeight() const;
    /// With y up from the glyph's origin.
    Shape shapeOf(unsigned glyph) const;

    FT_FaceRec_* getHandle() const { return face.get(); }
    static const FontFace* of(FT_FaceRec_* handle);

private:
    FreeTypeLibrary library = openFreeType();
    std::unique_ptr<FT_FaceRec_, FreeTypeCloser> face;
};

}  // namespace engine
