/*
 * Stores named recipes and finds the one that a call means. `add` keeps a pointer to the
 * definition and a snapshot of its scope, `find` picks the entry nearest to the user, and `bind`
 * fills in the parameters. The two functions at the end check and read the options of a statement.
 */
#include "tools/bake/source/Recipes.h"

#include "tools/bake/source/Sources.h"

namespace bake {

void Recipes::Recipe::bind(const Statement& call, std::span<const std::string> values, const Scope& caller,
                           Scope& inside) const {
    const std::vector<Option>& parameters = definition->options;
    if (values.size() > parameters.size()) call.fail("too many values for '" + definition->words[0] + "'");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string* given = call.option(parameters[i].name);
        if (!given && i < values.size()) given = &values[i];
        // A given word is read in the caller's scope, but a default in `inside`, where the earlier
        // parameters are already set. With the parameters `a=2 b=a*3` and a call that gives `a=5`,
        // b becomes 15.
        inside.set(parameters[i].name, given ? caller.value(*given) : inside.value(parameters[i].value));
    }
}

void Recipes::add(const Statement& definition, const Scope& scope) {
    if (definition.words.empty()) definition.fail("a " + definition.head + " needs a name");
    recipes.emplace(definition.words[0], Recipe{&definition, scope.snapshot()});
}

const Recipes::Recipe* Recipes::find(const std::string& name, const Statement& user) const {
    const auto rank = [&](const Recipe& recipe) { return nearness(recipe.definition->origin.file, user.origin.file); };
    const Recipe* best = nullptr;
    for (auto [entry, end] = recipes.equal_range(name); entry != end; ++entry) {
        // Entries of one name come in the order they were added, and the strict comparison keeps
        // the first of equals.
        if (!best || rank(entry->second) > rank(*best)) best = &entry->second;
    }
    return best;
}

void requireKnownOptions(const Statement& statement, std::string_view names, const Statement* recipe) {
    if (statement.options.empty()) return;
    // Blanks on both sides make the search below match whole names, so `id` is not found in `
    // width `.
    std::string known = ' ' + std::string(names) + ' ';
    if (recipe) {
        for (const Option& parameter : recipe->options) known += parameter.name + ' ';
    }
    for (const Option& option : statement.options) {
        if (known.find(' ' + option.name + ' ') == std::string::npos) {
            known.pop_back();
            statement.fail("'" + statement.head + "' has no option '" + option.name + "', only" + known);
        }
    }
}

double numberOption(const Statement& statement, const Scope& scope, std::string_view name, double fallback,
                    double whole) {
    const std::string* word = statement.option(name);
    return word ? scope.number(*word, whole) : fallback;
}

}  // namespace bake
