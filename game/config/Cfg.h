#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace vantrel2d {
class VLArray;
class VLDictionary;
}  // namespace vantrel2d

namespace game {

/// Configuration objects filed under a key, in the order of the keys.
template <class Key, class Cfg>
using CfgMap = std::map<Key, RefPtr<Cfg>>;

template <class Cfg>
using CfgList = std::vector<RefPtr<Cfg>>;

/// The object under the key, borrowed, or null.
template <class Key, class Cfg>
Cfg* findCfg(const CfgMap<Key, Cfg>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

/// A copy of the value under the key, or an empty one.
template <class Key, class Value>
Value valueOrEmpty(const std::map<Key, Value>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? Value{} : found->second;
}

}  // namespace game
