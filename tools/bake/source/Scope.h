#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/source/Statement.h"

namespace bake {

class Palettes;
class Texts;

/// Variables, and the meaning of the words of a statement in their light. Every value is a text: a number, a name, a
/// colour, or several of these joined by commas. A word that makes no sense throws `std::invalid_argument`, which
/// `forEachStatement` and `atStatement` turn into a `SourceError`.
class Scope {
public:
    Scope(const Palettes& palettes, const Texts& texts) : paletteBook(&palettes), textBook(&texts) {}

    /// A scope that sees this one's variables and must not outlive it.
    Scope inner() const;
    /// A copy of all visible variables that depends on no other scope.
    Scope snapshot() const;

    void set(std::string_view name, std::string value);
    void set(std::string_view name, double value);
    /// The value of a variable, or null.
    const std::string* find(std::string_view name) const;

    /// Evaluates a word: arithmetic, variables, shades, functions, quoted text. Other names stand for themselves.
    /// `whole` is what 100% means.
    std::string value(std::string_view word, double whole = 1) const;
    double number(std::string_view word, double whole = 1) const;
    /// Evaluates "x,y" with each axis' own 100%. One number serves both axes.
    std::pair<double, double> pair(std::string_view word, double width = 1, double height = 1) const;
    /// Evaluates a list of numbers whose places alternate between the two axes.
    std::vector<double> numbers(std::string_view word, double width = 1, double height = 1) const;
    /// Drops the quotes and fills in each `{expression}`, and no more: for file, frame and clip names.
    std::string interpolate(std::string_view word) const;

    const Palettes& palettes() const { return *paletteBook; }
    const Texts& texts() const { return *textBook; }

private:
    const Palettes* paletteBook;
    const Texts* textBook;
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, std::string>> variables;
};

using StatementVisitor = std::function<void(const Statement&, const Scope&)>;

/// Carries out `let`, `for`, `if` and `else`, and hands every other statement to `visit`. `let` writes into `scope`.
/// To use a visited scope later, keep `Scope::snapshot`.
void forEachStatement(const std::vector<Statement>& statements, Scope& scope, const StatementVisitor& visit);

/// Runs `work` and reports a senseless word in it as a fault of the statement.
void atStatement(const Statement& statement, const std::function<void()>& work);

/// The shortest text of a number, to four decimals.
std::string formatNumber(double number);
/// Throws `std::invalid_argument` unless the whole text is a number.
double parseNumber(std::string_view text);
/// Splits at separators that are outside quotes and brackets.
std::vector<std::string> splitList(std::string_view text, char separator = ',');

}  // namespace bake
