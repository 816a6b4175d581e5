/*
 * Walks the statements of an animation and builds a rig from them, once per skin. Blocks are read
 * recursively: each statement goes to a handler, and clips, `during` and recipe calls read their
 * own children with a changed copy of the context, which carries the parent piece, the clip and
 * the timing downwards. The rig and the list of names in force are shared by the whole walk, so a
 * statement can only refer to pieces that were added before it. Clips and the recipes called in
 * them cut the name list back when they end.
 */
#include "tools/bake/anim/RigReader.h"

#include <algorithm>

namespace bake {
namespace {

// Depth starts at 0 and `during` counts as well as recipes, so the 13th level of nesting fails.
constexpr int kDeepestCall = 12;
// In seconds; the message in readClip spells out the same number.
constexpr double kLongestClip = 60;
constexpr std::string_view kPlacingOptions[] = {"pos", "rot", "scale", "z", "in", "alpha"};

bool steers(const Statement& statement) {
    return statement.head == "for" || statement.head == "if" || statement.head == "else";
}

// Names and numbers of looks are compared in order; sizes, places and colours are not. Piece names
// contain their index, so an extra piece in one skin also shows in the names after it.
bool haveSameShape(const Rig& one, const Rig& other) {
    return std::ranges::equal(one.pieces, other.pieces, [](const Piece& a, const Piece& b) {
        return a.name == b.name && a.looks.size() == b.looks.size();
    });
}

}  // namespace

// Goes down only into loops and conditions; a statement that is kept comes whole, with its
// children unfiltered. A `let` is a statement like the others here, so with `keep` set it is
// dropped unless it is among the heads.
std::vector<Statement> filterStatements(const std::vector<Statement>& statements,
                                        std::initializer_list<std::string_view> heads, bool keep) {
    std::vector<Statement> kept;
    for (const Statement& it : statements) {
        if (steers(it)) {
            std::vector<Statement> body = filterStatements(it.children, heads, keep);
            // An empty `if` stays for the sake of its `else`, unless only the named statements are wanted.
            if (!body.empty() || !keep) kept.push_back({it.origin, it.head, it.words, it.options, std::move(body)});
        } else if ((std::ranges::find(heads, it.head) != heads.end()) == keep) {
            kept.push_back(it);
        }
    }
    return kept;
}

std::vector<Rig> readRigs(const Statement& animation, const Scope& scope, const Studio& studio,
                          const Recipes& recipes) {
    std::vector<Rig> rigs;
    Scope outer = scope.inner();
    const auto readSkin = [&](const Statement& skin, const Scope& around) {
        if (skin.words.size() != 1) skin.fail("expected 'skin NAME variable=value ...'");
        const std::string name = around.interpolate(skin.words[0]);
        Scope inside = around.inner();
        inside.set("skin", name);
        // Options are evaluated one by one in the scope they fill, so a later one can use `skin`
        // and the options before it.
        for (const auto& [variable, value] : skin.options) inside.set(variable, inside.value(value));
        // Each skin needs a fresh reader, because read() moves the finished rig out. The whole
        // animation is read again, with the skin's variables in reach.
        rigs.push_back(RigReader(studio, recipes).read(animation, inside));
        rigs.back().skin = name;
        // The first rig is the measure for the others; for the first skin this compares it with
        // itself.
        if (!haveSameShape(rigs.front(), rigs.back())) skin.fail("skins may differ in pictures, not in pieces");
    };
    forEachStatement(filterStatements(animation.children, {"skin"}, true), outer, readSkin);
    if (rigs.empty()) rigs.push_back(RigReader(studio, recipes).read(animation, scope));
    return rigs;
}

Rig RigReader::read(const Statement& animation, const Scope& scope) {
    // The root has to come first: it gets index 0, which is the parent that a default Context
    // names.
    addPiece({.size = readSize(animation, scope).value_or(Point())}, "root");
    readBlock(animation.children, scope, {});
    if (rig.clips.empty()) animation.fail("there is no clip");
    return std::move(rig);
}

void RigReader::readBlock(const std::vector<Statement>& statements, const Scope& outer, const Context& context) {
    // Variables set in the block end with this scope. Piece names do not: those are cut back by
    // readClip and callRecipe.
    Scope scope = outer.inner();
    forEachStatement(statements, scope,
                     [&](const Statement& statement, const Scope& here) { readStatement(statement, here, context); });
}

void RigReader::readStatement(const Statement& statement, const Scope& scope, const Context& context) {
    const std::string& head = statement.head;
    if (head == "skin" && context.depth > 0) statement.fail("a skin belongs in the animation itself, not in a recipe");
    // readRigs has already dealt with the skins before this walk began.
    if (head == "skin") return;
    if (head == "piece") return readPiece(statement, scope, context);
    if (head == "clip") return readClip(statement, scope, context);
    if (head == "show" || head == "hide") return readVisibility(statement, scope, context);
    if (head == "look") return readLookChange(statement, scope, context);
    if (isMotion(statement)) return readMotion(statement, scope, context);
    // Built-in heads are tested first, so a recipe with the name of one of them is not reached
    // from here.
    if (head != "during") return callRecipe(statement, scope, context);

    requireKnownOptions(statement, "at dur times pos rot scale z in alpha");
    Context inside = enterCall(statement, scope, context);
    inside.timing = timingOf(statement, scope, context, 0);
    readBlock(statement.children, scope, inside);
}

void RigReader::readClip(const Statement& statement, const Scope& scope, const Context& context) {
    const bool loops = statement.hasWord("loop");
    // The word `loop` is counted too: `clip walk 2` has two words, `clip walk 2 loop` three.
    if (statement.words.size() != (loops ? 3 : 2)) statement.fail("expected 'clip NAME SECONDS [loop]'");
    if (context.clip != Piece::kNone) statement.fail("a clip cannot stand in a clip");
    requireKnownOptions(statement, "");
    const std::string name = scope.interpolate(statement.words[0]);
    const double duration = scope.number(statement.words[1]);
    if (duration < 0 || duration > kLongestClip) statement.fail("a clip lasts from 0 to 60 seconds");
    if (std::ranges::find(rig.clips, name, &RigClip::name) != rig.clips.end()) {
        statement.fail("the clip '" + name + "' is defined twice");
    }
    // The clip must be in the rig before its body is read, since motions and cues are added to it
    // through the index in the context.
    rig.clips.push_back({.name = name, .duration = duration, .loops = loops});

    Context inside = context;
    inside.clip = static_cast<int>(rig.clips.size()) - 1;
    // Replaces the timing from outside, so times in the body count from the start of the clip.
    inside.timing = Timing(duration, loops);
    Scope variables = scope.inner();
    variables.set("dur", duration);
    const std::size_t nameCount = names.size();
    readBlock(statement.children, variables, inside);
    // Pieces made in the clip stay in the rig, but their names are forgotten, so later statements
    // cannot refer to them by name.
    names.resize(nameCount);
}

/// A call that says where it goes gets a group of its own there.
RigReader::Context RigReader::enterCall(const Statement& call, const Scope& scope, const Context& context) {
    Context inside = context;
    if (++inside.depth > kDeepestCall) call.fail("recipes call each other without end");
    if (std::ranges::any_of(kPlacingOptions, [&](std::string_view name) { return call.option(name); })) {
        Statement placing{call.origin, call.head, {}, call.options, {}};
        std::erase_if(placing.options, [](const Option& option) {
            return std::ranges::find(kPlacingOptions, option.name) == std::end(kPlacingOptions);
        });
        // The group has no name, so findPieces cannot find it; the body reaches it only as its
        // parent.
        inside.parent = addPiece(placePiece(placing, scope, context), {});
    }
    return inside;
}

void RigReader::callRecipe(const Statement& call, const Scope& scope, const Context& context) {
    const Recipes::Recipe* recipe = recipes.find(call.head, call);
    if (!recipe) call.fail("unknown statement or recipe '" + call.head + "'");
    const Statement& definition = *recipe->definition;
    requireKnownOptions(call, "at dur times stagger pos rot scale z in alpha", &definition);

    const bool takesTarget = definition.hasWord("target");
    // With a target, the first word of the call names the pieces and the body runs once for each.
    // Without one, a single kNone stands in so that the loop below runs once, and all the words
    // are left for the recipe.
    Subject subject = takesTarget ? subjectOf(call, scope) : Subject{{Piece::kNone}, call.words};
    const bool passesGivenOn = !subject.words.empty() && subject.words.back() == "given";
    if (passesGivenOn) subject.words = subject.words.first(subject.words.size() - 1);
    // The definition's own length is its last word, there only if words remain after the name and
    // a possible `target`: three words with a target, two without.
    const std::string* ownSeconds =
        definition.words.size() > (takesTarget ? 2 : 1) ? &definition.words.back() : nullptr;

    Context inside = enterCall(call, scope, context);
    // A final `given` keeps the layers that came with the context, handing them on to the inner
    // recipe. Otherwise they are replaced, even by nothing, so that an outer caller's layers do
    // not turn up in this recipe. The pointers stay good because the call and its scope outlive
    // the loop.
    if (!passesGivenOn) inside.given = call.children.empty() ? Given() : Given{&call.children, &scope};
    for (std::size_t rank = 0; rank < subject.pieces.size(); ++rank) {
        inside.timing = timingOf(call, scope, context, rank,
                                 ownSeconds ? std::optional(recipe->scope.number(*ownSeconds)) : std::nullopt);
        // The body sees the recipe's own surroundings, not the caller's variables; what the caller
        // passes comes in through bind().
        Scope variables = recipe->scope.inner();
        variables.set("dur", inside.timing.duration());
        variables.set("loops", context.clip != Piece::kNone && rig.clips[context.clip].loops ? 1 : 0);
        const std::size_t nameCount = names.size();
        if (takesTarget) {
            const int target = subject.pieces[rank];
            // Added last, so in nested calls the innermost `target` hides the outer ones.
            names.emplace_back("target", target);
            variables.set("w", rig.pieces[target].size.x);
            variables.set("h", rig.pieces[target].size.y);
        }
        recipe->bind(call, subject.words, scope, variables);
        try {
            readBlock(definition.children, variables, inside);
        } catch (const SourceError& fault) {
            // Each level puts its name in front, so a fault two calls down reads "in 'outer': in
            // 'inner': ...".
            call.fail("in '" + call.head + "': " + fault.what());
        }
        // Outside clips a recipe builds pieces for the caller to use; in a clip its pieces are its own business.
        if (context.clip != Piece::kNone) names.resize(nameCount);
    }
}

}  // namespace bake
