#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// XML property lists.
namespace engine::plist {

/// The root value; null if the text is no property list.
Value parse(std::string_view xml);
/// Null values are left out, and integer keys become texts.
std::string toText(const Value& root);

/// The file's root value. A missing or garbled file is logged and gives null, which reads as an empty container.
Value read(std::string_view name);
inline ValueMap readMap(std::string_view name) { return read(name).asMap(); }
inline ValueVector readVector(std::string_view name) { return read(name).asVector(); }
[[nodiscard]] bool write(const std::string& path, const Value& root);

}  // namespace engine::plist
