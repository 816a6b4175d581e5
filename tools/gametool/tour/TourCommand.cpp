/*
 * Collects the stops of a picture tour and runs the chosen ones as the "tour" command. Stops in
 * other files register themselves while the program's globals are being built, since the TourStop
 * constructor adds a copy to one shared list. When the command runs, it copies that list, drops
 * the stops that do not match the filter, and hands the rest to runJobs by index. Each job builds
 * its own Tour and passes it to the stop's function. A second callback prints the failures and
 * counts them for the exit code.
 */
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

// The list lives inside the function so that it is built on first use. TourStop globals in several
// files add to it during start-up, and the order in which those files are initialised is not
// fixed.
std::vector<TourStop>& allStops() {
    static std::vector<TourStop> stops;
    return stops;
}

class TourCommand : public Command {
    std::vector<Option> options() override {
        return {{"--out", &folder, "The folder for the pictures", true},
                {"--only", &only, "One area, or the stops of it whose names start so: store, store-roulette"},
                {"--language", &language, "As in file suffixes: En, Ar, Zht"},
                {"--size", &size, "The screen, WxH"}};
    }

    int run() override {
        const SessionOptions session{host::parseFrameSize(size), true, parseLanguage(language)};
        host::requireAssets();
        // A copy, so that the filter below leaves the shared list whole. Both lambdas find their
        // stop in it by index, so it must not change until runJobs has returned.
        auto stops = allStops();
        // The filter is a plain prefix of "area-name": "widgets-l" keeps widgets-labels and
        // widgets-loading. An empty filter keeps every stop, as each string starts with the empty
        // one.
        std::erase_if(stops, [&](const TourStop& stop) { return !(stop.area + "-" + stop.name).starts_with(only); });
        if (stops.empty()) throw std::runtime_error("the tour has no \"" + only + "\"");

        int failures = 0;
        const auto visit = [&](int index) {
            // The prefix carries the folder and the area, as in "out/widgets-", so the stops name
            // their pictures without the area.
            Tour tour(session, folder + "/" + stops[index].area + "-");
            stops[index].visit(tour);
            return std::string();
        };
        runJobs("tour", std::ssize(stops), visit, [&](int index, const JobResult& result) {
            if (!result.failed) return;
            std::fprintf(stderr, "%s-%s: %s\n", stops[index].area.c_str(), stops[index].name.c_str(),
                         result.text.c_str());
            ++failures;
        });
        // One failure or ten give the same exit code, 1, and none gives 0.
        return failures > 0;
    }

    std::string folder;
    std::string only;
    std::string language = "En";
    std::string size = "720x1280";
};

Registered<TourCommand> command("tour", "Takes a picture of each screen");

}  // namespace

// In the initialisers the moved names are the parameters, not the members. Registration waits for
// the body, when all three members are filled and can be copied.
TourStop::TourStop(std::string area, std::string name, std::function<void(Tour&)> visit)
    : area(std::move(area)), name(std::move(name)), visit(std::move(visit)) {
    allStops().push_back(*this);
}

}  // namespace gametool
