#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The codes of the game's languages, as in file suffixes.
inline constexpr std::array<std::string_view, 13> kLanguages{"En", "Zh", "Zht", "Ru", "Es", "Pt", "De",
                                                             "Fr", "Ar", "It",  "Ja", "Th", "Id"};
inline constexpr std::string_view kEnglish = "En";

/// All text tables, in all languages.
class Texts {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    using Table = std::map<std::string, Entries, std::less<>>;  ///< by language

    /// Reads one language of a table from a JSON object of texts. Throws `SourceError`.
    void add(const std::string& table, const std::string& language, std::string_view json, const std::string& file);

    /// The text of a key in any table, in English when the language lacks it. Throws `std::invalid_argument`.
    const std::string& translate(std::string_view key, std::string_view language) const;

    const std::map<std::string, Table>& all() const { return tables; }

private:
    std::map<std::string, Table> tables;
};

}  // namespace bake
