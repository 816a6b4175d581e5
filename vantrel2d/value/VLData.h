#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace vantrel2d {

/// A block of bytes.
class VLData final : public engine::Ref {
public:
    VLData() = default;
    VLData(const unsigned char* bytes, size_t size) { setBytes(bytes, size); }
    explicit VLData(std::string text) : block(std::move(text)) {}

    /// The whole of a file, looked up along the search paths; null when it cannot be read.
    static VLData* createWithFile(const std::string& path);
    bool readFromFile(const std::string& path);
    /// Replaces the file in one step. On any failure, and for empty data, the result is false and the old file is
    /// whole. The bytes always reach the disk, whatever `flush` says.
    bool writeToFile(const std::string& path, bool flush = true) const;

    void setBytes(const unsigned char* bytes, size_t size);
    void setString(std::string text) { block = std::move(text); }
    /// Keeps as many of the old bytes as fit.
    void resize(size_t size) { block.resize(size); }
    void clear() { block = std::string(); }

    bool empty() const { return block.empty(); }
    size_t size() const { return block.size(); }

    /// The bytes, which may be changed in place; null when there are none.
    unsigned char* bytes() { return empty() ? nullptr : reinterpret_cast<unsigned char*>(block.data()); }
    unsigned char* getBytes() { return bytes(); }
    void* buffer() { return bytes(); }
    const std::string& asString() const { return block; }

private:
    std::string block;
};

}  // namespace vantrel2d
