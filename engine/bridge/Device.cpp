/*
 * Asks the Java host for the language code and passes it addresses to open; a table turns the code
 * into a `Language`.
 */
#include "engine/bridge/Device.h"

#include <string_view>
#include <utility>

#include "engine/bridge/Bridge.h"

namespace engine::device {
namespace {

constexpr char kJavaClass[] = "Engine/Host";

using enum Language;
// Two codes, "nb" and "no", give Norwegian.
constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"zh", Chinese},    {"fr", French},    {"it", Italian},   {"de", German},    {"es", Spanish},
    {"nl", Dutch},      {"ru", Russian},   {"ko", Korean},    {"ja", Japanese},  {"hu", Hungarian},
    {"pt", Portuguese}, {"ar", Arabic},    {"nb", Norwegian}, {"no", Norwegian}, {"pl", Polish},
    {"tr", Turkish},    {"uk", Ukrainian}, {"ro", Romanian},  {"bg", Bulgarian},
};

}  // namespace

std::string languageCode() { return callJava<std::string>(kJavaClass, "getLanguageCode", "()Ljava/lang/String;"); }

Language language() {
    const std::string code = languageCode();
    // Cuts at the first separator, so "pt-BR" becomes "pt". With no separator the whole code
    // stays, and an empty one matches no entry and ends as English.
    const std::string withoutRegion = code.substr(0, code.find_first_of("_-."));
    for (const auto& [known, language] : kLanguages) {
        if (known == withoutRegion) return language;
    }
    return English;
}

void openUrl(const std::string& url) { callJava(kJavaClass, "openUrl", "(Ljava/lang/String;)V", url); }

}  // namespace engine::device
