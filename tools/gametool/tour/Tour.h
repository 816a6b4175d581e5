#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/gametool/session/Session.h"

namespace gametool {

/// A session with graphics, of a new player, already started, that one stop of the tour has to itself.
class Tour : public Session {
public:
    Tour(const SessionOptions& options, std::string prefix) : Session(options), prefix(std::move(prefix)) { start(); }

    /// Writes what is on screen to DIR/AREA-name.png.
    void picture(const std::string& name) { savePicture(prefix + name + ".png"); }

private:
    std::string prefix;
};

/// Defined at namespace scope in a file of this folder, this adds a stop to the tour. A stop takes one picture or
/// several.
///
///     const TourStop kExit("settings", "exit", [](Tour& tour) { ...; tour.wait(1); tour.picture("exit"); });
struct TourStop {
    TourStop(std::string area, std::string name, std::function<void(Tour&)> visit);

    std::string area;
    std::string name;
    std::function<void(Tour&)> visit;
};

}  // namespace gametool
