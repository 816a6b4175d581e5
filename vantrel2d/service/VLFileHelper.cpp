/*
 * Copies a file by reading all of it into memory and then writing it out.
 */
#include "vantrel2d/service/VLFileHelper.h"

#include "engine/io/Files.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

bool VLFileHelper::copyFile(const std::string& sourcePath, const std::string& destinationPath) {
    if (sourcePath.empty() || destinationPath.empty()) return false;
    const auto content = files::read(sourcePath);
    // An unreadable source stops here, before anything is written.
    return content && files::write(destinationPath, *content);
}

}  // namespace vantrel2d
