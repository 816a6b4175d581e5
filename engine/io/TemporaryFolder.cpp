/*
 * Creates a uniquely named folder or throws, and deletes it on destruction, ignoring errors.
 */
#include "engine/io/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "rozevododu-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + folder);
    // Added only now because mkdtemp needs the X's at the very end of the name.
    folder += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace engine
