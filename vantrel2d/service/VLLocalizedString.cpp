/*
 * Looks texts up by key in plist tables, which are read on first need and cached under the name
 * the caller gave. Both lookups go through `find`, which calls `load` for an uncached table;
 * `load` lets VLLocalizedFile choose the file for the current language. The mutex is not
 * recursive: the public methods take it, while `find` and `load` expect it to be held and must not
 * lock it again.
 */
#include "vantrel2d/service/VLLocalizedString.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLLocalizedFile.h"

namespace vantrel2d {

VLLocalizedString* VLLocalizedString::sharedInstance() { return &singleton<VLLocalizedString>(); }

VLString* VLLocalizedString::getLocalizedString(const std::string& key, const std::string& table) {
    const std::lock_guard lock(mutex);
    VLString* text = find(key, table);
    return text ? text : make<VLString>();
}

std::string VLLocalizedString::getLocalizedStringThreadSafe(const std::string& key, const std::string& table) {
    const std::lock_guard lock(mutex);
    const VLString* text = find(key, table);
    // The text is copied while the lock is held, so a cache cleared on another thread cannot
    // destroy it halfway.
    return text ? text->getString() : std::string();
}

// Reads the file even when the table is cached. An empty name gives null here, not the default
// table.
VLDictionary* VLLocalizedString::loadLocalizedStringFile(const std::string& table) {
    const std::lock_guard lock(mutex);
    return load(table);
}

void VLLocalizedString::clearCache() {
    if (auto* strings = existingSingleton<VLLocalizedString>()) strings->clearCacheData();
}

void VLLocalizedString::clearCacheData() {
    const std::lock_guard lock(mutex);
    tables.clear();
}

VLString* VLLocalizedString::find(const std::string& key, const std::string& table) {
    if (key.empty()) return nullptr;
    if (table.empty()) return find(key, kVLLocalizedDefaultPlist);
    const VLDictionary* cached = tables.get<VLDictionary>(table);
    // A table without a file is never cached, so each lookup in it searches for the file again.
    VLString* text = VLDictionary::tryToGetStringValue(cached ? cached : load(table), key);
    if (!text) reportMissingAsset("text", key + " in " + table);
    return text;
}

VLDictionary* VLLocalizedString::load(const std::string& table) {
    if (table.empty()) return nullptr;
    VLLocalizedFile* names = VLLocalizedFile::sharedInstance();
    // Each table is made in every language, and another language's stands in for one that has gone missing.
    if (const std::string own = names->getLocalizedFile(table, false); !files::exists(own))
        reportMissingAsset("localised file", own);
    // For "Text/Menu.plist" in TraditionalChinese with the default suffixes this tries -Zht, -Zh
    // and -En before the plain name, which may not exist either.
    const std::string file = names->getLocalizedFile(table, true);
    if (!files::exists(file)) return nullptr;

    // Nothing here is autoreleased: a thread of the host has no pool that is ever drained.
    const auto texts = makeOwned<VLDictionary>();
    for (const auto& [key, value] : plist::readMap(file)) {
        std::string text = value.asString();
        // Empty texts are left out, so `find` treats their keys as missing.
        if (!key.empty() && !text.empty()) texts->set(makeOwned<VLString>(std::move(text)), key);
    }
    // The local owner ends with this method, so the returned pointer relies on the cache's hold.
    tables.set(texts, table);
    return texts;
}

}  // namespace vantrel2d
