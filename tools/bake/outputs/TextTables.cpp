/*
 * Plans one plist for each language of each text table, and one without a suffix that holds the
 * English texts. The tables are captured by reference and read only when a job runs, so the
 * sources must outlive the jobs.
 */
#include "engine/io/Plist.h"
#include "tools/bake/jobs/Planners.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

/// The game shows nothing for a key that its language lacks, so English fills the gaps.
std::string plistOf(const Texts::Table& table, std::string_view language) {
    engine::ValueMap texts;
    // insert leaves keys that are already there alone, so the language has to come before English.
    for (const std::string_view code : {language, kEnglish}) {
        if (const auto entries = table.find(code); entries != table.end()) {
            texts.insert(entries->second.begin(), entries->second.end());
        }
    }
    return engine::plist::toText(texts);
}

}  // namespace

void planTexts(Plan& plan) {
    for (const auto& [name, table] : plan.sources.texts().all()) {
        const auto add = [&](const std::string& suffix, std::string_view language) {
            // Table `menu` with suffix `-de` gives `Text/menu/menu-de.plist`.
            const std::string path = "Text/" + name + '/' + name + suffix + ".plist";
            plan.jobs.push_back(
                {path, {path}, [path, language, &table = table] { return verbatim(path, plistOf(table, language)); }});
        };
        add("", kEnglish);
        for (const auto& [language, entries] : table) add('-' + language, language);
    }
}

}  // namespace bake
