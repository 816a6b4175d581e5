/*
 * Fills the plan with jobs without baking anything yet: the plain copies are planned here, the
 * rest by the planners called in turn.
 */
#include "tools/bake/jobs/Planners.h"

#include "tools/bake/Files.h"
#include "tools/bake/anim/Animations.h"
#include "tools/bake/rooms/Rooms.h"
#include "tools/bake/sound/Sounds.h"
#include "tools/bake/source/Sources.h"

namespace bake {

Work verbatim(const std::string& path, const std::string& bytes) {
    // The whole content is part of the key, so a changed byte makes a new key.
    return {"file " + path + '\n' + bytes, [path, bytes] { return Outputs{{path, bytes}}; }};
}

void planCopies(Plan& plan) {
    constexpr std::pair<const char*, const char*> kFolders[] = {
        {"Config", "Config/"}, {"shaders", "Shader/"}, {"files", ""}};
    for (const auto& [from, to] : kFolders) {
        const std::filesystem::path folder = plan.sources.folder() / from;
        for (const std::filesystem::path& file : listFiles(folder)) {
            const std::string path = to + file.lexically_relative(folder).string();
            // shaders/blur.fsh becomes the job Shader/blur.fsh. Its bytes are read when the job is
            // prepared, not while planning.
            plan.jobs.push_back({path, {file.string()}, [path, file] { return verbatim(path, readFile(file)); }});
        }
    }
}

void planEverything(Plan& plan) {
    // The order counts when two jobs share a name: selectJobs keeps the earlier one.
    planSounds(plan);
    planRooms(plan);
    planPictures(plan);
    planFonts(plan);
    planTexts(plan);
    planAnimations(plan);
    planParticles(plan);
    planCopies(plan);
}

}  // namespace bake
