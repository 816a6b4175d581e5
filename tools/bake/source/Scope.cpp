/*
 * Turns the words of statements into text values and runs the statements that steer others.
 * `value` splits a word at its outer commas, evaluates the items one by one and joins the results
 * again; `number`, `numbers` and `pair` parse what comes out. A name is looked up from the
 * innermost scope outwards. `forEachStatement` calls itself for branches and, through `runLoop`,
 * for loop bodies, and passes other statements to the visitor with the scope they stand in.
 */
#include "tools/bake/source/Scope.h"

#include <charconv>
#include <cmath>

#include "tools/bake/source/Expression.h"

namespace bake {
namespace {

std::string evaluateItem(const std::string& item, const Scope& scope, double whole) {
    // Braces outside quotes are filled in first and the result is evaluated again, so with i=3 the
    // item `leaf{i}` is looked up as `leaf3`. An item with a quote goes to `evaluate` as it is.
    if (item.find('{') != std::string::npos && item.find('"') == std::string::npos) {
        return evaluateItem(scope.interpolate(item), scope, whole);
    }
    return evaluate(item, scope, whole);
}

/// The rounds of `for NAMES in ...`: each word is a value, or a range such as 1..5.
std::vector<std::string> loopValues(const Statement& loop, const Scope& scope) {
    std::vector<std::string> values;
    // The first two words are the names and `in`.
    for (std::size_t i = 2; i < loop.words.size(); ++i) {
        const std::string& word = loop.words[i];
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos || word.starts_with('"')) {
            values.push_back(scope.value(word));
            continue;
        }
        const double last = scope.number(word.substr(dots + 2));
        // Steps of one from the first number: `1..3.5` gives 1, 2 and 3, and `5..1` gives no
        // rounds.
        for (double n = scope.number(word.substr(0, dots)); n <= last; ++n) values.push_back(formatNumber(n));
    }
    return values;
}

void runLoop(const Statement& loop, const Scope& scope, const StatementVisitor& visit) {
    if (loop.words.size() < 3 || loop.words[1] != "in") loop.fail("expected 'for NAME in VALUES'");
    const std::vector<std::string> names = splitList(loop.words[0]);
    double index = 0;
    for (const std::string& round : loopValues(loop, scope)) {
        // A single name takes the round whole, commas included. Several names need as many values:
        // `x,y` takes `3,4` but fails on `3`.
        const std::vector<std::string> values = names.size() == 1 ? std::vector{round} : splitList(round);
        if (values.size() != names.size()) loop.fail("'" + round + "' does not match '" + loop.words[0] + "'");
        // A fresh scope for each round, so a `let` in the body is gone in the next one and leaves
        // the outer variables as they were.
        Scope body = scope.inner();
        body.set("index", index++);
        for (std::size_t i = 0; i < names.size(); ++i) body.set(names[i], values[i]);
        forEachStatement(loop.children, body, visit);
    }
}

/// The condition of `if ...` or `else if ...`; a bare `else` holds.
bool holds(const Statement& branch, const Scope& scope) {
    // The parser makes an option of `a=b` but leaves `a==b` a word, so an option here means a
    // single equals sign.
    if (!branch.options.empty()) branch.fail("write == to compare");
    std::string condition;
    for (const std::string& word : branch.words) {
        // Dropping `if` lets `else if x` and `if x` yield the same condition.
        if (word != "if") condition += word + ' ';
    }
    return condition.empty() || isTrue(evaluate(condition, scope, 1));
}

}  // namespace

Scope Scope::inner() const {
    Scope scope(*paletteBook, *textBook);
    // A plain pointer, which is why the new scope must not outlive this one.
    scope.outer = this;
    return scope;
}

Scope Scope::snapshot() const {
    // The outermost variables are copied first, so that inner ones of the same name replace them.
    Scope copy = outer ? outer->snapshot() : Scope(*paletteBook, *textBook);
    for (const auto& [name, value] : variables) copy.set(name, value);
    return copy;
}

void Scope::set(std::string_view name, std::string value) {
    // Looks at this scope's own variables alone: setting a name that an outer scope has hides the
    // outer value and does not change it.
    for (auto& variable : variables) {
        if (variable.first != name) continue;
        variable.second = std::move(value);
        return;
    }
    variables.emplace_back(name, std::move(value));
}

void Scope::set(std::string_view name, double value) { set(name, formatNumber(value)); }

const std::string* Scope::find(std::string_view name) const {
    for (const auto& variable : variables) {
        if (variable.first == name) return &variable.second;
    }
    return outer ? outer->find(name) : nullptr;
}

std::string Scope::value(std::string_view word, double whole) const {
    std::string joined;
    for (const std::string& item : splitList(word)) joined += evaluateItem(item, *this, whole) + ',';
    // `splitList` returns at least one item, so there is a comma to remove even for an empty word.
    joined.pop_back();
    return joined;
}

double Scope::number(std::string_view word, double whole) const { return parseNumber(value(word, whole)); }

std::vector<double> Scope::numbers(std::string_view word, double width, double height) const {
    std::vector<double> all;
    for (const std::string& item : splitList(word)) {
        // The axis follows from the count of numbers so far, not of items, since one variable may
        // hold several. With width 200 and height 100, `10,50%` gives 10 and 50.
        const std::string values = evaluateItem(item, *this, all.size() % 2 == 0 ? width : height);
        for (const std::string& value : splitList(values)) all.push_back(parseNumber(value));
    }
    return all;
}

std::pair<double, double> Scope::pair(std::string_view word, double width, double height) const {
    const std::vector<double> values = numbers(word, width, height);
    if (values.size() > 2) throw std::invalid_argument("'" + std::string(word) + "' is not a pair");
    // A lone number is evaluated again for the second axis, so `50%` of 200 by 100 gives 100 and
    // 50. `values` is not empty here, because an empty text already fails in `parseNumber`.
    return {values[0], values.size() == 2 ? values[1] : number(word, height)};
}

std::string Scope::interpolate(std::string_view word) const {
    if (word.size() >= 2 && word.starts_with('"') && word.ends_with('"')) word = word.substr(1, word.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // A backslash before `n` gives a line break; before another character it gives that
        // character, so `\{` writes a brace.
        if (word[i] == '\\' && i + 1 < word.size()) {
            ++i;
            text += word[i] == 'n' ? '\n' : word[i];
        } else if (word[i] == '{') {
            const std::size_t close = word.find('}', i);
            if (close == std::string_view::npos) throw std::invalid_argument("a { is not closed");
            text += value(word.substr(i + 1, close - i - 1));
            i = close;
        } else {
            text += word[i];
        }
    }
    return text;
}

void forEachStatement(const std::vector<Statement>& statements, Scope& scope, const StatementVisitor& visit) {
    // Starts as true so that an `else` without an `if` before it does not run. Once a branch is
    // taken, it stays true and the following `else` branches are passed over.
    bool branchTaken = true;
    for (const Statement& statement : statements) {
        atStatement(statement, [&] {
            if (statement.head == "let") {
                if (!statement.words.empty()) statement.fail("expected 'let name=value', without blanks");
                // Set one after the other, so `let a=2 b=a+1` makes b 3.
                for (const auto& [name, value] : statement.options) scope.set(name, scope.value(value));
            } else if (statement.head == "for") {
                runLoop(statement, scope, visit);
            } else if (statement.head == "if" || statement.head == "else") {
                if (statement.head == "else" && branchTaken) return;
                branchTaken = holds(statement, scope);
                // Branches share the scope of their surroundings, unlike loop bodies: a `let`
                // inside an `if` still holds after it.
                if (branchTaken) forEachStatement(statement.children, scope, visit);
            } else {
                visit(statement, scope);
            }
        });
    }
}

void atStatement(const Statement& statement, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::invalid_argument& fault) {
        statement.fail(fault.what());
    }
}

std::string formatNumber(double number) {
    // Written as a negation so that NaN fails too. The limit also keeps the text well within the
    // buffer.
    if (!(std::abs(number) < 1e12)) throw std::invalid_argument("a number is out of range (division by zero?)");
    char text[32];
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0;  // adding zero turns -0 into 0
    // The fixed format avoids exponents such as 1e-04; 2.0 becomes `2` and 0.33333 becomes
    // `0.3333`.
    return {text, std::to_chars(text, std::end(text), rounded, std::chars_format::fixed).ptr};
}

double parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing the end refuses trailing characters, as in `5px`, and the last test refuses `inf`
    // and `nan`, which `from_chars` accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    }
    return number;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    // Starts with one item, so an empty text gives one empty item and `a,` gives two. Quotes and
    // brackets stay in the items: `1,(2,3)` gives `1` and `(2,3)`.
    std::vector<std::string> items(1);
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && (i == 0 || text[i - 1] != '\\')) quoted = !quoted;
        if (!quoted) depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        if (c == separator && !quoted && depth == 0) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

}  // namespace bake
