/*
 * Reads text scripts and runs them line by line. `Script::read` unfolds includes and repeats into
 * one flat list of lines, each with the place it came from, and `Script::run` looks up the verb of
 * each line in the table that `Verb` objects fill as they are constructed. A verb takes its
 * arguments from `Words`, which moves on by one word at a time. Verbs must be registered before a
 * script is read, since unknown ones are refused there.
 */
#include "tools/gametool/drive/Script.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tools/gametool/Jobs.h"

namespace gametool {
namespace {

constexpr int kMaxIncludeDepth = 8;

auto& verbs() {
    static std::map<std::string, std::function<void(Session&, Words&)>> byName;
    return byName;
}

/// Words are separated by blanks unless they stand in double quotes; "#" at the start of one begins a comment.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The check for "#" comes before a word is taken, so a#b stays one word, and a quoted "#" is a
    // word too because it starts with the quote.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

Verb::Verb(const std::string& name, std::function<void(Session&, Words&)> run) { verbs()[name] = std::move(run); }

bool Words::isNumberNext() const { return !atEnd() && parseNumber(words[next]); }

std::string Words::text() {
    if (atEnd()) throw std::runtime_error("the line ends too soon");
    return words[next++];
}

double Words::number() {
    const std::string word = text();
    if (const auto value = parseNumber(word); value && std::isfinite(*value)) return *value;
    throw std::runtime_error("\"" + word + "\" is not a number");
}

int Words::integer() { return Value(number()).asInt(); }

// A different word stays where it is, so a verb can test for several optional words in turn.
bool Words::accept(std::string_view word) {
    if (atEnd() || words[next] != word) return false;
    ++next;
    return true;
}

int Words::choice(std::initializer_list<std::string_view> choices) {
    const std::string word = text();
    if (const auto* found = std::ranges::find(choices, word); found != choices.end()) return found - choices.begin();
    std::string known;
    for (const auto choice : choices) known.append(" ").append(choice);
    throw std::runtime_error("\"" + word + "\" is none of" + known);
}

// The unit letter is cut off the word before the number is read: "2m" gives 120, "1.5h" gives
// 5400. Without a unit the number counts as seconds.
double Words::duration() {
    constexpr std::pair<char, int> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    for (const auto& [letter, seconds] : kUnits) {
        if (atEnd() || !words[next].ends_with(letter)) continue;
        words[next].pop_back();
        return number() * seconds;
    }
    return number();
}

Vec2 Words::point() {
    // Read into a variable first, because the order in which two arguments of one call are
    // evaluated is not fixed.
    const auto x = static_cast<float>(number());
    return winSize().at(x, static_cast<float>(number()));
}

void Script::read(const std::string& path, int depth) {
    // The script itself has depth 0, so includes may nest seven deep. A file that includes itself
    // ends here with an error instead of recursing for ever.
    const auto text = depth < kMaxIncludeDepth ? files::read(std::filesystem::absolute(path).string()) : std::nullopt;
    if (!text) throw std::runtime_error("cannot read the script " + path);

    struct Loop {
        std::size_t start;
        int times;
    };
    // Kept per file, so a "repeat" and its "end" must stand in the same one.
    std::vector<Loop> loops;
    int number = 0;
    for (const auto& source : split(*text, '\n')) {
        const std::string place = format("%s:%d", path.c_str(), ++number);
        const auto words = wordsOf(source);
        if (words.empty()) continue;
        const std::string& verb = words.front();
        if (verb == "include" && words.size() == 2) {
            read(files::folderOf(path) + words[1], depth + 1);
        } else if (verb == "repeat" && words.size() == 2 && Value(words[1]).asInt() > 0) {
            loops.push_back({lines.size(), Value(words[1]).asInt()});
        } else if (verb == "end" && !loops.empty()) {
            // The body is copied first, as inserting into `lines` would invalidate iterators into
            // it. It is already there once, so a count of 3 adds two copies. Inner loops are
            // unfolded by then: 2 inside 3 gives six.
            const std::vector body(lines.begin() + loops.back().start, lines.end());
            for (int i = 1; i < loops.back().times; ++i) lines.insert(lines.end(), body.begin(), body.end());
            loops.pop_back();
        } else if (verbs().contains(verb)) {
            lines.push_back({place, verb, {words.begin() + 1, words.end()}});
        } else {
            throw std::runtime_error(place + ": cannot understand \"" + std::string(trimmed(source)) + "\"");
        }
    }
    if (!loops.empty()) throw std::runtime_error(path + ": a \"repeat\" has no \"end\"");
}

bool Script::takesPictures() const {
    return std::ranges::any_of(lines, [](const Line& line) { return line.verb == "picture"; });
}

void Script::run(Session& session, MissingAssets missing) const {
    for (const Line& line : lines) {
        try {
            Words words(line.words);
            verbs().at(line.verb)(session, words);
            // Words that the verb left unread are an error, so a surplus argument does not pass
            // unnoticed.
            if (!words.atEnd()) throw std::runtime_error("\"" + words.text() + "\" is one word too many");
            if (missing == MissingAssets::Fail) requireNoMissingAssets();
        } catch (const std::exception& error) {
            // The place names the file and line the text stands in, also for included and repeated
            // lines.
            throw std::runtime_error(line.place + ": " + error.what());
        }
    }
}

}  // namespace gametool
