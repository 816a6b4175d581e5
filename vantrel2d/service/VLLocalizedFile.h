#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/service/VLLanguageType.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

/// Names the current language's version of a file: "Text/Menu.plist" becomes "Text/Menu-Fr.plist".
class VLLocalizedFile final : public engine::Ref {
public:
    static VLLocalizedFile* sharedInstance();

    /// With `check` the result is the first that exists of the current language's file, the other Chinese one and the
    /// English one, or else the plain name. The current language's file is reported missing when another stands in
    /// for it, or when none does and the plain name is not a file either. Any thread may ask.
    std::string getLocalizedFile(const std::string& name, bool check);

    /// Valid until the language is given another suffix.
    VLString* getSuffix(VLLanguageType language);
    /// The empty text switches localised files off for the language.
    void setSuffixForLanguage(const std::string& suffix, VLLanguageType language);

private:
    std::string suffixText(VLLanguageType language);

    std::recursive_mutex mutex;
    std::map<VLLanguageType, engine::RefPtr<VLString>> suffixes;
};

}  // namespace vantrel2d
