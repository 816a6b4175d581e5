#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Scope.h"
#include "tools/bake/source/Texts.h"

namespace bake {

class Report;

/// Of several definitions of a name, the nearest to its user holds.
enum class Nearness { Elsewhere, Kit, SameFolder, SameFile };
Nearness nearness(const std::string& definingFile, const std::string& userFile);

/// A parsed source file.
struct SourceFile {
    std::string name;
    std::vector<Statement> statements;
    /// The file's top-level `let` variables.
    Scope scope;
};

/// A named, parameterised drawing: the statement `part NAME [WxH] [parameter=default ...]` and its children.
struct Part {
    const Statement* definition = nullptr;
    const SourceFile* file = nullptr;
};

/// Everything under the sources folder that is written in the baker's language (.art, .anim, .sound and .room files),
/// and the text tables. It does not change once read, so jobs may use it from any thread.
class Sources {
public:
    /// A file that cannot be read is reported and left out.
    Sources(std::filesystem::path folder, Report& report);
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;

    const std::filesystem::path& folder() const { return root; }
    const Palettes& palettes() const { return paletteBook; }
    const Texts& texts() const { return textBook; }
    /// A scope without variables.
    Scope emptyScope() const { return {paletteBook, textBook}; }

    /// Visits the top-level statements of all files with an extension (".art"), loops unrolled, except `part` and
    /// `palette`. A statement whose visit throws is reported and the others still have their turn.
    void forEachDeclaration(std::string_view extension, Report& report, const StatementVisitor& visit) const;

    /// The part that a name means to a statement: that of its own file, else of its folder, else of the kit, else the
    /// only one. Null when there is none; throws `SourceError` when several qualify.
    const Part* findPart(const std::string& name, const Statement& user) const;
    const std::multimap<std::string, Part>& allParts() const { return parts; }

private:
    void readSource(const std::filesystem::path& path);
    void declare(SourceFile& file, const Statement& statement);

    std::filesystem::path root;
    Palettes paletteBook;
    Texts textBook;
    std::deque<SourceFile> files;
    std::multimap<std::string, Part> parts;
};

}  // namespace bake
