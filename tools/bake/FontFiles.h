#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct hb_face_t;

namespace bake {

/// A font that a package provides. A relative path starts at the folder of the npm packages.
struct FontFile {
    std::string_view path;
    unsigned index = 0;

    using Face = std::unique_ptr<hb_face_t, void (*)(hb_face_t*)>;
    /// Throws `std::runtime_error` when the font is not installed.
    Face open(const std::filesystem::path& packages) const;
};

inline constexpr FontFile kDisplayFont{
    "node_modules/@expo-google-fonts/poetsen-one/400Regular/PoetsenOne_400Regular.ttf"};
inline constexpr FontFile kThaiFont{"node_modules/@expo-google-fonts/itim/400Regular/Itim_400Regular.ttf"};
inline constexpr FontFile kBoldFont{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
inline constexpr FontFile kArabicFont{"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf"};
inline constexpr FontFile kArabicBoldFont{"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf"};
inline constexpr FontFile kJapaneseFont{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0};
inline constexpr FontFile kSimplifiedChineseFont{kJapaneseFont.path, 2};
inline constexpr FontFile kTraditionalChineseFont{kJapaneseFont.path, 3};

}  // namespace bake
