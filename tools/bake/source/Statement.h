#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A place in the sources, for messages.
struct Origin {
    std::string file;
    int line = 0;

    /// "file:line", or the file alone when there is no line.
    std::string describe() const;
};

/// A fault in a source. Its text is "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const Origin& origin, const std::string& reason);
};

/// A `name=value` word of a statement.
struct Option {
    std::string name;
    std::string value;
};

/// One line of a source: `head word word name=value`, with the lines indented under it or written after its colon.
/// Words and values are kept as written, quotes included; a `Scope` gives them meaning.
struct Statement {
    Origin origin;
    std::string head;
    std::vector<std::string> words;
    std::vector<Option> options;
    std::vector<Statement> children;

    /// The value of an option, or null.
    const std::string* option(std::string_view name) const;
    bool hasWord(std::string_view word) const;
    /// Throws a `SourceError` about this line.
    [[noreturn]] void fail(const std::string& reason) const;
};

/// The head of a statement that stands for consecutive lines of inline SVG; its one word is the markup.
inline constexpr std::string_view kInlineSvg = "<svg>";

/// Parses a source. `a: b; c` is `a` with the children `b` and `c`; "# " starts a comment; a line that ends in a
/// backslash goes on. Throws `SourceError`.
std::vector<Statement> parseStatements(std::string_view text, const std::string& file);

}  // namespace bake
