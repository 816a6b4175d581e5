#include "vantrel2d/service/VLLocalizedFile.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace vantrel2d {
namespace {

/// Where a suffix goes: before the extension, which for a compressed file includes the one before it ("pvr.z").
size_t suffixPosition(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name.size();
    const std::string extension = name.substr(dot + 1);
    const bool compressed = extension == "z" || extension == "Z" || extension == "gz" || extension == "GZ";
    const size_t innerDot = compressed && dot > 0 ? name.rfind('.', dot - 1) : std::string::npos;
    return innerDot != std::string::npos ? innerDot : dot;
}

std::string withSuffix(std::string name, const std::string& suffix) {
    return name.insert(suffixPosition(name), suffix);
}

std::vector<VLLanguageType> languagesToTry(VLLanguageType language) {
    using enum VLLanguageType;
    switch (language) {
        case English: return {English};
        case SimpleChinese: return {SimpleChinese, TraditionalChinese, English};
        case TraditionalChinese: return {TraditionalChinese, SimpleChinese, English};
        default: return {language, English};
    }
}

}  // namespace

VLLocalizedFile* VLLocalizedFile::sharedInstance() { return &singleton<VLLocalizedFile>(); }

std::string VLLocalizedFile::getLocalizedFile(const std::string& name, bool check) {
    const VLLanguageType current = VLLanguageManager::currentGameLanguage();
    const std::string suffix = suffixText(current);
    if (suffix.empty() || name.find(suffix) != std::string::npos) return name;
    if (!check) return withSuffix(name, suffix);
    for (const VLLanguageType language : languagesToTry(current)) {
        std::string candidate = withSuffix(name, suffixText(language));
        if (!files::exists(candidate)) continue;
        // Every localised file is made in every language, so the current language's must have gone missing.
        if (language != current) reportMissingAsset("localised file", withSuffix(name, suffix));
        return candidate;
    }
    // Only a file that is not localised has the plain name; otherwise its loader would name a file that was never
    // there, and the one missing is the current language's.
    if (!files::exists(name)) reportMissingAsset("localised file", withSuffix(name, suffix));
    return name;
}

VLString* VLLocalizedFile::getSuffix(VLLanguageType language) {
    const std::lock_guard lock(mutex);
    auto& suffix = suffixes[language];
    if (!suffix) suffix = makeOwned<VLString>("-" + VLLanguageManager::getLanguageCode(language));
    return suffix;
}

void VLLocalizedFile::setSuffixForLanguage(const std::string& suffix, VLLanguageType language) {
    const std::lock_guard lock(mutex);
    suffixes[language] = makeOwned<VLString>(suffix);
}

std::string VLLocalizedFile::suffixText(VLLanguageType language) {
    const std::lock_guard lock(mutex);
    return getSuffix(language)->getString();
}

}  // namespace vantrel2d
