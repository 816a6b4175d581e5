/*
 * Turns font files into polygons measured in ems, by way of FreeType. Opening checks that the file
 * holds its tables, fixes one large size for the face, and leaves a pointer to the wrapper in the
 * handle, so that a bare handle leads back to it. For a shape, FreeType walks an unhinted outline
 * and calls the four callbacks, which append points to the shape behind the untyped pointer.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Curves become straight pieces about this long, in ems: too short to be seen in the largest title.
constexpr float kPieceLength = 0.025f;
constexpr int kMostPieces = 24;

Vec2 toEms(const FT_Vector* point) { return Vec2(point->x, point->y) / FontFace::kUnitsPerEm; }

Contour& lastContour(void* shape) { return static_cast<Shape*>(shape)->back(); }

template <size_t kCount>
int addCurve(Contour& contour, const std::array<Vec2, kCount>& controls) {
    float length = 0;
    for (size_t i = 1; i < kCount; ++i) length += controls[i - 1].distance(controls[i]);
    // The control polygon is at least as long as its curve, so it errs towards more pieces: 0.26
    // em gives 10, 0.01 em the least of 2, and 1 em the most of 24.
    const int pieces = std::clamp(static_cast<int>(length / kPieceLength), 2, kMostPieces);
    for (int piece = 1; piece <= pieces; ++piece) {
        auto points = controls;
        // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer, until
        // `points[0]` lies on the curve. The curve's start is not added, since the contour already
        // ends there.
        for (size_t left = kCount - 1; left > 0; --left) {
            for (size_t i = 0; i < left; ++i)
                points[i] = points[i].lerp(points[i + 1], static_cast<float>(piece) / pieces);
        }
        contour.push_back(points[0]);
    }
    return 0;
}

int moveTo(const FT_Vector* to, void* shape) {
    static_cast<Shape*>(shape)->push_back({toEms(to)});
    return 0;
}

int lineTo(const FT_Vector* to, void* shape) {
    lastContour(shape).push_back(toEms(to));
    return 0;
}

// The array holds copies, so the contour may reallocate while points are added.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* shape) {
    return addCurve(lastContour(shape), std::array{lastContour(shape).back(), toEms(control), toEms(to)});
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* shape) {
    return addCurve(lastContour(shape), std::array{lastContour(shape).back(), toEms(first), toEms(second), toEms(to)});
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// FreeType opens a font whose last tables are cut off, and trips over the missing part only when it reaches it.
/// Every table that the directory lists must lie within the file.
bool holdsAllItsTables(const std::string& path) {
    constexpr std::size_t kHeader = 12, kEntry = 16;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const auto header = files::read(path, kHeader);
    if (error || !header || header->size() < kHeader) return false;
    const std::size_t length = kHeader + bigEndian(*header, 4, 2) * kEntry;
    const auto directory = files::read(path, length);
    if (!directory || directory->size() < length) return false;
    for (std::size_t entry = kHeader; entry < length; entry += kEntry) {
        // Added in 64 bits, as the sum of a 32-bit offset and length could wrap round and pass.
        const std::uint64_t end =
            std::uint64_t{bigEndian(*directory, entry + 8, 4)} + bigEndian(*directory, entry + 12, 4);
        if (end > size) return false;
    }
    return true;
}

}  // namespace

void FreeTypeCloser::operator()(FT_Library library) const { FT_Done_FreeType(library); }

// A face must be closed before its library. FontFace declares `face` after `library`, and members
// are destroyed in reverse order.
void FreeTypeCloser::operator()(FT_Face face) const { FT_Done_Face(face); }

FreeTypeLibrary openFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return FreeTypeLibrary(library);
}

std::unique_ptr<FontFace> FontFace::open(const std::string& file) {
    auto font = std::make_unique<FontFace>();
    FT_Face handle = nullptr;
    const std::string path = files::fullPath(file);
    if (holdsAllItsTables(path) && FT_New_Face(font->library.get(), path.c_str(), 0, &handle) == 0)
        font->face.reset(handle);
    // `handle` is read only once `face` holds it. The size is in 64ths of a point: 65536 is 1024
    // points, which at 72 dpi makes 1024 pixels, or 65536 units, per em.
    if (!font->face || !FT_IS_SCALABLE(handle) || !handle->charmap ||
        FT_Set_Char_Size(handle, 0, static_cast<FT_F26Dot6>(kUnitsPerEm), 72, 72) != 0) {
        reportMissingAsset("font", file);
        return nullptr;
    }
    // The shaping library keeps its own things in the face's slot for clients, so ours go in that of the size.
    handle->size->generic.data = font.get();
    return font;
}

const FontFace* FontFace::of(FT_Face handle) { return static_cast<const FontFace*>(handle->size->generic.data); }

bool FontFace::has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

float FontFace::getAscent() const {
    // In font units, with the descender negative. Half the gap goes above the line: 800, -200 and
    // a height of 1200 in an em of 1000 leave 200, so the ascent is 0.9.
    const float gap = face->height - (face->ascender - face->descender);
    return (face->ascender + gap / 2) / face->units_per_EM;
}

float FontFace::getLineHeight() const { return static_cast<float>(face->height) / face->units_per_EM; }

Shape FontFace::shapeOf(unsigned glyph) const {
    constexpr FT_Outline_Funcs kFlatten{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    Shape shape;
    // A glyph that fails to load gives an empty shape, just as a blank one does.
    if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return shape;
    FT_Outline_Decompose(&face->glyph->outline, &kFlatten, &shape);
    return shape;
}

}  // namespace engine
