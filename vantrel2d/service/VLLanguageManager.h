#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/bridge/Device.h"
#include "vantrel2d/service/VLLanguageType.h"

namespace vantrel2d {

/// The languages that the game supports and the one that it speaks. Storing a choice and announcing it are the caller's
/// work.
class VLLanguageManager {
public:
    static VLLanguageManager* sharedInstance();
    static VLLanguageType currentGameLanguage() { return sharedInstance()->getCurrentGameLanguage(); }
    static VLLanguageType systemLanguage() { return sharedInstance()->getSystemLanguage(); }

    /// As in file suffixes: "En", "Zht"; empty for an unlisted language.
    static std::string getLanguageCode(VLLanguageType language);
    static std::string getLanguageName(VLLanguageType language);
    static VLLanguageType getLanguageFromEngineLanguage(engine::device::Language language);
    /// The languages that the engine reports as English, told apart by the device's code.
    static VLLanguageType getLanguageFromMissedCode(const char* code);

    /// Until one is set: the system's language if the game supports it, else English.
    VLLanguageType getCurrentGameLanguage();
    /// An unsupported language is logged and changes nothing.
    void setCurrentGameLanguage(VLLanguageType language);
    VLLanguageType getSystemLanguage();

    void setSupportLanguage(std::vector<VLLanguageType> languages);
    void addSupportLanguage(VLLanguageType language);
    bool isSupportLanguage(VLLanguageType language) const;
    const std::vector<VLLanguageType>& getAllSupportLanguage() const { return supported; }

private:
    /// The host's threads ask for the current language when they look a text up.
    mutable std::recursive_mutex mutex;
    VLLanguageType system = VLLanguageType::None;
    VLLanguageType current = VLLanguageType::None;
    std::vector<VLLanguageType> supported{VLLanguageType::English, VLLanguageType::SimpleChinese,
                                          VLLanguageType::TraditionalChinese};
};

}  // namespace vantrel2d
