#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/picture/Drawing.h"

namespace bake {

/// A text as outlines, in thousandths of the font size, with y = 0 halfway up the capitals of its middle line.
struct Lettering {
    static constexpr double kEm = 1000;

    std::string path;
    Bounds ink;
};

/// Shapes the words on pictures, in the game's display font and bold stand-ins for the scripts that it lacks.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path packages);
    ~Typesetter();

    /// Lines are centred on each other. The language decides the form of Chinese characters. Throws
    /// `std::invalid_argument` for a character that no font has.
    Lettering set(std::string_view text, std::string_view language) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};

}  // namespace bake
