#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gametool {

/// The visible nodes that a selector names, in drawing order.
///
/// A selector is one or more words joined by ">", each to be found somewhere below the one before. A word is a node's
/// name, its class, or the text of a label: `SettingsAlert>close`, `ExitAlert>Quit`. With "#2" after it, only the
/// second match counts.
std::vector<engine::Node*> select(engine::Node* root, const std::string& selector);

/// The node's class, without its namespace.
std::string className(const engine::Node& node);

/// An indented list of the visible nodes that a selector could tell apart, for finding out what to ask for.
std::string outline(const engine::Node& root);

}  // namespace gametool
