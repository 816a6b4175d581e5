/*
 * Reads and writes the text of an atlas: pages set apart by blank lines, each with its named
 * regions. `parse` goes line by line, cutting pieces off with `takeUntil`, and checks at the end
 * that the regions fit their pages. `toText` writes a form that `parse` accepts.
 */
#include "engine/anim/AtlasLayout.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/Text.h"

namespace engine {
namespace {

/// Cuts the text up to a separator off the front of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator the rest of the text is taken and nothing remains. From "xy: 2, 4" a
    // colon gives "xy" and leaves " 2, 4".
    const auto end = std::min(text.find(separator), text.size());
    const std::string_view taken = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

bool readPair(std::string_view text, int& first, int& second) {
    const auto read = [&text](int& number) {
        const std::string_view digits = takeUntil(text, ',');
        // `from_chars` does not skip spaces, so it relies on the trimming in `takeUntil`. Negative
        // numbers fail as well.
        return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc() && number >= 0;
    };
    return read(first) && read(second);
}

bool readField(std::string_view line, AtlasLayout::Page& page, AtlasLayout::Region* region) {
    const std::string_view field = takeUntil(line, ':');
    // Before the first region of a page, fields belong to the page, and just its size is read.
    if (!region) return field != "size" || readPair(line, page.width, page.height);
    if (field == "size") return readPair(line, region->width, region->height);
    if (field == "xy") return readPair(line, region->x, region->y);
    // Rotated regions are refused, while fields that are not used here pass.
    return field != "rotate" || trimmed(line) == "false";
}

bool regionsFit(const AtlasLayout& layout) {
    return std::ranges::all_of(layout.regions, [&layout](const auto& entry) {
        const AtlasLayout::Region& region = entry.second;
        const AtlasLayout::Page& page = layout.pages[region.page];
        // Subtracting avoids the overflow that x + width could run into with huge numbers. On a
        // page 256 wide, a region of 100 may start at 156 at most.
        return region.width > 0 && region.height > 0 && region.x <= page.width - region.width &&
               region.y <= page.height - region.height;
    });
}

}  // namespace

std::optional<AtlasLayout> AtlasLayout::parse(std::string_view text) {
    AtlasLayout layout;
    Region* region = nullptr;
    // Starts true, so the first line with text always makes a page and `layout.pages.back()` below
    // has something to return.
    bool pageFollows = true;
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line.empty()) {
            pageFollows = true;
        } else if (pageFollows) {
            layout.pages.push_back({std::string(line), 0, 0});
            // Otherwise the size of the new page would go to the last region of the page before.
            region = nullptr;
            pageFollows = false;
        } else if (line.find(':') == std::string_view::npos) {
            region = &layout.regions[std::string(line)];
            region->page = static_cast<int>(layout.pages.size()) - 1;
        } else if (!readField(line, layout.pages.back(), region)) {
            return std::nullopt;
        }
    }
    // A page that never gave its size stays 0 by 0, so no region fits on it.
    if (layout.pages.empty() || layout.regions.empty() || !regionsFit(layout)) return std::nullopt;
    return layout;
}

std::string AtlasLayout::toText() const {
    std::ostringstream out;
    // Another global locale could write 1024 as "1,024", which would read back as two numbers.
    out.imbue(std::locale::classic());
    for (int index = 0; index < std::ssize(pages); ++index) {
        const Page& page = pages[index];
        // The blank line in front tells `parse` that a page name follows.
        out << '\n' << page.file << "\nsize: " << page.width << ',' << page.height;
        out << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        for (const auto& [name, region] : regions) {
            if (region.page != index) continue;
            out << name << "\n  rotate: false\n  xy: " << region.x << ", " << region.y;
            // Regions are written untrimmed, so the original size equals the size.
            for (const char* field : {"size", "orig"}) {
                out << "\n  " << field << ": " << region.width << ", " << region.height;
            }
            out << "\n  offset: 0, 0\n  index: -1\n";
        }
    }
    return out.str();
}

}  // namespace engine
