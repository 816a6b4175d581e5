/*
 * Reads the sources folder into parsed files and text tables, then registers what the files
 * declare. The constructor first reads every listed file and then passes over the parsed ones
 * three times, for palettes, variables and parts. Scopes point at the palette and text books, and
 * parts point into `files`, so these members must stay where they are. Afterwards
 * `forEachDeclaration` and `findPart` only read.
 */
#include "tools/bake/source/Sources.h"

#include "tools/bake/Files.h"
#include "tools/bake/jobs/Report.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string_view folderOf(std::string_view file) { return file.substr(0, file.rfind('/')); }

/// `palette NAME LIGHT MAIN RIM`, or `palette NAME MAIN`.
Palette readPalette(const Statement& statement, const Scope& scope) {
    // Word 0 is the palette's name, so the tones start at 1. Palettes are declared before the
    // variables, so these colours cannot use a `let` of the file.
    const auto tone = [&](std::size_t i) { return scope.palettes().color(scope.value(statement.words[i])); };
    if (statement.words.size() == 2) return Palette::around(tone(1));
    if (statement.words.size() != 4) statement.fail("expected 'palette NAME LIGHT MAIN RIM' or 'palette NAME MAIN'");
    return {tone(1), tone(2), tone(3)};
}

}  // namespace

Nearness nearness(const std::string& definingFile, const std::string& userFile) {
    // Tested from nearest to farthest, and the enum grows in the same direction, so callers can
    // compare the results with `>`.
    if (definingFile == userFile) return Nearness::SameFile;
    if (folderOf(definingFile) == folderOf(userFile)) return Nearness::SameFolder;
    return folderOf(definingFile).ends_with("/kit") ? Nearness::Kit : Nearness::Elsewhere;
}

Sources::Sources(fs::path folder, Report& report) : root(std::move(folder)) {
    for (const fs::path& path : listFiles(root)) report.attempt({path.string()}, [&] { readSource(path); });

    // Variables may use the palettes of any file, so these come first.
    for (const std::string_view head : {"palette", "let", "part"}) {
        for (SourceFile& file : files) {
            for (const Statement& statement : file.statements) {
                if (statement.head == head) report.attempt(statement.origin, [&] { declare(file, statement); });
            }
        }
    }
}

void Sources::readSource(const fs::path& path) {
    const fs::path extension = path.extension();
    if (extension == ".art" || extension == ".anim" || extension == ".sound" || extension == ".room") {
        // A deque keeps its elements in place when it grows at the end, which the pointers in
        // `parts` and to their statements rely on.
        files.push_back({path.string(), parseStatements(readFile(path), path.string()), emptyScope()});
    } else if (extension == ".json" && path.parent_path().parent_path() == root / "text") {
        textBook.add(path.parent_path().filename().string(), path.stem().string(), readFile(path), path.string());
    }
}

void Sources::declare(SourceFile& file, const Statement& statement) {
    if (statement.head == "let") {
        // The visitor can be empty because a `let` is carried out without calling it.
        forEachStatement({statement}, file.scope, {});
        return;
    }
    if (statement.words.empty()) statement.fail("a " + statement.head + " needs a name");
    const std::string& name = statement.words[0];
    if (statement.head == "part") {
        // Equal names are kept side by side here, and `findPart` chooses among them when one is
        // used. Palette names, by contrast, must be unique across the files.
        parts.emplace(name, Part{&statement, &file});
    } else if (!paletteBook.add(name, readPalette(statement, file.scope))) {
        statement.fail("the palette '" + name + "' is defined twice");
    }
}

void Sources::forEachDeclaration(std::string_view extension, Report& report, const StatementVisitor& visit) const {
    const auto visitAlone = [&](const Statement& statement, const Scope& scope) {
        if (statement.head == "part" || statement.head == "palette") return;
        report.attempt(statement.origin, [&] { visit(statement, scope); });
    };
    for (const SourceFile& file : files) {
        if (!file.name.ends_with(extension)) continue;
        // Begins empty instead of with `file.scope` and carries out each `let` on the way, so a
        // statement sees the variables set above it but not those below.
        Scope scope = emptyScope();
        // Covers faults of the `let`, `for` and `if` statements themselves, which end the visit of
        // this file; the attempt inside `visitAlone` covers a single visited statement.
        report.attempt({file.name}, [&] { forEachStatement(file.statements, scope, visitAlone); });
    }
}

const Part* Sources::findPart(const std::string& name, const Statement& user) const {
    const Part* best = nullptr;
    const Part* rival = nullptr;
    const auto rank = [&](const Part& part) { return nearness(part.file->name, user.origin.file); };
    for (auto [entry, end] = parts.equal_range(name); entry != end; ++entry) {
        const Part& part = entry->second;
        if (!best || rank(part) > rank(*best)) {
            best = &part;
            // A nearer part settles a tie among farther ones: after two parts elsewhere, one in
            // the user's folder wins and no error is raised. A tie at the best rank remains and
            // fails below.
            rival = nullptr;
        } else if (rank(part) == rank(*best)) {
            rival = &part;
        }
    }
    if (rival) {
        user.fail("the part '" + name + "' is defined both at " + best->definition->origin.describe() + " and at " +
                  rival->definition->origin.describe());
    }
    return best;
}

}  // namespace bake
