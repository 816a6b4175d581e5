#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/bake/anim/Rig.h"
#include "tools/bake/source/Recipes.h"

namespace bake {

/// Carries out the statements of one animation in one skin. docs/animation.md describes them.
class RigReader {
public:
    RigReader(const Studio& studio, const Recipes& recipes) : studio(studio), recipes(recipes) {}

    Rig read(const Statement& animation, const Scope& scope);

private:
    /// The layers that the caller of a recipe wrote under the call.
    struct Given {
        const std::vector<Statement>* layers = nullptr;
        const Scope* scope = nullptr;
    };

    /// Where and when a statement takes effect.
    struct Context {
        int parent = 0;
        int clip = Piece::kNone;
        Timing timing;
        Given given;
        int depth = 0;
    };

    /// The pieces that a statement is about, and its remaining words.
    struct Subject {
        std::vector<int> pieces;
        std::span<const std::string> words;
    };

    void readBlock(const std::vector<Statement>& statements, const Scope& outer, const Context& context);
    void readStatement(const Statement& statement, const Scope& scope, const Context& context);
    void readClip(const Statement& statement, const Scope& scope, const Context& context);
    void callRecipe(const Statement& call, const Scope& scope, const Context& context);
    Context enterCall(const Statement& call, const Scope& scope, const Context& context);

    // Pieces (RigReaderPieces.cpp)
    void readPiece(const Statement& statement, const Scope& scope, const Context& context);
    Piece placePiece(const Statement& statement, const Scope& scope, const Context& context) const;
    void drawPiece(Piece& piece, const Statement& statement, const Scope& scope, const Context& context) const;
    void addLook(int piece, const Statement& statement, const Scope& scope);
    int addPiece(Piece piece, const std::string& name);
    std::vector<int> findPieces(const std::string& word, const Scope& scope) const;
    int requirePiece(const Statement& statement, const std::string& word, const Scope& scope) const;
    Subject subjectOf(const Statement& statement, const Scope& scope) const;

    // What happens in a clip (RigReaderMotions.cpp)
    static bool isMotion(const Statement& statement);
    static Timing timingOf(const Statement& statement, const Scope& scope, const Context& context, std::size_t rank,
                           std::optional<double> natural = {});
    RigClip& clipOf(const Statement& statement, const Context& context);
    void readMotion(const Statement& statement, const Scope& scope, const Context& context);
    void readVisibility(const Statement& statement, const Scope& scope, const Context& context);
    void readLookChange(const Statement& statement, const Scope& scope, const Context& context);

    const Studio& studio;
    const Recipes& recipes;
    Rig rig;
    /// The names in force and their pieces. A later one hides an earlier of the same name.
    std::vector<std::pair<std::string, int>> names;
};

/// The statements with one of these heads, or all others, in the loops and conditions that they stand in.
std::vector<Statement> filterStatements(const std::vector<Statement>& statements,
                                        std::initializer_list<std::string_view> heads, bool keep);

}  // namespace bake
