/*
 * Turns asset names into paths and reads files through them. Names are resolved by fullPath, which
 * asks a cache, then the search paths in order, then the asset root; the other lookups build on
 * it. Folders and cache share one Places object, reached through withPlaces under its mutex, and
 * whatever alters the lookup goes through changeLookup, which empties the cache. The access hook
 * has a lock of its own.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Singleton.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string asFolder(std::string path) {
    // An empty path stays empty, since a lone "/" would name the root of the file system. As a
    // search path it therefore means the asset root itself.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    return asFolder(fs::absolute(path, error));
}

std::string defaultAssetRoot() {
    std::error_code error;
    // For a program at /game/bin/run the two parent steps lead to /game, which gives
    // /game/assets/. If the link cannot be read, the relative "assets/" remains.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets/";
}

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

struct Places {
    std::mutex mutex;
    std::string assetRoot = defaultAssetRoot();
    std::string writablePath = "/dev/null/";
    std::vector<std::string> searchPaths;
    // Paths of names found so far. Misses are not kept, so a file that appears later is still
    // found.
    std::map<std::string, std::string, std::less<>> found;

    // Call with the mutex held. With the root /game/assets/ and the search path hd/, "a.png" is
    // tried as /game/assets/hd/a.png and then as /game/assets/a.png.
    std::string search(std::string_view name) const {
        for (const auto& folder : searchPaths) {
            const auto path = (folder.starts_with('/') ? folder : assetRoot + folder) + std::string(name);
            if (isPresent(path)) return path;
        }
        const auto path = assetRoot + std::string(name);
        return isPresent(path) ? path : "";
    }
};

/// Not a singleton, so that it lasts through a restart of the game.
struct AccessHook {
    std::atomic<bool> installed = false;
    std::mutex mutex;
    std::function<void(Access, std::string_view, const std::string&)> onAccess;
};

AccessHook& accessHook() {
    static AccessHook hook;
    return hook;
}

void tellAccess(Access access, std::string_view name, const std::string& path) {
    AccessHook& hook = accessHook();
    // Spares the lock while no hook is set. The function is tested again under the lock, because
    // it may have been removed in between.
    if (!hook.installed.load(std::memory_order_relaxed)) return;
    const std::lock_guard lock(hook.mutex);
    // Runs with the hook's mutex held, so the hook must not look up or read files itself, nor
    // replace itself: that would lock the same mutex again.
    if (hook.onAccess) hook.onAccess(access, name, path);
}

// The plain auto return type drops references, so callers get a copy that stays valid after the
// lock is released. What is passed in must not call withPlaces again, as the mutex is not
// recursive.
template <class Use>
auto withPlaces(Use use) {
    auto& places = singleton<Places>();
    const std::lock_guard lock(places.mutex);
    return use(places);
}

template <class Change>
void changeLookup(Change change) {
    withPlaces([&](Places& places) {
        change(places);
        // Cleared under the same lock as the change, so no thread sees new folders together with
        // old paths.
        places.found.clear();
    });
}

}  // namespace

std::string assetRoot() {
    return withPlaces([](Places& places) { return places.assetRoot; });
}

void setAssetRoot(std::string folder) {
    changeLookup([&](Places& places) { places.assetRoot = absoluteFolder(folder); });
}

std::string writablePath() {
    return withPlaces([](Places& places) { return places.writablePath; });
}

void setWritablePath(std::string folder) {
    // The search does not use this folder, so the cache can stay.
    withPlaces([&](Places& places) { places.writablePath = absoluteFolder(folder); });
}

std::vector<std::string> searchPaths() {
    return withPlaces([](Places& places) { return places.searchPaths; });
}

void setSearchPaths(std::vector<std::string> folders) {
    std::ranges::transform(folders, folders.begin(), asFolder);
    changeLookup([&](Places& places) { places.searchPaths = std::move(folders); });
}

void addSearchPath(std::string folder, bool inFront) {
    changeLookup([&](Places& places) {
        auto& paths = places.searchPaths;
        paths.insert(inFront ? paths.begin() : paths.end(), asFolder(std::move(folder)));
    });
}

std::string fullPath(std::string_view name) {
    // Absolute names are not checked for existence, and the hook is not told that they were found.
    if (name.empty() || name.starts_with('/')) return std::string(name);
    std::string path = withPlaces([&](Places& places) {
        if (const auto known = places.found.find(name); known != places.found.end()) return known->second;
        std::string searched = places.search(name);
        if (!searched.empty()) places.found.emplace(name, searched);
        return searched;
    });
    // Told after the Places mutex is released, so the hook may still ask for the folders.
    if (!path.empty()) tellAccess(Access::Found, name, path);
    return path;
}

bool exists(std::string_view name) { return isPresent(fullPath(name)); }

bool isFolder(std::string_view name) {
    std::error_code error;
    return fs::is_directory(fullPath(name), error);
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error turns the iterator into the end one, so a missing folder gives an empty list.
    for (fs::directory_iterator entry(fullPath(folder), error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> read(std::string_view name, std::size_t limit) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(std::min<std::size_t>(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since its size was taken reads short, which fails the stream and counts
    // as unreadable.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    tellAccess(Access::Read, name, path);
    return bytes;
}

void setAccessHook(std::function<void(Access, std::string_view name, const std::string& path)> onAccess) {
    AccessHook& hook = accessHook();
    const std::lock_guard lock(hook.mutex);
    hook.installed = static_cast<bool>(onAccess);
    hook.onAccess = std::move(onAccess);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0: the folder is empty, and nameOf
// returns the whole text.
std::string folderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

std::string nameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace engine::files
