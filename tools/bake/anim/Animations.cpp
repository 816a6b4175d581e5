/*
 * Turns the skeleton and armature statements of the sources into jobs that bake their files.
 * Finding collects the statements with their scopes and the recipes, and planning makes a job for
 * each. A job reads the rigs and returns a key together with the work, which assembles the
 * document, packs the atlas and encodes the files. Jobs run after planning has returned, so they
 * hold copies of their source, but the studio and the statements they point to must outlive them.
 */
#include "tools/bake/anim/Animations.h"

#include "engine/anim/AnimationFormats.h"
#include "engine/anim/AtlasLayout.h"
#include "engine/io/Files.h"
#include "tools/bake/picture/Packing.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

constexpr std::string_view kLevelFolder = "GameLayer/GameAnimations/";

/// "Name" is one of the level's animations, and "Folder/Name/" is short for "Folder/Name/Name".
std::string prefixOf(std::string path) {
    // "Run" becomes "GameLayer/GameAnimations/Run/" here and "GameLayer/GameAnimations/Run/Run"
    // below. A path with a slash inside and none at its end stays as it is.
    if (path.find('/') == std::string::npos) path = std::string(kLevelFolder) + path + '/';
    return path.ends_with('/') ? path + engine::files::nameOf(path.substr(0, path.size() - 1)) : path;
}

std::string mainFile(const AnimationSource& source) {
    return source.prefix + (source.isArmature() ? ".armature.json" : ".json");
}

std::string pageFile(const AnimationSource& source) {
    // With the prefix "a/b" and no option, an armature gets "a/b0.pvr.z" and a skeleton "a/b.png".
    const std::string* ending = source.statement->option("page");
    if (source.isArmature()) return source.prefix + "0." + (ending ? source.scope.interpolate(*ending) : "pvr.z");
    return source.prefix + '.' + (ending ? source.scope.interpolate(*ending) : "png");
}

std::string describeAtlas(const Atlas& atlas, const std::string& page) {
    engine::AtlasLayout layout;
    layout.pages.push_back({engine::files::nameOf(page), atlas.image.width, atlas.image.height});
    for (std::size_t i = 0; i < atlas.places.size(); ++i) {
        const PixelRect& place = atlas.places[i];
        // The name is the index of the region in the assembly, which is also what the attachments
        // refer to. The places must therefore come in the order of the regions.
        layout.regions[std::to_string(i)] = {0, place.x, place.y, place.width, place.height};
    }
    return layout.toText();
}

Outputs makeFiles(const AnimationSource& source, const std::vector<Rig>& skins, const Studio& studio) {
    Assembly assembly = assemble(skins, studio, source.density());
    if (assembly.regions.empty()) source.statement->fail("no piece has a picture");
    const Atlas atlas = packAtlas(assembly.regions);
    const std::string page = pageFile(source);
    Outputs outputs{{page, encodeImage(atlas.image, page)}};

    engine::AnimationDocument& document = assembly.document;
    if (source.isArmature()) {
        // The name is what makes toJson write the header, so it has to be set before the document
        // is turned into text. An armature carries its atlas and size in that header, where a
        // skeleton gets a separate atlas file.
        document.name = engine::files::nameOf(source.prefix);
        document.atlas = describeAtlas(atlas, page);
        document.width = static_cast<float>(skins[0].pieces[0].size.x);
        document.height = static_cast<float>(skins[0].pieces[0].size.y);
        document.pointsPerUnit = static_cast<float>(kPointsPerUnit);
    } else {
        outputs.push_back({source.prefix + ".atlas", describeAtlas(atlas, page)});
    }
    outputs.push_back({mainFile(source), toJson(document)});
    if (source.statement->hasWord("skel")) {
        outputs.push_back({source.prefix + ".skel", engine::encodeAnimationBinary(document)});
    }
    return outputs;
}

Work prepare(const AnimationSource& source, const Studio& studio) {
    std::vector<Rig> skins = source.read(studio);
    // The key gathers the inputs that shape the files, so an input added to makeFiles belongs here
    // too. Motion is taken from the first skin alone, since assemble uses only its bones and
    // clips, while the pictures of each skin count.
    std::string key = "animation 1 " + mainFile(source) + ' ' + pageFile(source) + ' ' + formatNumber(source.density());
    key += source.statement->hasWord("skel") ? " skel " : " ";
    key += skins[0].motionKey();
    for (const Rig& skin : skins) key += skin.pictureKey();
    return {std::move(key), [source, &studio, skins = std::move(skins)] { return makeFiles(source, skins, studio); }};
}

}  // namespace

std::vector<AnimationSource> findAnimations(const Sources& sources, Report& report) {
    // All animations share this table, which goes on filling during the walk. A recipe declared
    // after an animation is therefore there by the time its rigs are read.
    const auto recipes = std::make_shared<Recipes>();
    std::vector<AnimationSource> animations;
    sources.forEachDeclaration(".anim", report, [&](const Statement& statement, const Scope& scope) {
        if (statement.head == "recipe") return recipes->add(statement, scope);
        if (statement.head == "particles" || statement.head == "preset") return;
        if (statement.head != "skeleton" && statement.head != "armature") {
            statement.fail("expected skeleton, armature, particles, recipe, preset or part");
        }
        if (statement.words.empty()) statement.fail("an animation needs a path");
        requireKnownOptions(statement, "size page density");
        // Only the address of the statement is kept, so the sources must stay alive and in place.
        // The scope is a snapshot, since the walk moves on.
        animations.push_back({&statement, scope.snapshot(), recipes, prefixOf(scope.interpolate(statement.words[0]))});
    });
    return animations;
}

void planAnimations(Plan& plan) {
    for (const AnimationSource& source : findAnimations(plan.sources, plan.report)) {
        // Studies are left out only here, so other callers of findAnimations still get them.
        if (source.statement->hasWord("study")) continue;
        // The source is copied into the job because the list it comes from ends with this loop.
        plan.jobs.push_back({mainFile(source), source.statement->origin,
                             [source, &studio = plan.studio] { return prepare(source, studio); }});
    }
}

}  // namespace bake
