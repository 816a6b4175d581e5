/*
 * Finds damaged saves by decrypting and parsing each one.
 */
#include "tools/gametool/session/Saves.h"

#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "game/config/ConfigConstants.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace gametool {

using namespace engine;
using namespace vantrel2d;

std::vector<std::string> damagedSaves(const std::string& folder) {
    const PoolScope pool;
    std::vector<std::string> names = files::list(folder);
    // Drops other files and saves that parse, which leaves the damaged ones. The folder must end
    // in a slash, as names are appended directly.
    std::erase_if(names, [&](const std::string& name) {
        return !name.ends_with(".bin") ||
               VLJson::parseJson(VLKeyedArchiver::unarchiveStringWithFile(folder + name, game::kGameEncryptKey));
    });
    return names;
}

}  // namespace gametool
