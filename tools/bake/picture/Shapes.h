#pragma once

#include <string_view>
#include <vector>

#include "tools/bake/picture/Drawing.h"
#include "tools/bake/source/Scope.h"

namespace bake {

class Typesetter;

/// What a built-in shape is drawn from.
struct ShapeRequest {
    /// The variables of the shape's user, `lang`, and each of the shape's parameters as `_name`.
    const Scope& arguments;
    double width, height;
    const Typesetter& typesetter;
    /// Text settles the automatic lengths of its finish itself, by its font size.
    Finish& finish;
};

/// A kind of layer that the language knows without a part.
struct Shape {
    std::string_view name;
    /// In the order in which bare words fill them. An empty default means that there is none.
    std::vector<Option> parameters;
    /// Whether it takes the size of its box, rather than having coordinates of its own.
    bool fillsBox = true;
    /// The layer in a box with its top left at the origin. Null for a group, which has only children.
    Layer (*draw)(const ShapeRequest&) = nullptr;
};

/// Null when the name is not built in.
const Shape* findShape(std::string_view name);

/// The lengths that a finish's automatic ones mean on letters of a font size.
Finish suitedToText(Finish finish, float fontSize);

}  // namespace bake
