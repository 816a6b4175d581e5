/*
 * Changes files on disk in steps that a test can make fail. Writing fills a temporary file beside
 * the target, syncs it, renames it over the target and syncs the folder, stopping at the first
 * failure. The steps leave their reason in errno, which is where the log message takes it from.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <dirent.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

namespace engine::files {
namespace {

struct FailureHook {
    std::function<bool(Operation, const std::string&)> shouldFail;
};

bool mayProceed(Operation operation, const std::string& path) {
    const auto* hook = existingSingleton<FailureHook>();
    if (!hook || !hook->shouldFail || !hook->shouldFail(operation, path)) return true;
    // Set as a real failure would, because write reports whatever errno holds.
    errno = EIO;
    return false;
}

bool writeDurably(const std::string& temporary, const std::string& path, std::string_view bytes) {
    if (!mayProceed(Operation::Create, path)) return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wbe"), std::fclose);
    // The order matters: fflush hands the buffered bytes to the kernel, and only then can fsync
    // bring them to the disk. Empty content skips fwrite, which would return 0 and look like a
    // failure.
    return file && mayProceed(Operation::Write, path) &&
           (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && mayProceed(Operation::Sync, path) && fsync(fileno(file.get())) == 0;
}

bool syncFolderOf(const std::string& path) {
    if (!mayProceed(Operation::SyncFolder, path)) return false;
    // folderOf keeps the slash, so "saves/a" opens "saves/." and a bare "a" opens ".", the working
    // folder.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir((folderOf(path) + ".").c_str()), closedir);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    return folder && (fsync(dirfd(folder.get())) == 0 || errno == EINVAL);
}

}  // namespace

bool write(const std::string& path, std::string_view bytes) {
    // Always the same name, so that what a killed process leaves behind is used up by the next write.
    const std::string temporary = path + ".tmp";
    if (writeDurably(temporary, path, bytes) && rename(temporary, path)) return true;
    // Logged before the unlink, which may overwrite errno.
    logLine(format("Cannot write %s: %s", path.c_str(), std::strerror(errno)));
    unlink(temporary.c_str());
    return false;
}

bool remove(const std::string& path) {
    return mayProceed(Operation::Remove, path) && (unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool rename(const std::string& from, const std::string& to) {
    return mayProceed(Operation::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0 && syncFolderOf(to);
}

bool createFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The returned bool would not do, as it is also false when the folders already exist.
    return !error;
}

void setFailureHook(std::function<bool(Operation, const std::string&)> shouldFail) {
    singleton<FailureHook>().shouldFail = std::move(shouldFail);
}

}  // namespace engine::files
