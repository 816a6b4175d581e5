#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finding, reading and safely writing files, from any thread. Bytes travel in std::string.
namespace engine::files {

/// The folder of the baked assets, ending in "/". By default "assets/" beside the running program's folder.
std::string assetRoot();
void setAssetRoot(std::string folder);
/// The folder for saves, ending in "/". The host sets it; until then it names a folder that cannot exist.
std::string writablePath();
void setWritablePath(std::string folder);

/// Folders tried in order before the asset root; a relative one lies under that root.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);
void addSearchPath(std::string folder, bool inFront = false);

/// The absolute path of a file or folder, or an empty text if there is none. An absolute name passes through.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
bool isFolder(std::string_view name);
/// The names of what a folder holds, sorted.
std::vector<std::string> list(std::string_view folder);
/// The whole file, or its first `limit` bytes; nothing if it cannot be read.
std::optional<std::string> read(std::string_view name, std::size_t limit = std::string::npos);

/// What a lookup or a read that succeeded did with a name. Some files are only looked for, such as sounds while
/// there is no sound card to decode them.
enum class Access { Found, Read };
/// For tests: told, on any thread, of each name that is found or read and of its path. It outlives
/// `destroySingletons`, so that it hears a game through its restarts; an empty function removes it.
void setAccessHook(std::function<void(Access, std::string_view name, const std::string& path)> onAccess);

/// Replaces the file at an absolute or working-folder path all at once and durably. On failure it logs the reason and
/// returns false, and the file is whole: the old one, or the new one if only the folder could not be synced.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);
/// True if the file is gone afterwards.
bool remove(const std::string& path);
bool rename(const std::string& from, const std::string& to);
/// Makes the folder and those above it.
bool createFolders(const std::string& path);

/// The steps that change the disk.
enum class Operation { Create, Write, Sync, Rename, SyncFolder, Remove };
/// For tests: asked before each step, which fails if it answers true. `destroySingletons` removes it.
void setFailureHook(std::function<bool(Operation, const std::string& path)> shouldFail);

/// All up to and including the last "/"; empty if there is none.
std::string folderOf(std::string_view path);
/// All after the last "/".
std::string nameOf(std::string_view path);

}  // namespace engine::files
