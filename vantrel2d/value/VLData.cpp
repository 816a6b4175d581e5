#include "vantrel2d/value/VLData.h"

#include "engine/io/Files.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

VLData* VLData::createWithFile(const std::string& path) {
    auto* data = make<VLData>();
    return data->readFromFile(path) ? data : nullptr;
}

bool VLData::readFromFile(const std::string& path) {
    auto content = path.empty() ? std::nullopt : files::read(path);
    if (content) block = std::move(*content);
    return content.has_value();
}

bool VLData::writeToFile(const std::string& path, bool /*flush*/) const {
    return !path.empty() && !empty() && files::write(path, block);
}

void VLData::setBytes(const unsigned char* bytes, size_t size) {
    block = bytes ? std::string(bytes, bytes + size) : std::string();
}

}  // namespace vantrel2d
