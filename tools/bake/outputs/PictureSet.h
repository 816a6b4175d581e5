#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Studio.h"

namespace bake {

class Report;

/// One picture of a set, worked out.
struct Frame {
    std::string name;
    Drawing drawing;
    /// The statement that a letter comes from, since letters are cut to size together. Null for any other picture.
    const Statement* alphabet = nullptr;
    /// Room on either side of a letter.
    double padding = 0;
};

/// What the declarations `sheet`, `picture`, `bitmapfont` and `gallery` describe. A sheet may be declared many times.
struct PictureSet {
    enum class Kind { Sheet, Loose, BitmapFont, Gallery };

    struct Declaration {
        const Statement* statement = nullptr;
        Scope scope;
    };

    Kind kind = Kind::Sheet;
    std::string path;
    /// Of a sheet's texture.
    std::string ending;
    std::vector<Definition> definitions;
    std::vector<Declaration> declarations;

    const Origin& origin() const { return declarations.front().statement->origin; }
    /// Named by frame name, file name or character. Throws `SourceError`.
    std::vector<Frame> frames(const Studio& studio) const;
};

/// All sets of the .art files. A bad declaration is reported and left out.
std::vector<PictureSet> readPictureSets(const Sources& sources, Report& report);

/// The pixels of each frame. Letters are cut to their ink sideways, and to one height with the capitals in the middle.
std::vector<Image> renderFrames(const Studio& studio, const std::vector<Frame>& frames, double scale);

}  // namespace bake
