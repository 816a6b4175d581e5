/*
 * Turns exceptions into lines of text, so that one failed piece of work does not stop the others.
 */
#include "tools/bake/jobs/Report.h"

namespace bake {

bool Report::attempt(const Origin& origin, const std::function<void()>& work) {
    std::string line;
    try {
        work();
        return true;
    } catch (const SourceError& fault) {
        line = fault.what();
    } catch (const std::exception& fault) {
        // Built only for its text, which puts the origin and the message together.
        line = SourceError(origin, fault.what()).what();
    }
    const std::scoped_lock lock(mutex);
    lines.insert(std::move(line));
    return false;
}

std::set<std::string> Report::faults() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

}  // namespace bake
