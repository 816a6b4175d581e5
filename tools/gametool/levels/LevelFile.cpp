/*
 * Reads level records from JSON source files and turns them back into text whose line breaks
 * follow the structure. A record passes through levelFileText, which lays it out recursively, and
 * the finished text then goes to writeLevelFile.
 */
#include "tools/gametool/levels/LevelFile.h"

#include <algorithm>
#include <stdexcept>

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "engine/io/Files.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {

using namespace game;

namespace {

constexpr std::size_t kLongestOneLiner = 100;

std::string oneLine(const rapidjson::Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    value.Accept(writer);
    return text.GetString();
}

/// Plain members share a line, and each record or list starts a new one.
std::string laidOut(const rapidjson::Value& value, const std::string& indent) {
    const auto isNested = [](const rapidjson::Value& part) { return part.IsObject() || part.IsArray(); };
    const std::string line = oneLine(value);
    // A list that starts with a string, at any depth, counts as a grid and is broken up even when
    // it would fit on one line.
    const bool holdsGrid = line.find("[\"") != std::string::npos;
    if (!isNested(value) || (line.size() <= kLongestOneLiner && !holdsGrid)) return line;

    const std::string deeper = indent + " ";
    std::string text;
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) text += ",\n" + deeper + laidOut(item, deeper);
        // Each item brought a comma in front, and the first one is cut off. An empty list never
        // gets here, since "[]" is returned as a short line above.
        return "[" + text.substr(1) + "]";
    }
    bool afterNested = false;
    for (const auto& member : value.GetObject()) {
        // The exchange yields whether the previous member was nested and stores the same for this
        // one, which the right side then reads. With a:1, b:{}, c:2 both b and c start a new line.
        const bool breaks = std::exchange(afterNested, isNested(member.value)) || afterNested;
        text += (breaks ? ",\n" + deeper : ",") + oneLine(member.name) + ":" + laidOut(member.value, deeper);
    }
    return "{" + text.substr(1) + "}";
}

}  // namespace

VLDictionary* readLevelFile(const std::string& path) {
    const VLJsonObject* root = files::exists(path) ? VLJson::parseFile(path) : nullptr;
    return root ? root->dictionaryValue() : nullptr;
}

std::string levelFileText(const VLDictionary* record) {
    rapidjson::Document document;
    document.Parse(VLJson::writeJson(record)->getCString());
    return laidOut(document, "") + "\n";
}

void writeLevelFile(const std::string& path, const std::string& text) {
    if (!files::createFolders(files::folderOf(path)) || !files::write(path, text)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace gametool
