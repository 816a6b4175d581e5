#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of an ".atlas" file: picture files, and the named rectangles on them.
struct AtlasLayout {
    /// A rectangle in pixels from the page's top left. Regions are neither trimmed nor rotated.
    struct Region {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Page {
        std::string file;
        int width = 0;
        int height = 0;
    };

    std::vector<Page> pages;
    std::map<std::string, Region, std::less<>> regions;

    /// Gives nothing unless there is a page and a region, and every region lies on its page.
    static std::optional<AtlasLayout> parse(std::string_view text);
    std::string toText() const;
};

}  // namespace engine
