#pragma once

#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

/// The table that an empty table name stands for.
inline constexpr char kVLLocalizedDefaultPlist[] = "Text/VLLocalizedText/VLLocalizedText.plist";

/// Texts of the current language by key, from tables that are loaded on first use. A key that the language's table
/// lacks gives the empty text; it is not looked for in another language.
class VLLocalizedString final : public engine::Ref {
public:
    static VLLocalizedString* sharedInstance();

    /// Never null, and valid until the language changes. For the main thread.
    VLString* getLocalizedString(const std::string& key, const std::string& table = {});
    std::string getLocalizedStringThreadSafe(const std::string& key, const std::string& table);

    /// Reads a table into the cache; null when it has no file.
    VLDictionary* loadLocalizedStringFile(const std::string& table);

    static void clearCache();
    void clearCacheData();

private:
    VLString* find(const std::string& key, const std::string& table);
    VLDictionary* load(const std::string& table);

    std::mutex mutex;
    VLDictionary tables;
};

/// The text for a key in the current language.
inline std::string localizedText(const std::string& key, const std::string& table = {}) {
    return VLLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(key, table);
}

}  // namespace vantrel2d
