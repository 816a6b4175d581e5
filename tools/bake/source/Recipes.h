#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "tools/bake/source/Scope.h"

namespace bake {

/// Named runs of statements with parameters: `recipe NAME [word ...] [parameter=default ...]` and its children.
class Recipes {
public:
    struct Recipe {
        const Statement* definition = nullptr;
        /// The variables of its file.
        Scope scope;

        /// Sets the parameters in `inside`, an inner scope of `scope`: from the call's options, else from `values` in
        /// the order of the definition, else to their defaults, which may use the parameters before them.
        void bind(const Statement& call, std::span<const std::string> values, const Scope& caller, Scope& inside) const;
    };

    /// The definition must outlive this object.
    void add(const Statement& definition, const Scope& scope);
    /// The recipe that a name means to a statement: that of its own file, else of its folder, else of the kit, else
    /// the first. Null when there is none.
    const Recipe* find(const std::string& name, const Statement& user) const;

private:
    std::multimap<std::string, Recipe> recipes;
};

/// Fails unless each option of the statement is among the names, which blanks divide, or is a parameter of `recipe`.
void requireKnownOptions(const Statement& statement, std::string_view names, const Statement* recipe = nullptr);

/// The number of an option, in which 100% is `whole`.
double numberOption(const Statement& statement, const Scope& scope, std::string_view name, double fallback,
                    double whole = 1);

}  // namespace bake
