/*
 * The command line of the baker. Arguments overwrite the default settings; without a subcommand
 * the assets are baked, and with one a few exhibits are drawn into a contact sheet, or icon names
 * are listed. Whatever fails after parsing is caught by one attempt around the chosen command, so
 * the faults of the jobs and of the command itself end in the same report. They are printed to the
 * error stream and decide the exit code, while file paths and icon names go to standard output.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/bake/Files.h"
#include "tools/bake/Previews.h"
#include "tools/bake/anim/Film.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Report.h"
#include "tools/bake/jobs/Runner.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/rooms/Rooms.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

/// What the commands that make a picture to look at are told.
struct Viewing {
    std::vector<std::string> subjects;
    std::string file;
    double scale = kDefinitions[1].scale;
    std::string background = "#6B6480";
    int width = 1600;
    FilmOptions film;
};

CLI::App* addViewCommand(CLI::App& app, const std::string& name, const std::string& description, Viewing& viewing) {
    // fallthrough hands options that the subcommand does not know to the main program, so --cache
    // may also stand after the subcommand's name. The options keep references to `viewing`, which
    // has to live until parsing is over.
    CLI::App* command = app.add_subcommand(name, description)->fallthrough();
    command->add_option("subjects", viewing.subjects, "What to look at")->required();
    command->add_option("-o,--out", viewing.file, "The PNG to write");
    command->add_option("--scale", viewing.scale, "Pixels to a unit")
        ->check(CLI::Range(0.01, 8.0))
        ->capture_default_str();
    command->add_option("--background", viewing.background, "A colour")->capture_default_str();
    command->add_option("--width", viewing.width, "Where rows wrap")
        ->check(CLI::Range(100, 8192))
        ->capture_default_str();
    return command;
}

void addFilmCommand(CLI::App& app, Viewing& viewing) {
    CLI::App* command =
        addViewCommand(app, "film", "Film strips of clips, given as ANIMATION or ANIMATION:CLIP", viewing);
    command->add_option("--skins", viewing.film.skins, "A strip for each skin with this in its name; * for all");
    command->add_option("--frames", viewing.film.frames, "In a strip")->check(CLI::Range(2, 60))->capture_default_str();
    command->add_flag("--light", viewing.film.light, "On cream instead of the board's colour");
}

void writeContactSheet(const Studio& studio, const std::vector<Exhibit>& exhibits, const Viewing& viewing) {
    if (exhibits.empty()) throw std::runtime_error("nothing to show");
    // Takes the six digits after the first character: "#6B6480" gives "6B6480", and with the top
    // byte set 0xFF6B6480, an opaque colour.
    const std::string rgb = studio.sources().palettes().color(viewing.background).hex().substr(1, 6);
    const auto background = static_cast<std::uint32_t>(0xFF000000 | std::stoul(rgb, nullptr, 16));
    // Made absolute so that the path printed below can be used from another folder.
    const std::filesystem::path file = std::filesystem::absolute(viewing.file.empty() ? "preview.png" : viewing.file);
    writeFile(file, encodeImage(contactSheet(studio, exhibits, viewing.width, background), ".png"));
    std::cout << file.string() << '\n';
}

void listIcons(const Studio& studio, const Viewing& viewing) {
    const std::vector<std::string> names = findIcons(studio, viewing.subjects);
    if (names.empty()) throw std::runtime_error("no icon is named like that");
    std::vector<Exhibit> exhibits;
    for (const std::string& name : names) {
        // Comparing addresses finds the last name, which ends the line; the others are followed by
        // a space.
        std::cout << name << (&name == &names.back() ? '\n' : ' ');
        // Without --out the names are enough, and the list of exhibits stays empty, so no sheet is
        // written.
        if (viewing.file.empty()) continue;
        // One description goes in, such as 180x180: icon "coin", so the first exhibit is the one
        // wanted. Only its image is kept, and the plain name becomes its label.
        exhibits.push_back({name, exhibitSketches(studio, {"180x180: icon \"" + name + '"'}, viewing.scale)[0].image});
    }
    if (!exhibits.empty()) writeContactSheet(studio, exhibits, viewing);
}

// Sets up the same sources, cache and studio as a bake and picks the exhibits by the subcommand's
// name. The names have to agree with those registered in `run`: one without a branch here is
// handled like "show".
void view(const std::string& command, const Viewing& viewing, const Settings& settings, Report& report) {
    const Sources sources(settings.sources, report);
    const Cache cache(settings.cache);
    const Studio studio(sources, cache, settings.packages);
    if (command == "icons") {
        listIcons(studio, viewing);
    } else if (command == "film") {
        writeContactSheet(studio, exhibitClips(studio, viewing.subjects, viewing.film, viewing.width, report), viewing);
    } else if (command == "room") {
        writeContactSheet(studio, exhibitRooms(studio, viewing.subjects, viewing.width, report), viewing);
    } else if (command == "draw") {
        writeContactSheet(studio, exhibitSketches(studio, viewing.subjects, viewing.scale), viewing);
    } else {
        writeContactSheet(studio, exhibitPictures(studio, viewing.subjects, viewing.scale, settings.threads, report),
                          viewing);
    }
}

void bakeAndTell(const Settings& settings, Report& report) {
    // The tally is printed even when jobs failed, since their faults are in the report; if
    // bakeAssets itself throws, no tally appears.
    const auto [written, unchanged, removed] = bakeAssets(settings, report, std::cerr);
    std::cerr << "bake: " << written << " written, " << unchanged << " unchanged, " << removed << " removed\n";
}

int run(int argc, char** argv) {
    // The defaults come first, because an option that is not given leaves its field alone. This is
    // also how --cache wins over $BAKE_CACHE, which defaultSettings has already read.
    Settings settings = defaultSettings();
    Viewing viewing;
    CLI::App app("Makes the files that the game loads from their sources (see docs/art.md).", "bake");
    // Replaces the library's longer message, so that a wrong argument gives one line in the same
    // style as the rest.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "bake: " + std::string(error.what()) + '\n'; });
    app.add_option("--sources", settings.sources, "The sources folder")->check(CLI::ExistingDirectory);
    app.add_option("--output", settings.output, "The asset folder to bring up to date");
    app.add_option("--cache", settings.cache, "Where results are kept; also $BAKE_CACHE");
    app.add_option("--only", settings.only, "Bake only what has this in its path; * stands for anything");
    app.add_option("-j,--jobs", settings.threads, "Threads")->envname("BAKE_JOBS")->check(CLI::Range(1, 256));
    // At most one subcommand, which is why they can all fill the same `viewing`.
    app.require_subcommand(0, 1);
    addViewCommand(app, "show", "A contact sheet of the pictures with these words in their name, sheet or source file",
                   viewing);
    addViewCommand(app, "draw", "Draws pictures written as \"WxH: layers\"", viewing);
    addViewCommand(app, "icons", "Lists the icons with these words in their name; draws them too with --out", viewing);
    addViewCommand(app, "room", "Rooms by number, bare and in each style; NUMBER:STYLE for one view, large", viewing);
    addFilmCommand(app, viewing);
    // This macro returns from `run` by itself on a parse error and also after --help.
    CLI11_PARSE(app, argc, argv);

    Report report;
    // Catches what no job has caught, such as "nothing to show", and puts it down to "bake" when
    // it names no source.
    report.attempt({"bake"}, [&] {
        if (app.get_subcommands().empty()) return bakeAndTell(settings, report);
        view(app.get_subcommands().front()->get_name(), viewing, settings, report);
    });
    for (const std::string& fault : report.faults()) std::cerr << fault << '\n';
    return report.faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) { return bake::run(argc, argv); }
