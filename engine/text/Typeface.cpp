/*
 * Keeps one shared typeface for each file name and picks the reader by its suffix.
 */
#include "engine/text/Typeface.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {

Typeface* Typeface::load(const std::string& file) {
    RefPtr<Typeface>& cached = singleton<std::map<std::string, RefPtr<Typeface>>>()[file];
    // A null result counts as not cached, so a failed file is tried again next time.
    if (!cached) cached = file.ends_with(".fnt") ? readBitmapFont(file) : readOutlineFont(file);
    return cached;
}

void reportMissingGlyph(char32_t character, const std::string& fontFile) {
    reportMissingAsset("glyph", format("U+%04X in %s", static_cast<unsigned>(character), fontFile.c_str()));
}

}  // namespace engine
