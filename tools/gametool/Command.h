#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace gametool {

/// One option of a command: "--name" for a named one, a bare name for a positional one. A bool is a flag.
struct Option {
    std::string name;
    std::variant<std::string*, int*, bool*, std::vector<std::string>*> value;
    std::string help;
    bool required = false;
};

/// One thing that gametool can do. Bad input is thrown as an exception whose text is the one line to show.
class Command {
public:
    virtual ~Command() = default;

    /// The options, bound to members that hold their defaults.
    virtual std::vector<Option> options() { return {}; }
    /// Does the work and returns the exit code.
    virtual int run() = 0;
};

struct CommandEntry {
    std::string name;
    std::string help;
    Command& command;
};

inline std::vector<CommandEntry>& commands() {
    static std::vector<CommandEntry> entries;
    return entries;
}

/// Defined once beside a command, this puts it on the command line.
template <class T>
struct Registered {
    Registered(std::string name, std::string help) {
        commands().push_back({std::move(name), std::move(help), command});
    }

    T command;
};

}  // namespace gametool
