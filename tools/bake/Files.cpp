/*
 * Reads, writes, lists and fingerprints files for the baker. Reading has a quiet form that returns
 * nothing on failure and a form on top of it that throws. Writing fills a temporary file beside
 * the target and then renames it.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <glib.h>
#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fails too when the file has shrunk since its size was taken, so a short read never passes
    // for the whole.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string readFile(const fs::path& path) {
    std::optional<std::string> bytes = tryReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The thread id keeps two writers of one target from sharing a temporary file.
    const fs::path temporary = path.string() + '.' + std::to_string(gettid()) + ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    stream.close();
    if (stream) fs::rename(temporary, path, error);
    if (!stream || error) {
        fs::remove(temporary, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; ++entry) {
        if (entry->path().filename() == "node_modules") {
            // Has to come before the iterator moves on, which is when it would enter the folder.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    // Folders are walked in no fixed order.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = sum;
    // GLib hands over ownership of the text, which has been copied by now.
    g_free(sum);
    return text;
}

}  // namespace bake
