/*
 * Parses a source text into a tree of statements. `logicalLines` drops blank and comment lines and
 * joins continued ones, `splitWords` cuts a line into words, and `parseWords` builds statements
 * from them, including those after colons and semicolons. `parseBlock` nests the lines by
 * indentation, calling itself for deeper blocks. The blocks share one span of lines and take from
 * its front, so each continues where the inner one stopped.
 */
#include "tools/bake/source/Statement.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

namespace bake {
namespace {

// A joined run keeps the indent and number of its first line, so messages point to where it
// starts. A tab counts as one column.
struct Line {
    std::size_t indent = 0;
    std::string text;
    int number = 0;
};

/// The lines that say something, with continued lines and runs of inline SVG joined.
std::vector<Line> logicalLines(std::string_view text) {
    std::vector<Line> lines;
    bool goesOn = false;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view raw = text.substr(0, text.find('\n'));
        // The last line may have no line break to remove, hence the minimum.
        text.remove_prefix(std::min(text.size(), raw.size() + 1));
        const std::size_t indent = raw.find_first_not_of(" \t\r");
        // Skipping leaves `goesOn` as it is, so a comment or blank line between continued lines
        // does not end the continuation.
        if (indent == std::string_view::npos || raw[indent] == '#') continue;

        std::string body(raw.substr(indent, raw.find_last_not_of(" \t\r") + 1 - indent));
        // After a line of markup, deeper lines join it whatever they hold, but lines at the same
        // indent join only if they start with `<` themselves.
        const bool moreSvg = !lines.empty() && lines.back().text.starts_with('<') &&
                             (indent > lines.back().indent || (indent == lines.back().indent && body[0] == '<'));
        const bool joins = goesOn || moreSvg;
        goesOn = body.ends_with('\\');
        if (goesOn) body.pop_back();
        if (joins) {
            lines.back().text += ' ' + body;
        } else {
            lines.push_back({indent, std::move(body), number});
        }
    }
    return lines;
}

/// The words of a line; ":" and ";" are words of their own. Blanks inside quotes and brackets do not split.
std::vector<std::string> splitWords(std::string_view text, const Origin& origin) {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) words.push_back(std::exchange(word, {}));
    };
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A colon or `#` acts as a mark only before a blank or at the end of the line. So `a:b`
        // stays one word and `#fff` stays a colour, while `a: b` is divided.
        const bool lastOfWord = i + 1 == text.size() || text[i + 1] == ' ';
        if (quoted && c == '\\' && i + 1 < text.size()) {
            // Both characters are kept, since the escape is resolved later by `Scope`; skipping
            // the second keeps `\"` from closing the quote.
            word += {c, text[++i]};
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        if (quoted || depth > 0) {
            word += c;
        } else if (c == '#' && word.empty() && lastOfWord) {
            break;
        } else if (c == ';' || (c == ':' && lastOfWord)) {
            endWord();
            words.emplace_back(1, c);
        } else if (c == ' ' || c == '\t') {
            endWord();
        } else {
            word += c;
        }
    }
    if (quoted) throw SourceError(origin, "a quote is not closed");
    if (depth != 0) throw SourceError(origin, "brackets do not match");
    endWord();
    return words;
}

void addWord(Statement& statement, const std::string& word) {
    const auto nameEnd = std::ranges::find_if(word, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::size_t equals = nameEnd - word.begin();
    // Only a name directly before a single equals sign makes an option: `w=3` does, while `a==b`
    // and `x+1=2` stay words. Indexing at the end of the string reads a null character, so a word
    // without a sign fails the first test.
    if (equals > 0 && word[equals] == '=' && word[equals + 1] != '=') {
        statement.options.push_back({word.substr(0, equals), word.substr(equals + 1)});
    } else {
        statement.words.push_back(word);
    }
}

/// Appends the statements of a line and returns the one that indented lines belong to: the last before any colon,
/// unless that is a loop or a condition with one statement after its colon.
Statement& parseWords(std::span<const std::string> words, const Origin& origin, std::vector<Statement>& siblings) {
    if (words.empty() || words[0] == ":" || words[0] == ";") throw SourceError(origin, "a statement has no name");
    Statement& statement = siblings.emplace_back();
    statement.origin = origin;
    statement.head = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto rest = words.subspan(i + 1);
        if (words[i] != ":" && words[i] != ";") {
            addWord(statement, words[i]);
        } else if (rest.empty()) {
            // A colon at the end announces the indented lines, which `parseBlock` adds.
            break;
        } else if (words[i] == ";") {
            // Adding a sibling may move the vector and leave `statement` dangling, so it must not
            // be used after this call.
            return parseWords(rest, origin, siblings);
        } else {
            Statement& inner = parseWords(rest, origin, statement.children);
            const bool steers = statement.head == "for" || statement.head == "if" || statement.head == "else";
            // Lines under `for i in 1..3: group` belong to `group`, but under `for i in 1..3: a;
            // b` they belong to the loop, and under `part x: a` to the part.
            return steers && statement.children.size() == 1 ? inner : statement;
        }
    }
    return statement;
}

void parseBlock(std::span<const Line>& lines, const std::string& file, std::vector<Statement>& siblings) {
    const std::size_t indent = lines.front().indent;
    while (!lines.empty() && lines.front().indent == indent) {
        const Line& line = lines.front();
        const Origin origin{file, line.number};
        lines = lines.subspan(1);
        if (line.text.starts_with('<')) {
            // Markup is kept whole as one word, because splitting it would break at its blanks and
            // semicolons.
            siblings.push_back({origin, std::string(kInlineSvg), {line.text}, {}, {}});
            continue;
        }
        Statement& statement = parseWords(splitWords(line.text, origin), origin, siblings);
        // Deeper lines go to the statement that `parseWords` returned, which may be nested in the
        // one that starts the line.
        if (!lines.empty() && lines.front().indent > indent) parseBlock(lines, file, statement.children);
    }
}

}  // namespace

std::string Origin::describe() const { return line > 0 ? file + ':' + std::to_string(line) : file; }

SourceError::SourceError(const Origin& origin, const std::string& reason)
    : std::runtime_error(origin.describe() + ": " + reason) {}

const std::string* Statement::option(std::string_view name) const {
    // The first of several options with the same name counts.
    const auto found = std::ranges::find(options, name, &Option::name);
    return found == options.end() ? nullptr : &found->value;
}

bool Statement::hasWord(std::string_view word) const { return std::ranges::find(words, word) != words.end(); }

void Statement::fail(const std::string& reason) const { throw SourceError(origin, reason); }

std::vector<Statement> parseStatements(std::string_view text, const std::string& file) {
    const std::vector<Line> lines = logicalLines(text);
    std::span<const Line> rest = lines;
    std::vector<Statement> statements;
    if (!rest.empty()) parseBlock(rest, file, statements);
    // Lines are left over when one steps back to an indent that no open block has: with indents 0,
    // 4 and 2, the third line ends both blocks.
    if (!rest.empty()) throw SourceError({file, rest.front().number}, "the indentation matches no line above");
    return statements;
}

}  // namespace bake
