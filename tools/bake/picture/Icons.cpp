/*
 * Turns an icon layer into SVG markup. The first request loads the whole package into a map, under
 * a once flag so that threads can share it; each request then works on its own copy of a body,
 * swapping colours before ids are made distinct.
 */
#include "tools/bake/picture/Icons.h"

#include <rapidjson/document.h>

#include "tools/bake/Files.h"

namespace bake {
namespace {

/// Returns whether there was anything to replace.
bool replaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    const bool found = at != std::string::npos;
    // Searching on behind the inserted text lets `to` contain `from`, as it does in `withOwnIds`.
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return found;
}

/// The package writes colours in either case.
void lowerColors(std::string& markup) {
    for (std::size_t at = markup.find("=\"#"); at != std::string::npos; at = markup.find("=\"#", at + 1)) {
        // References to ids look the same but are case-sensitive.
        if (markup.compare(at - 4, 4, "href") == 0) continue;
        // This bit turns A to F into lower case and leaves digits unchanged.
        for (std::size_t i = at + 3; i < markup.size() && markup[i] != '"'; ++i) markup[i] |= 0x20;
    }
}

}  // namespace

void Icons::read() const {
    std::string json = readFile(file);
    rapidjson::Document document;
    // Parsing in place leaves strings pointing into `json`, which must outlive the document; the
    // map takes copies.
    if (document.ParseInsitu(json.data()).HasParseError()) throw std::runtime_error(file.string() + " is damaged");
    for (const auto& icon : document["icons"].GetObject()) {
        bodies.emplace(icon.name.GetString(), icon.value["body"].GetString());
    }
}

const std::map<std::string, std::string>& Icons::all() const {
    std::call_once(wasRead, [this] { read(); });
    return bodies;
}

std::string Icons::markup(const Layer& layer) const {
    const auto icon = all().find(layer.content);
    if (icon == all().end()) {
        throw SourceError(layer.origin, "unknown icon '" + layer.content + "' (search with: bake icons WORD)");
    }
    std::string body = icon->second;
    lowerColors(body);
    for (std::size_t i = 0; i + 1 < layer.swaps.size(); i += 2) {
        // The quotes make only whole values match, so "#fff" leaves "#ffffff" alone. Colours to
        // replace must be written in lower case.
        if (!replaceAll(body, '"' + layer.swaps[i] + '"', '"' + layer.swaps[i + 1] + '"')) {
            throw SourceError(layer.origin, "the icon '" + layer.content + "' has no colour " + layer.swaps[i]);
        }
    }
    return withOwnIds(std::move(body));
}

std::string withOwnIds(std::string markup) {
    if (markup.find(" id=\"") == std::string::npos) return markup;
    const std::string prefix = 'i' + digest(markup).substr(0, 10);
    for (const std::string lead : {" id=\"", "url(#", "href=\"#"}) replaceAll(markup, lead, lead + prefix);
    return markup;
}

}  // namespace bake
