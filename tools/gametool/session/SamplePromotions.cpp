/*
 * Writes a promotion list into a temporary folder and adds that folder to the search paths for
 * files.
 */
#include "tools/gametool/session/SamplePromotions.h"

#include <stdexcept>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace gametool {

using namespace engine;

SamplePromotions::SamplePromotions(int count) {
    // Each further entry brings its own comma and the bracket is closed on writing, so a count of
    // 0 still gives a valid list.
    std::string list = format(R"([{"AppID": "%s"})", settings::kAppID);
    for (int n = 1; n <= count; ++n)
        list += format(R"(, {"AppID": "sample.%d", "UrlScheme": "sample-%d", "MarketID": "%d", "image": "sample_%d"})",
                       n, n, n, n);
    if (!files::write(folder.path() + "Promotion-GooglePlay.json", list + "]"))
        throw std::runtime_error("the promotion list cannot be written");
    files::addSearchPath(folder.path(), true);
}

}  // namespace gametool
