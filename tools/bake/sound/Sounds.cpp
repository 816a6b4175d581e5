/*
 * Plans one job for each sound and gathers the recipes in a table that the jobs share. A job works
 * out its score when it runs, and prepare then pairs a key with a function that renders and
 * encodes, so the key is known before the costly part starts.
 */
#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Synthesis.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

Work prepare(const std::string& path, Score score) {
    std::string key = "sound 1 " + path + ' ' + score.key();
    return {std::move(key), [path, score = std::move(score)] {
                return Outputs{{path, encodeSound(renderScore(score), path)}};
            }};
}

}  // namespace

void planSounds(Plan& plan) {
    const auto recipes = std::make_shared<Recipes>();
    plan.sources.forEachDeclaration(".sound", plan.report, [&](const Statement& statement, const Scope& scope) {
        if (statement.head == "recipe") return recipes->add(statement, scope);
        if (statement.head != "sound" || statement.words.size() != 1)
            statement.fail("expected 'sound FILE' or a recipe");
        const std::string path = "Sound/" + scope.interpolate(statement.words[0]);
        if (path.find("..") != std::string::npos) statement.fail("'" + path + "' leaves the asset folder");
        // The statement is held by reference, so the sources must outlive the jobs, while the
        // shared pointer keeps the recipes alive.
        plan.jobs.push_back({path, statement.origin, [path, &statement, recipes, scope = scope.snapshot()] {
                                 return prepare(path, readScore(statement, scope, *recipes));
                             }});
    });
}

}  // namespace bake
