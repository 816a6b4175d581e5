/*
 * Finds scene nodes by a chain of words and prints the tree that such words can address. The
 * search starts from the root alone, and each word in turn replaces the current set with the
 * matches in its subtrees, so one word without a match leaves nothing for the rest. A hidden node
 * drops out with all that is below it, in the search as in the outline.
 */
#include "tools/gametool/session/Selector.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include <cxxabi.h>

#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace gametool {
namespace {

using namespace engine;

const std::string& qualifiedClassName(const Node& node) {
    // Keyed by the node's dynamic type, so each class is demangled once. References into a
    // std::map stay valid while it grows, which lets callers hold the returned name.
    static std::map<std::type_index, std::string> known;
    const auto [entry, isNew] = known.try_emplace(typeid(node));
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        entry->second = name.get();
    }
    return entry->second;
}

std::string textOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? replaceAll(label->getString(), "\n", " ") : "";
}

void collect(Node& node, const std::string& word, std::vector<Node*>& matches) {
    if (!node.isVisible()) return;
    const bool isMatch = node.getName() == word || className(node) == word || textOf(node) == word;
    // Scopes can lie inside one another, and a node reached from two of them must count once, or
    // the "#" numbers would shift.
    if (isMatch && std::ranges::find(matches, &node) == matches.end()) matches.push_back(&node);
    for (const auto& child : node.getOwnChildren()) collect(*child, word, matches);
}

std::vector<Node*> narrow(const std::vector<Node*>& scopes, std::string word) {
    const auto mark = word.rfind('#');
    // For "item#2" this gives 2 and the word shrinks to "item". A tail that is no number leaves
    // the word whole, so a label's own "#" can still match.
    const auto ordinal = mark == std::string::npos ? std::nullopt : parseNumber(word.substr(mark + 1));
    if (ordinal) word.resize(mark);

    std::vector<Node*> matches;
    for (Node* scope : scopes) collect(*scope, word, matches);
    if (!ordinal) return matches;
    // The number counts from 1 over the matches of all scopes together; one out of range selects
    // nothing.
    if (*ordinal >= 1 && *ordinal <= std::ssize(matches)) return {matches[static_cast<int>(*ordinal) - 1]};
    return {};
}

void describe(const Node& node, int depth, std::string& lines) {
    if (!node.isVisible()) return;
    const std::string text = textOf(node);
    // A plain engine node without name or text gets no line and adds no depth, so its children
    // move up to its level.
    if (!qualifiedClassName(node).starts_with("engine::") || !node.getName().empty() || !text.empty()) {
        lines += std::string(2 * depth++, ' ') + className(node);
        if (!node.getName().empty()) lines += " " + node.getName();
        lines += text.empty() ? "\n" : " \"" + text + "\"\n";
    }
    for (const auto& child : node.getOwnChildren()) describe(*child, depth, lines);
}

}  // namespace

std::vector<Node*> select(Node* root, const std::string& selector) {
    if (!root) return {};
    std::vector<Node*> matches{root};
    for (const auto& word : split(selector, '>')) matches = narrow(matches, word);
    return matches;
}

std::string className(const Node& node) {
    const std::string& name = qualifiedClassName(node);
    return name.substr(name.rfind(':') + 1);
}

std::string outline(const Node& root) {
    std::string lines;
    describe(root, 0, lines);
    return lines;
}

}  // namespace gametool
