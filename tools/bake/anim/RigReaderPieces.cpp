/*
 * Makes pieces, gives them their pictures and finds them again by name. A piece is first placed,
 * from its options and possibly a copied piece, then drawn, and only then added to the rig, after
 * which its nested pieces and extra looks are read with its index as their parent. The list of
 * names in force links the two halves: adding a piece appends to it, and finding one searches it,
 * so an order of statements that adds before it refers is needed.
 */
#include <algorithm>
#include <ranges>

#include "tools/bake/anim/RigReader.h"
#include "tools/bake/picture/LayerWords.h"
#include "tools/bake/picture/Studio.h"

namespace bake {
namespace {

// `whole` is what relative values are measured against, and `fallback` is returned untouched when
// the option is missing.
Point pointOption(const Statement& statement, const Scope& scope, std::string_view name, Point fallback,
                  Point whole = {1, 1}) {
    const std::string* word = statement.option(name);
    if (!word) return fallback;
    const auto [x, y] = scope.pair(*word, whole.x, whole.y);
    return {x, y};
}

/// A pivot is written as a place in the picture, from its top left.
Point readJoint(const std::string& pivot, const Scope& scope, Point size) {
    constexpr std::pair<std::string_view, Point> kSides[] = {
        {"center", {0, 0}}, {"top", {0, 0.5}}, {"bottom", {0, -0.5}}, {"left", {-0.5, 0}}, {"right", {0.5, 0}}};
    // Named sides are already measured from the centre with y up: `top` of a 100x80 piece gives
    // 0,40.
    for (const auto& [name, side] : kSides) {
        if (pivot == name) return {side.x * size.x, side.y * size.y};
    }
    const auto [x, y] = scope.pair(pivot, size.x, size.y);
    // Moves the origin from the top left to the centre and turns y upwards: 25,20 in a 100x80
    // piece becomes -25,20.
    return {x - size.x / 2, size.y / 2 - y};
}

// Loops and conditions count only for what is in them, because filterStatements can leave emptied
// ones behind. A `let` draws nothing, so a piece with nothing else stays a bare group.
bool hasLayers(const std::vector<Statement>& statements) {
    return std::ranges::any_of(statements, [](const Statement& it) {
        const bool steers = it.head == "for" || it.head == "if" || it.head == "else";
        return steers ? hasLayers(it.children) : it.head != "let";
    });
}

}  // namespace

std::optional<Point> readSize(const Statement& statement, const Scope& scope, Point whole) {
    // The option wins over a WxH word.
    if (statement.option("size")) return pointOption(statement, scope, "size", {}, whole);
    // The first word is skipped because it is the name, even if it looks like a size.
    for (const std::string& word : statement.words | std::views::drop(1)) {
        if (const auto size = sizeWord(word)) {
            const auto [width, height] = scope.pair(*size, whole.x, whole.y);
            return Point{width, height};
        }
    }
    return std::nullopt;
}

void RigReader::readPiece(const Statement& statement, const Scope& scope, const Context& context) {
    if (statement.words.empty()) statement.fail("a piece needs a name");
    requireKnownOptions(statement, "size pos pivot rot scale alpha tint z in like wedge");
    for (const std::string& word : statement.words | std::views::drop(1)) {
        if (word != "add" && word != "hidden" && word != "given" && !sizeWord(word)) {
            statement.fail("'" + word + "' is neither WxH nor add, hidden or given");
        }
    }
    Piece piece = placePiece(statement, scope, context);
    drawPiece(piece, statement, scope, context);

    Context inside = context;
    // Only the parent changes for what is nested; clip, timing and given layers stay as they are
    // around the piece.
    inside.parent = addPiece(std::move(piece), scope.interpolate(statement.words[0]));
    // The filtered copy only answers whether there is anything to do; the walk below uses the full
    // list of children.
    if (filterStatements(statement.children, {"piece", "look"}, true).empty()) return;
    Scope variables = scope.inner();
    // Other statements are passed over, as drawPiece has dealt with them as layers. If the piece
    // has no picture yet, the first `look` becomes the one shown by default.
    forEachStatement(statement.children, variables, [&](const Statement& child, const Scope& here) {
        if (child.head == "piece") readPiece(child, here, inside);
        if (child.head == "look") addLook(inside.parent, child, here);
    });
}

Piece RigReader::placePiece(const Statement& statement, const Scope& scope, const Context& context) const {
    Piece piece{.parent = context.parent};
    const std::string* original = statement.option("like");
    const std::string* parent = statement.option("in");
    // A copy takes over the original's parent and place too, so without `in` it becomes a sibling
    // in the same spot.
    if (original) piece = rig.pieces[requirePiece(statement, *original, scope)];
    if (parent) {
        // Under a new parent only the size and the looks are kept; place, joint, turn, scale,
        // colour, z and blending go back to their defaults.
        piece = {.parent = requirePiece(statement, *parent, scope), .size = piece.size, .looks = piece.looks};
    }
    // Only the root has no parent, so this is reached by copying it without `in`.
    if (piece.parent == Piece::kNone) statement.fail("a piece like the root needs in=");
    const Piece& around = rig.pieces[piece.parent];
    if (!original) piece.size = around.size;
    // z builds on the parent, or on the original for a plain copy: under a parent at 3, z=2 gives
    // 5, and a copy of that piece with z=1 gives 6.
    if (!original || parent) piece.z = around.z;

    piece.clip = context.clip;
    piece.size = readSize(statement, scope, around.size).value_or(piece.size);
    piece.centre = pointOption(statement, scope, "pos", piece.centre, around.size);
    // Needs the final size, so it has to follow readSize.
    if (const std::string* pivot = statement.option("pivot")) piece.joint = readJoint(*pivot, scope, piece.size);
    piece.turn = numberOption(statement, scope, "rot", piece.turn);
    piece.scale = pointOption(statement, scope, "scale", piece.scale);
    piece.z += static_cast<int>(numberOption(statement, scope, "z", 0));
    piece.color[3] = numberOption(statement, scope, "alpha", piece.color[3]);
    if (const std::string* tint = statement.option("tint")) {
        const Color color = scope.palettes().color(scope.value(*tint));
        // The tint replaces the colour but multiplies the alpha, which must be set before:
        // alpha=0.5 with a tint of alpha 0.8 gives 0.4.
        piece.color = {color.r, color.g, color.b, piece.color[3] * color.a};
    }
    piece.additive = piece.additive || statement.hasWord("add");
    // Unlike blending, being hidden is not copied; the word has to be given again.
    piece.hidden = statement.hasWord("hidden");
    return piece;
}

void RigReader::drawPiece(Piece& piece, const Statement& statement, const Scope& scope, const Context& context) const {
    const auto compose = [&](const std::vector<Statement>& layers, const Scope& variables) {
        // Checked only when there is something to draw, so a bare group may have no size.
        if (piece.size.x <= 0 || piece.size.y <= 0) statement.fail("a piece with a picture needs a size, as 100x80");
        // Replaces the whole list, so a copy with layers of its own keeps none of the original's
        // looks.
        piece.looks = {{"main", studio.compose(layers, variables, piece.size.x, piece.size.y, statement.origin), {}}};
    };
    // If the caller gave no layers, the branch below draws the piece's own layers instead, which
    // thus serve as a default.
    if (statement.hasWord("given") && context.given.layers) {
        // The layers belong to the caller and are read with the caller's variables. Only `i` is
        // handed over, so that layers given to a recipe that repeats a piece can tell the repeats
        // apart.
        Scope variables = context.given.scope->inner();
        if (const std::string* number = scope.find("i")) variables.set("i", *number);
        compose(*context.given.layers, variables);
    } else if (const auto layers = filterStatements(statement.children, {"piece", "look"}, false); hasLayers(layers)) {
        compose(layers, scope);
    }
    if (statement.option("like") && piece.looks.empty()) statement.fail("a group has no picture of its own to copy");
    if (statement.option("wedge")) {
        // Covers the looks present by now, copied ones included; looks added later by addLook
        // start without a wedge.
        for (Look& look : piece.looks) look.wedge = pointOption(statement, scope, "wedge", {});
    }
}

// Takes an index and not a reference, because nested pieces read between two looks can make
// rig.pieces grow and move its elements.
void RigReader::addLook(int index, const Statement& statement, const Scope& scope) {
    if (statement.words.size() != 1) statement.fail("expected 'look NAME: layers'");
    Piece& piece = rig.pieces[index];
    if (piece.size.x <= 0 || piece.size.y <= 0) statement.fail("a piece with a picture needs a size, as 100x80");
    piece.looks.push_back({scope.interpolate(statement.words[0]),
                           studio.compose(statement.children, scope, piece.size.x, piece.size.y, statement.origin),
                           {}});
}

int RigReader::addPiece(Piece piece, const std::string& name) {
    const int index = static_cast<int>(rig.pieces.size());
    // The index makes names unique in the rig: a piece `arm` at index 3 is called `arm.3`.
    // Statements still find it as `arm`, which is what goes into `names`.
    piece.name = index == 0 ? name : name + '.' + std::to_string(index);
    rig.pieces.push_back(std::move(piece));
    if (!name.empty()) names.emplace_back(name, index);
    return index;
}

// Returns the pieces in the order asked for, which later decides their rank, and does not remove
// duplicates: `arm*,arm` lists the latest `arm` twice.
std::vector<int> RigReader::findPieces(const std::string& word, const Scope& scope) const {
    std::vector<int> found;
    for (const std::string& item : splitList(scope.interpolate(word))) {
        const std::size_t before = found.size();
        if (item.ends_with('*')) {
            // A star also finds pieces whose name a later one hides, in the order they were named;
            // a lone `*` matches all names in force, the root's among them.
            for (const auto& [name, piece] : names) {
                if (name.starts_with(std::string_view(item).substr(0, item.size() - 1))) found.push_back(piece);
            }
        } else if (const auto named =
                       std::ranges::find(names | std::views::reverse, item, &std::pair<std::string, int>::first);
                   named != names.rend()) {
            found.push_back(named->second);
        }
        // One item without a match empties the whole result, so that the callers report an error
        // and do not quietly leave a piece out.
        if (found.size() == before) return {};
    }
    return found;
}

int RigReader::requirePiece(const Statement& statement, const std::string& word, const Scope& scope) const {
    const std::vector<int> found = findPieces(word, scope);
    // A pattern is accepted too, as long as it comes down to a single piece.
    if (found.size() != 1) statement.fail("'" + scope.interpolate(word) + "' is not one piece");
    return found[0];
}

RigReader::Subject RigReader::subjectOf(const Statement& statement, const Scope& scope) const {
    const std::span<const std::string> words = statement.words;
    std::vector<int> pieces = words.empty() ? std::vector<int>() : findPieces(words[0], scope);
    // The remaining words are a view into the statement, which must outlive the Subject.
    if (!pieces.empty()) return {std::move(pieces), words.subspan(1)};
    if (words.empty()) statement.fail("'" + statement.head + "' needs a piece");
    statement.fail("there is no piece '" + scope.interpolate(words[0]) + "'");
}

}  // namespace bake
