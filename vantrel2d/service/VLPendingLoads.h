#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace vantrel2d {

/// One file that is being loaded, and the callbacks that wait for it. Each keeps its target alive meanwhile.
template <class Picture>
class VLLoader final : public engine::Ref {
public:
    using Function = std::function<void(Picture*)>;

    explicit VLLoader(std::string fullPath) : file(std::move(fullPath)) {}

    const std::string& getFile() const { return file; }
    void addCallback(engine::Ref* target, Function function) { callbacks.push_back({target, std::move(function)}); }
    bool containsTarget(const engine::Ref* target) const { return find(target) != callbacks.end(); }
    void removeCallback(const engine::Ref* target) {
        const auto found = find(target);
        if (found == callbacks.end()) return;
        // Releasing the target may destroy it, and its destructor may withdraw another request.
        const VLCallback released = *found;
        callbacks.erase(found);
    }

    /// Hands the picture, or null, to all callbacks in the order of their requests.
    void callback(Picture* picture) {
        for (const VLCallback& waiting : std::exchange(callbacks, {})) {
            if (waiting.function) waiting.function(picture);
        }
    }

private:
    struct VLCallback {
        engine::RefPtr<engine::Ref> target;
        Function function;
    };

    auto find(const engine::Ref* target) const {
        return std::find_if(callbacks.begin(), callbacks.end(),
                            [target](const VLCallback& waiting) { return target && waiting.target == target; });
    }

    std::string file;
    std::vector<VLCallback> callbacks;
};

/// The loads under way, at most one for each file.
template <class Picture>
class VLPendingLoads {
public:
    using Loader = VLLoader<Picture>;

    /// Lets the callback wait for the file, unless its target already does. True if the file has yet to be asked for.
    bool add(const std::string& fullPath, engine::Ref* target, const typename Loader::Function& function) {
        const auto [entry, isNew] = loaders.try_emplace(fullPath);
        if (isNew) entry->second = engine::makeOwned<Loader>(fullPath);
        if (!entry->second->containsTarget(target)) entry->second->addCallback(target, function);
        return isNew;
    }

    void withdraw(const std::string& fullPath, const engine::Ref* target) {
        if (const auto entry = loaders.find(fullPath); entry != loaders.end()) entry->second->removeCallback(target);
    }

    /// The load is over before its callbacks run, so one that asks for the file again starts a new load.
    void deliver(const std::string& fullPath, Picture* picture) {
        if (const auto entry = loaders.extract(fullPath)) entry.mapped()->callback(picture);
    }

private:
    std::map<std::string, engine::RefPtr<Loader>> loaders;
};

}  // namespace vantrel2d
