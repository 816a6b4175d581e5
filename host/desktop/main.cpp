/*
 * Reads the options, checks the machine and runs the game until it ends. Things are built in the
 * order in which they depend on each other and released in reverse. An error on the way becomes
 * one line on the error stream and exit code 1.
 */
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/audio/Audio.h"
#include "host/desktop/Environment.h"
#include "host/desktop/WindowLoop.h"

namespace {

void play(const std::string& size, const std::optional<std::string>& saveFolder) {
    host::Device device{.saveFolder = host::chosenSaveFolder(saveFolder),
                        .frame = host::parseFrameSize(size),
                        .answers = {.locale = host::systemLocale(), .opensLinks = true}};
    // Assets and lock are settled before a window opens, so a refusal never flashes one up. The
    // lock is also held before the host first reads the save folder.
    host::requireAssets();
    const host::SaveFolderLock lock(device.saveFolder);
    const auto window = engine::Surface::openWindow("ROZevododu", device.frame);
    if (!window) throw std::runtime_error("cannot open a window with OpenGL ES 2");

    // Declared after the device and the window, the host is destroyed before them, while what it
    // refers to still exists.
    host::DesktopHost host(device);
    engine::audio().setOutput(engine::openSoundCard());
    host.getApp().applicationDidFinishLaunching();
    host::runInWindow(host, *window);
}

}  // namespace

int main(int argc, char** argv) {
    std::string size = "720x1280";
    std::optional<std::string> saveFolder;
    CLI::App app("A match-3 game with a home to decorate. The mouse is your finger; Escape goes back.", "rozevododu");
    app.add_option("--size", size, "The portrait screen that the game is laid out for")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--save-dir", saveFolder, "Where to keep the saves, in place of the XDG data folder")
        ->type_name("DIR");

    try {
        app.parse(argc, argv);
        play(size, saveFolder);
        return 0;
    } catch (const CLI::Success& help) {
        // CLI11 throws the help request as a Success, which is itself a std::exception, so this
        // handler must come first. Here exit prints the help and returns 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "rozevododu: " << error.what() << '\n';
        return 1;
    }
}
