/*
 * Loads tables of texts from JSON and looks up a key across them. `add` checks the language and
 * the document before it files the entries by table and language. `translate` needs no table name,
 * so the first table that has the key answers.
 */
#include "tools/bake/source/Texts.h"

#include <algorithm>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "tools/bake/source/Statement.h"

namespace bake {

void Texts::add(const std::string& table, const std::string& language, std::string_view json, const std::string& file) {
    if (std::ranges::find(kLanguages, language) == kLanguages.end()) {
        throw SourceError({file}, "'" + language + "' is not the code of one of the game's languages");
    }
    rapidjson::Document document;
    // The iterative parser does not use up the call stack on deep nesting, and the encoding check
    // refuses malformed UTF-8.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(json.data(), json.size());
    if (document.HasParseError()) {
        const auto line = std::ranges::count(json.substr(0, document.GetErrorOffset()), '\n') + 1;
        throw SourceError({file, static_cast<int>(line)}, rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) throw SourceError({file}, "expected an object of texts");

    Entries& entries = tables[table][language];
    for (const auto& member : document.GetObject()) {
        const std::string key = member.name.GetString();
        if (!member.value.IsString()) throw SourceError({file}, "'" + key + "' is not a text");
        if (key.empty()) continue;
        // `emplace` leaves an existing entry alone and returns it, so a repeated key passes with
        // the same text and fails with another.
        if (entries.emplace(key, member.value.GetString()).first->second != member.value.GetString()) {
            throw SourceError({file}, "'" + key + "' has two different texts");
        }
    }
}

const std::string& Texts::translate(std::string_view key, std::string_view language) const {
    // Every table is searched in the wanted language before English is tried in any of them.
    for (const std::string_view code : {language, kEnglish}) {
        for (const auto& [name, table] : tables) {
            const auto entries = table.find(code);
            if (entries == table.end()) continue;
            if (const auto text = entries->second.find(key); text != entries->second.end()) return text->second;
        }
    }
    throw std::invalid_argument("no table has the text '" + std::string(key) + "'");
}

}  // namespace bake
