#pragma once

#include <string>

/// What the engine itself asks of the host, through static methods of the Java class "Engine/Host".
namespace engine::device {

/// The languages that the engine tells apart.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
};

/// The system's language code, such as "de" or "th_TH"; empty if the host has none.
std::string languageCode();
/// The system's language; English for any outside the list.
Language language();

/// Opens the address in the system's browser.
void openUrl(const std::string& url);

}  // namespace engine::device
