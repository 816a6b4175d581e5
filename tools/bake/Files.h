#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws `std::runtime_error` when the file cannot be read.
std::string readFile(const std::filesystem::path& path);
std::optional<std::string> tryReadFile(const std::filesystem::path& path);

/// Makes the folders and puts the whole file in place by a rename, so that other threads and processes never see half
/// of it. Baked files can be made again, so nothing waits for the disk. Throws `std::runtime_error`.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below a folder, sorted, without downloaded packages. None when the folder is missing.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder);

/// The SHA-256 of some bytes, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace bake
