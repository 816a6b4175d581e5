/*
 * Decides which language the game speaks and maps languages to and from the engine's values,
 * device codes and the codes used in file suffixes. The first request for the current language
 * derives it from the device and the supported list, then keeps it. Setting another language, or a
 * supported list that lacks the current one, empties the cache of localised texts. The methods
 * here that touch the state take one recursive mutex and release it before that cache is cleared.
 */
#include "vantrel2d/service/VLLanguageManager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLDeviceHelper.h"
#include "vantrel2d/service/VLLocalizedString.h"

namespace vantrel2d {
namespace {

using enum VLLanguageType;

// One row of the table below, searched by `language` for the code and name, and by `reported` for
// the engine's value. A row that leaves `reported` out counts as reported as English.
struct LanguageInfo {
    VLLanguageType language;
    const char* code;
    const char* name;
    /// As the engine reports it.
    device::Language reported = device::Language::English;
};

// The order matters, because a search by `reported` stops at the first match: both Chinese rows
// share one engine value, and SimpleChinese has to come first to be its default.
constexpr LanguageInfo kLanguages[] = {
    {English, "En", "English"},
    {SimpleChinese, "Zh", "SimpleChinese", device::Language::Chinese},
    {TraditionalChinese, "Zht", "TraditionalChinese", device::Language::Chinese},
    {French, "Fr", "French", device::Language::French},
    {Italian, "It", "Italian", device::Language::Italian},
    {German, "De", "German", device::Language::German},
    {Spanish, "Es", "Spanish", device::Language::Spanish},
    {Dutch, "Nl", "Dutch", device::Language::Dutch},
    {Russian, "Ru", "Russian", device::Language::Russian},
    {Korean, "Ko", "Korean", device::Language::Korean},
    {Japanese, "Ja", "Japanese", device::Language::Japanese},
    {Hungarian, "Hu", "Hungarian", device::Language::Hungarian},
    {Portuguese, "Pt", "Portuguese", device::Language::Portuguese},
    {Arabic, "Ar", "Arabic", device::Language::Arabic},
    {Norwegian, "No", "Norwegian", device::Language::Norwegian},
    {Polish, "Pl", "Polish", device::Language::Polish},
    {Turkish, "Tr", "Turkish", device::Language::Turkish},
    {Ukrainian, "Uk", "Ukrainian", device::Language::Ukrainian},
    {Romanian, "Ro", "Romanian", device::Language::Romanian},
    {Bulgarian, "Bg", "Bulgarian", device::Language::Bulgarian},
    {Thai, "Th", "Thai"},
    {Vietnamese, "Vi", "Vietnamese"},
    {Indonesian, "Id", "Indonesian"},
    {Hindi, "Hi", "Hindi"},
};

// Compared as case-sensitive prefixes, so "th-TH" gives Thai. Indonesian has two entries because
// "in" is its older code and "id" the present one.
constexpr std::pair<std::string_view, VLLanguageType> kMissedCodes[] = {
    {"th", Thai}, {"vi", Vietnamese}, {"id", Indonesian}, {"in", Indonesian}, {"hi", Hindi},
};

// None has no row, so it gets an empty code and the name "Other". The text pointers in the
// returned copy stay valid, as they point to string literals.
LanguageInfo infoOf(VLLanguageType language) {
    const auto* info = std::ranges::find(kLanguages, language, &LanguageInfo::language);
    return info != std::end(kLanguages) ? *info : LanguageInfo{language, "", "Other"};
}

}  // namespace

VLLanguageManager* VLLanguageManager::sharedInstance() { return &singleton<VLLanguageManager>(); }

std::string VLLanguageManager::getLanguageCode(VLLanguageType language) { return infoOf(language).code; }

std::string VLLanguageManager::getLanguageName(VLLanguageType language) { return infoOf(language).name; }

VLLanguageType VLLanguageManager::getLanguageFromEngineLanguage(device::Language language) {
    if (language == device::Language::English) return getLanguageFromMissedCode(device::languageCode().c_str());
    // Has to come before the search, which for Chinese would end at the SimpleChinese row every
    // time.
    if (language == device::Language::Chinese && VLDeviceHelper::isChineseTraditionalSystem())
        return TraditionalChinese;
    const auto* info = std::ranges::find(kLanguages, language, &LanguageInfo::reported);
    return info != std::end(kLanguages) ? info->language : English;
}

// A null code, or one without a listed prefix such as "en-US", gives English.
VLLanguageType VLLanguageManager::getLanguageFromMissedCode(const char* code) {
    for (const auto& [prefix, language] : kMissedCodes) {
        if (code && std::string_view(code).starts_with(prefix)) return language;
    }
    return English;
}

VLLanguageType VLLanguageManager::getSystemLanguage() {
    const std::lock_guard lock(mutex);
    // None marks a value not yet asked for. The mapping never yields None, so the device is asked
    // once and a later change of its setting goes unseen here.
    if (system == None) system = getLanguageFromEngineLanguage(device::language());
    return system;
}

VLLanguageType VLLanguageManager::getCurrentGameLanguage() {
    const std::lock_guard lock(mutex);
    if (current == None) {
        const VLLanguageType preferred = getLanguageFromEngineLanguage(device::language());
        // With the default list, a French device prefers French, which is unsupported, so English
        // is kept. Adding French to the list later does not change that, as `current` is no longer
        // None.
        current = isSupportLanguage(preferred) ? preferred : English;
    }
    return current;
}

void VLLanguageManager::setCurrentGameLanguage(VLLanguageType language) {
    if (!isSupportLanguage(language)) {
        logLine("Warning: setCurrentGameLanguage failed! Unsupport language! Add to support list first!!!!");
        return;
    }
    std::unique_lock lock(mutex);
    // The exchange hands back the old value, so choosing the same language again leaves the cached
    // texts, and pointers to them, alone.
    if (std::exchange(current, language) == language) return;
    // A lookup takes the cache's lock and then ours, so ours must be free before the cache is touched.
    lock.unlock();
    // Tables are cached by name without the language, so the old language's texts would otherwise
    // still be served.
    VLLocalizedString::clearCache();
}

void VLLanguageManager::setSupportLanguage(std::vector<VLLanguageType> languages) {
    std::unique_lock lock(mutex);
    supported = std::move(languages);
    if (current == None || isSupportLanguage(current)) return;
    // Makes the next request choose anew. If French was current and the new list holds English and
    // German, a German device gets German and a French one English. English is the fallback even
    // when the list lacks it.
    current = None;
    lock.unlock();
    VLLocalizedString::clearCache();
}

void VLLanguageManager::addSupportLanguage(VLLanguageType language) {
    const std::lock_guard lock(mutex);
    if (!isSupportLanguage(language)) supported.push_back(language);
}

bool VLLanguageManager::isSupportLanguage(VLLanguageType language) const {
    // Several methods here call this with the mutex already held, so it has to be recursive; a
    // plain one would deadlock.
    const std::lock_guard lock(mutex);
    return std::ranges::find(supported, language) != supported.end();
}

}  // namespace vantrel2d
