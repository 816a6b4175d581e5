/*
 * Turns the registered commands into subcommands of one program and runs the one that is asked
 * for. Each command's options point at the variables to fill, and the parser fills them before the
 * callback runs the command. The exit code is what the command returns, unless parsing or running
 * throws.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/gametool/Command.h"

namespace {

void addOption(CLI::App& app, const gametool::Option& option) {
    const auto add = [&]<class T>(T* value) {
        if constexpr (std::is_same_v<T, bool>) {
            return app.add_flag(option.name, *value, option.help);
        } else {
            // The value that the field holds by now is shown as the default in the help.
            return app.add_option(option.name, *value, option.help)->capture_default_str();
        }
    };
    std::visit(add, option.value)->required(option.required);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Packs, checks, plays and pictures ROZevododu without a window.", "gametool");
    app.require_subcommand(1);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "gametool: " + std::string(error.what()) + "\n"; });

    int exitCode = 0;
    for (const auto& entry : gametool::commands()) {
        CLI::App* subcommand = app.add_subcommand(entry.name, entry.help);
        for (const auto& option : entry.command.options()) addOption(*subcommand, option);
        // Runs inside app.parse, after this loop has ended. As entry is a reference, the callback
        // reaches the registry's own element, which must still be there.
        subcommand->callback([&] { exitCode = entry.command.run(); });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler must come first, as the parser's errors are standard exceptions too. A call
        // for help also lands here and exits with 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "gametool: " << error.what() << '\n';
        return 1;
    }
    return exitCode;
}
