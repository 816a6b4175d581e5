#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/picture/Drawing.h"
#include "tools/bake/source/Scope.h"

namespace bake {

/// A width and a height.
struct Extent {
    double width = 0, height = 0;
};

/// "W,H" for a word of the form WxH; nothing for any other word.
std::optional<std::string> sizeWord(const std::string& word);

/// The words of a layer statement, sorted into its own parameters and those that every layer takes.
class LayerWords {
public:
    /// Throws `SourceError` for a word or option that is neither.
    LayerWords(const Statement& statement, const std::vector<Option>& parameters, const Scope& scope);

    /// What was written for one of the layer's own parameters, or null.
    const std::string* given(std::string_view parameter) const;
    bool has(std::string_view setting) const { return find(setting) != nullptr; }

    /// The layer's box in a parent of the given size, before it is turned or scaled.
    Bounds box(const Extent& parent) const;
    /// Turning, scaling, skewing and flipping, about the origin.
    Matrix pose() const;
    /// The coordinates that `view=` gives the layer's inside.
    std::optional<Extent> view() const;
    /// In the parent's units. `size` is what 100% of a length means; `fill` is the layer's own paint, if it has one.
    Finish finish(double size, const std::string* fill) const;

private:
    void addWord(const std::string& word, const std::vector<Option>& parameters, std::vector<std::string>& bare);
    const std::string* find(std::string_view setting) const;
    float amount(std::string_view setting, double whole, float ifBare, float ifAbsent) const;
    Finish::Band band(std::string_view setting, double whole, std::string_view tone, float ifAbsent) const;

    const Scope& scope;
    std::vector<Option> arguments, settings;
};

}  // namespace bake
