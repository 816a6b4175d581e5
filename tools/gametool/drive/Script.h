#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/gametool/session/Session.h"

namespace gametool {

/// The words of a script's line after its verb, taken one by one. A wrong one is thrown.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

    bool atEnd() const { return next == words.size(); }
    bool isNumberNext() const;
    std::string text();
    double number();
    int integer();
    /// Takes the next word only if it is this one.
    bool accept(std::string_view word);
    /// Takes one of the choices and gives its index.
    int choice(std::initializer_list<std::string_view> choices);
    /// A time such as 90, 30m, 2h or -1d, in seconds.
    double duration();
    /// Two fractions of the screen, from its bottom left corner.
    Vec2 point();

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Defined at namespace scope in a file of this folder, this teaches scripts a verb. docs/scripts.md lists them.
struct Verb {
    Verb(const std::string& name, std::function<void(Session&, Words&)> run);
};

/// A text script that drives the whole game.
class Script {
public:
    /// Reads the file and those that it includes, and unrolls its loops.
    explicit Script(const std::string& path) { read(path, 0); }

    bool takesPictures() const;
    /// Stops at the first line that fails, and throws its file, line and reason. A line after which the game has
    /// reported a missing asset fails too, unless the game is asked to carry on past it, as it does for a player.
    enum class MissingAssets { Fail, CarryOn };
    void run(Session& session, MissingAssets missing = MissingAssets::Fail) const;

private:
    struct Line {
        std::string place;
        std::string verb;
        std::vector<std::string> words;
    };

    void read(const std::string& path, int depth);

    std::vector<Line> lines;
};

}  // namespace gametool
