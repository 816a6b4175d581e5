/*
 * Keeps one file for each work key, so that outputs made once can be read back later. A fetch
 * turns the key's digest into a path and parses what is there; if the entry is missing or
 * rejected, it makes the outputs, writes them to that path and returns them.
 */
#include "tools/bake/jobs/Cache.h"

#include <charconv>

#include <zlib.h>

#include "tools/bake/Files.h"

namespace bake {
namespace {

// An entry is a run of fields, each "LENGTH\nBYTES": a checksum of the rest, then the path and bytes of each output.

void putField(std::string& entry, std::string_view field) {
    entry.append(std::to_string(field.size())).append("\n").append(field);
}

std::optional<std::string> takeField(std::string_view& entry) {
    std::size_t length = 0;
    // For "5\nhello" the parse stops at index 1, so the bytes start at 2. An empty entry gives a
    // start of 1, past its end, and is refused below.
    const std::size_t start = std::from_chars(entry.data(), entry.data() + entry.size(), length).ptr - entry.data() + 1;
    // Subtracting on the right keeps a huge length from wrapping the sum around.
    if (start > entry.size() || length > entry.size() - start) return std::nullopt;
    std::string field(entry.substr(start, length));
    entry.remove_prefix(start + length);
    return field;
}

std::string checksum(std::string_view bytes) {
    return std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string toEntry(const Outputs& outputs) {
    std::string body, entry;
    for (const auto& [path, bytes] : outputs) {
        putField(body, path);
        putField(body, bytes);
    }
    putField(entry, checksum(body));
    return entry + body;
}

std::optional<Outputs> fromEntry(std::string_view entry) {
    // The checksum is cut off before the rest is summed. If it could not be read it is nullopt,
    // which equals no string.
    if (const auto stored = takeField(entry); stored != checksum(entry)) return std::nullopt;
    Outputs outputs;
    while (!entry.empty()) {
        auto path = takeField(entry);
        auto bytes = takeField(entry);
        if (!path || !bytes) return std::nullopt;
        outputs.push_back({std::move(*path), std::move(*bytes)});
    }
    return outputs;
}

}  // namespace

Outputs Cache::fetch(const Work& work) const {
    const std::string name = digest(work.key);
    const std::filesystem::path path = folder / name.substr(0, 2) / name.substr(2);
    if (const auto entry = tryReadFile(path)) {
        if (auto outputs = fromEntry(*entry)) return std::move(*outputs);
    }
    Outputs outputs = work.make();
    writeFile(path, toEntry(outputs));
    return outputs;
}

}  // namespace bake
