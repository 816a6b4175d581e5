/*
 * Evaluates an expression in a single pass, without building a tree. The methods share the view
 * `rest`, the text still unread, and each cuts off what it consumes: binary joins operands with
 * operators, unary handles signs and shades, and primary reads literals, names, calls and
 * brackets. Values travel as text and become numbers only where an operation needs them, so that
 * colours and words can pass through the same code.
 */
#include "tools/bake/source/Expression.h"

#include <cctype>
#include <charconv>

#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Scope.h"

namespace bake {
namespace {

std::string truth(bool holds) { return holds ? "1" : "0"; }

// Both sides have been evaluated by now, so an error on the right of || or && is thrown even when
// the left side decides the result. Equality compares the texts, which lets it work on words; the
// operators after it need numbers on both sides.
std::string apply(std::string_view operation, const std::string& left, const std::string& right) {
    if (operation == "||") return truth(isTrue(left) || isTrue(right));
    if (operation == "&&") return truth(isTrue(left) && isTrue(right));
    if (operation == "==") return truth(left == right);
    if (operation == "!=") return truth(left != right);
    const double a = parseNumber(left), b = parseNumber(right);
    if (operation == "<=") return truth(a <= b);
    if (operation == ">=") return truth(a >= b);
    switch (operation[0]) {
        case '<': return truth(a < b);
        case '>': return truth(a > b);
        case '+': return formatNumber(a + b);
        case '-': return formatNumber(a - b);
        case '*': return formatNumber(a * b);
        default: return formatNumber(a / b);
    }
}

/// Evaluates while it reads, by precedence climbing.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, double whole)
        : text(text), rest(text), scope(scope), whole(whole) {}

    std::string all() {
        std::string value = binary(0);
        // Text left over after a complete expression is an error, so "2 3" fails instead of giving
        // 2.
        if (skipBlanks(); !rest.empty()) fail();
        return value;
    }

private:
    struct Operator {
        std::string_view sign;
        int precedence;
    };
    // Signs are tried in this order, so "<=" has to stand before "<", which would otherwise match
    // first and leave the "=" behind.
    static constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 3}, {">=", 3},
                                              {"<", 3},  {">", 3},  {"+", 4},  {"-", 4},  {"*", 5},  {"/", 5}};

    // Takes only operators that bind more tightly than `above`. In 8-3-2 the right side is read
    // with 4 and leaves the second minus to the loop, giving 3; in 2+3*4 it takes the product
    // first, giving 14.
    std::string binary(int above) {
        std::string value = unary();
        while (const Operator* next = takeOperator(above)) value = apply(next->sign, value, binary(next->precedence));
        return value;
    }

    const Operator* takeOperator(int above) {
        if (rest.empty()) return nullptr;
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence > above && take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // Signs apply to the operand alone, before any binary operator, while a shade binds tighter
    // still. A shade yields a hex colour, so another one can follow it.
    std::string unary() {
        if (take("-")) return formatNumber(-parseNumber(unary()));
        if (take("+")) return unary();
        if (take("!")) return truth(!isTrue(unary()));
        std::string value = primary();
        while (take(".")) value = scope.palettes().palette(value).shade(takeName()).hex();
        return value;
    }

    std::string primary() {
        if (take("(")) {
            std::string value = binary(0);
            if (!take(")")) fail();
            return value;
        }
        if (take("#")) return '#' + std::string(takeName());
        // The failed takes above have already skipped the blanks, so the first character can be
        // tested directly.
        if (rest.starts_with('"')) return quoted();
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) return number();

        const std::string_view name = takeName();
        // Comes before the variable lookup, so a name followed by a bracket is a call even if a
        // variable has the same name.
        if (take("(")) return callFunction(name, arguments(), scope);
        if (const std::string* variable = scope.find(name)) return *variable;

        // red-heart is one name, whereas w-20 is a subtraction because w is a variable.
        std::string symbol(name);
        while (take("-")) symbol += '-' + std::string(takeName());
        return symbol;
    }

    std::string number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) fail();
        rest.remove_prefix(end - rest.data());
        // With a whole of 300, "20%" becomes 60.
        return formatNumber(take("%") ? value * whole / 100 : value);
    }

    std::string quoted() {
        std::size_t end = 1;
        while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
        // A backslash skips two characters, so an escaped quote does not end the text, and `end`
        // may step past the size when a backslash comes last.
        if (end >= rest.size()) fail();
        std::string value = scope.interpolate(rest.substr(0, end + 1));
        rest.remove_prefix(end + 1);
        return value;
    }

    std::vector<std::string> arguments() {
        std::vector<std::string> values;
        // Reads at least one argument, so empty brackets fail.
        do values.push_back(binary(0));
        while (take(","));
        if (!take(")")) fail();
        return values;
    }

    std::string_view takeName() {
        std::size_t end = 0;
        while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_')) ++end;
        if (end == 0) fail();
        const std::string_view name = rest.substr(0, end);
        rest.remove_prefix(end);
        return name;
    }

    // Skips blanks even when the sign does not follow.
    bool take(std::string_view sign) {
        skipBlanks();
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    void skipBlanks() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("cannot read '" + std::string(text) + "'"); }

    std::string_view text, rest;
    const Scope& scope;
    double whole;
};

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope, double whole) {
    return Evaluator(expression, scope, whole).all();
}

bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "none"; }

}  // namespace bake
