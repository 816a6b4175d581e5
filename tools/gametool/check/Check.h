#pragma once

#include <string>
#include <vector>

namespace gametool {

/// Collects what is wrong, each problem as one line that names the file, the place within it and the reason.
class Findings {
public:
    explicit Findings(std::vector<std::string>& lines) : lines(&lines) {}

    /// The same collection, for a file or for a place within the present one: `findings.in(file).in("page 2")`.
    Findings in(const std::string& place) const {
        Findings inner = *this;
        inner.prefix += place + ": ";
        return inner;
    }

    void add(const std::string& reason) const { lines->push_back(prefix + reason); }
    /// Adds the reason unless the rule holds, and says whether it does.
    bool require(bool holds, const std::string& reason) const {
        if (!holds) add(reason);
        return holds;
    }

private:
    std::vector<std::string>* lines;
    std::string prefix;
};

/// One family of rules. When it runs, file names are looked up among the asset sources first and the baked assets
/// second, DataConfig is in development mode, and the player is a new one on plan A.
struct Check {
    std::string name;
    void (*run)(const Findings& findings);
};

std::vector<Check>& checks();

/// Defined once beside a check, in a file of its own, this makes it part of `gametool check`.
struct RegisteredCheck {
    RegisteredCheck(std::string name, void (*run)(const Findings&)) { checks().push_back({std::move(name), run}); }
};

/// Runs the named checks, or all if none is named, on a folder of asset sources. An unknown name is thrown.
std::vector<std::string> runChecks(const std::string& sources, const std::vector<std::string>& names = {});

}  // namespace gametool
