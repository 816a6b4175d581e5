/*
 * Plans a job for each particle emitter declared in the .anim sources; its output is a plist of
 * settings and a picture. planParticles walks the declarations, collecting presets and queueing
 * emitters. When a job runs, prepare merges the preset with the emitter's own options, has
 * describeEmitter turn them into plist keys, and returns the work that renders the picture.
 * Presets are looked up only at that point, so the walk must be over by then, and a preset may be
 * declared after its use.
 */
#include "engine/io/Plist.h"
#include "tools/bake/anim/Animations.h"
#include "tools/bake/picture/LayerWords.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

constexpr Point kUsualPicture{96, 96};

/// An option of one or two numbers, and the keys of the plist that they become.
struct Setting {
    std::string_view option;
    const char* first;
    // Null for an option that takes a single number; elsewhere the second number may still be left
    // out.
    const char* second;
    // Takes both numbers from the units of the option to those of the plist.
    double factor;
};

// `area` is a full width and height, while a variance reaches to both sides of the middle, hence
// the half.
constexpr Setting kSettings[] = {
    {"count", "maxParticles", nullptr, 1},
    {"life", "particleLifespan", "particleLifespanVariance", 1},
    {"emit", "duration", nullptr, 1},
    {"rate", "emissionRate", nullptr, 1},
    {"follow", "positionType", nullptr, 1},
    {"area", "sourcePositionVariancex", "sourcePositionVariancey", kPointsPerUnit / 2},
    {"radius", "startRadius", "startRadiusVariance", kPointsPerUnit},
    {"angle", "angle", "angleVariance", 1},
    {"speed", "speed", "speedVariance", kPointsPerUnit},
    {"gravity", "gravityx", "gravityy", kPointsPerUnit},
    {"radial", "radialAcceleration", "radialAccelVariance", kPointsPerUnit},
    {"swirl", "tangentialAcceleration", "tangentialAccelVariance", kPointsPerUnit},
    {"drag", "drag", nullptr, 1},
    {"from", "startParticleSize", "startParticleSizeVariance", kPointsPerUnit},
    {"to", "finishParticleSize", "finishParticleSizeVariance", kPointsPerUnit},
    {"rot", "rotationStart", "rotationStartVariance", 1},
    {"endrot", "rotationEnd", "rotationEndVariance", 1},
    {"fade", "fadeIn", "fadeOut", 1},
};
// Declarations are checked against this list, so an option added to kSettings has to be added here
// too. The last five are read by name in describeEmitter and prepare.
constexpr std::string_view kOptions =
    "count life emit rate follow area radius angle speed gravity radial swirl drag from to rot endrot fade add tint "
    "endtint vary color";

void describeColor(engine::ValueMap& map, const std::string& stage, Color color, double variance) {
    const std::pair<const char*, float> channels[] = {{"Red", color.r}, {"Green", color.g}, {"Blue", color.b}};
    for (const auto& [name, value] : channels) {
        map[stage + "Color" + name] = static_cast<double>(value);
        // Without a variance these keys are left out; alpha never gets one.
        if (variance > 0) map[stage + "ColorVariance" + name] = variance;
    }
    map[stage + "ColorAlpha"] = static_cast<double>(color.a);
}

/// The plist of an emitter whose options are the variables of `settings`.
engine::ValueMap describeEmitter(const Scope& settings, const std::string& texture) {
    // The finish size given here stands unless there is a `to` option.
    engine::ValueMap map{{"textureFileName", texture}, {"finishParticleSize", -1.0}};
    for (const Setting& setting : kSettings) {
        const std::string* value = settings.find(setting.option);
        if (!value) continue;
        // emit=forever thus writes a duration of -1.
        const std::vector<double> numbers = settings.numbers(*value == "forever" ? "-1" : *value);
        if (numbers.size() > (setting.second ? 2 : 1)) {
            throw std::invalid_argument("too many numbers for " + std::string(setting.option));
        }
        map[setting.first] = numbers[0] * setting.factor;
        if (numbers.size() > 1) map[setting.second] = numbers[1] * setting.factor;
    }
    // Checked on the merged options, so a preset may supply some or all of them.
    if (!settings.find("count") || !settings.find("life") || !settings.find("from")) {
        throw std::invalid_argument("particles need a preset, or count=, life= and from=");
    }
    const auto valueOr = [&](std::string_view name, const std::string& fallback) {
        const std::string* value = settings.find(name);
        return value ? *value : fallback;
    };
    const std::string tint = valueOr("tint", "white");
    const double variance = parseNumber(valueOr("vary", "0"));
    describeColor(map, "start", settings.palettes().color(tint), variance);
    // Without an endtint, start and finish get the same colour.
    describeColor(map, "finish", settings.palettes().color(valueOr("endtint", tint)), variance);
    // Every value but 0 switches this on.
    map["additive"] = valueOr("add", "0") != "0";
    return map;
}

Work prepare(const Statement& statement, const Scope& scope, const Recipes& presets, const Studio& studio) {
    const Recipes::Recipe* preset = nullptr;
    // The second word names a preset unless it reads as a size.
    if (statement.words.size() > 1 && !sizeWord(statement.words[1])) {
        preset = presets.find(scope.interpolate(statement.words[1]), statement);
        if (!preset) statement.fail("unknown preset '" + statement.words[1] + "'");
    }
    Scope settings = studio.sources().emptyScope();
    if (preset) {
        // A preset's options are worked out in the scope it was declared in, the emitter's in its
        // own. The emitter's are set afterwards, so that they override.
        for (const auto& [name, value] : preset->definition->options) settings.set(name, preset->scope.value(value));
    }
    for (const auto& [name, value] : statement.options) settings.set(name, scope.value(value));

    // An emitter with children draws its own picture. One without borrows the preset's, together
    // with the preset's scope, so that the variables used in it still resolve.
    const bool hasOwnPicture = !statement.children.empty() || !preset;
    const Statement& picture = hasOwnPicture ? statement : *preset->definition;
    Scope variables = (hasOwnPicture ? scope : preset->scope).inner();
    // Taken from the merged options, so color= on an emitter also reaches a picture borrowed from
    // its preset.
    if (const std::string* color = settings.find("color")) variables.set("color", *color);
    const Point size = readSize(picture, variables).value_or(kUsualPicture);
    Drawing drawing = studio.compose(picture.children, variables, size.x, size.y, statement.origin);

    const std::string prefix = scope.interpolate(statement.words[0]);
    std::string text = engine::plist::toText(describeEmitter(settings, prefix + ".png"));
    // Holds the plist text and the key of the drawing, so a change to either changes it. It has to
    // be built before both are moved into the closure below.
    std::string key = "particles 1 " + text + drawing.key();
    // The closure owns its text and drawing but refers to the studio, which must outlive it.
    return {std::move(key), [prefix, &studio, text = std::move(text), drawing = std::move(drawing)] {
                const Image image = studio.render(drawing, kAnimationDensity);
                return Outputs{{prefix + ".plist", text}, {prefix + ".png", encodeImage(image, ".png")}};
            }};
}

}  // namespace

void planParticles(Plan& plan) {
    // Shared with the jobs, which read the presets after this function has returned.
    const auto presets = std::make_shared<Recipes>();
    plan.sources.forEachDeclaration(".anim", plan.report, [&](const Statement& statement, const Scope& scope) {
        if (statement.head != "preset" && statement.head != "particles") return;
        requireKnownOptions(statement, kOptions);
        if (statement.head == "preset") return presets->add(statement, scope);
        if (statement.words.empty()) statement.fail("particles need a path");
        // The job keeps a snapshot of the scope, which belongs to the walk, but only a reference
        // to the statement, which must outlive the job.
        plan.jobs.push_back({scope.interpolate(statement.words[0]) + ".plist", statement.origin,
                             [&statement, presets, scope = scope.snapshot(), &studio = plan.studio] {
                                 return prepare(statement, scope, *presets, studio);
                             }});
    });
}

}  // namespace bake
